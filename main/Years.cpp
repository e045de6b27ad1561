/*
 * Maps years to their folders under PathData and keeps the marker file "Year_._OK" that shows a
 * year was installed. YearMarked tests only whether that file exists. For that reason
 * YearMarkerWrite deletes a marker whose writing failed. YearOpenCheck lets through years before
 * kYearMarkedFrom and marked years, and for any other year shows how to install it.
 * YearCardIndexEnsure creates an empty card index only where none exists, and YearTextNormal pads
 * a typed year on the right to four digits.
 */
#include "Years.h"

#include "TamoVar.h"
#include "files/OmFile.h"
#include "journal/GardUse.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

constexpr std::string_view kMarker = "Year_._OK";
constexpr std::string_view kCardIndex = "Main.OmB";

}  // namespace

std::string YearFolder(int Year) {
    std::string digits = om::IntToText(Year);
    // Years shorter than four digits are padded with zeros on the left, so 7 gives "0007/".
    if (digits.size() < 4) digits = om::StrPadLeft(digits, '0', 4);
    return Layout().PathData + digits + "/";
}

bool YearMarked(int Year) { return os::fileExists(YearFolder(Year) + std::string(kMarker)); }

bool YearMarkerWrite(const std::string& Folder, std::string_view Line) {
    om::TOmFile marker;
    marker.FileNameSet(Folder + std::string(kMarker));
    marker.FileCreate();
    marker.FileOpen();
    marker.StrWrite(std::string(Line) + "\r\n");
    marker.FileCloseChecked();
    // The result is read from the file's error state after the checked close, before the final
    // close.
    const bool ok = marker.Error().Ok();
    marker.FileClose();
    // A marker that was not fully written is deleted, because its mere presence would count as an
    // installed year.
    if (!ok) os::deleteFile(marker.FileName());
    return ok;
}

bool YearCardIndexEnsure(const std::string& Folder, std::string_view Year) {
    const std::string file = Folder + std::string(kCardIndex);
    // A card index that already exists is kept untouched, with no check of its contents.
    if (os::fileExists(file)) return true;
    fw::TGardUse cards{fw::CardScheme(fw::CardFields())};
    // A new card index gets the year as its code prefix.
    cards.CodePrefixSet(Year);
    cards.FileNameSet(file);
    return cards.BaseControl(false, false, false);
}

bool YearOpenCheck(int Year, bool FromDialog) {
    // Years before kYearMarkedFrom never need the marker.
    if (Year < kYearMarkedFrom || YearMarked(Year)) return true;
    const std::string year = om::IntToText(Year);
    om::LogWrite(0, "Год ("_cp + year + ") недоступен без выполненного перехода"_cp);
    // From a dialog, the instructions add a press of "Отмена" before the install command.
    const std::string press = FromDialog ? "\rНажмите \"Продолжить\", \"Отмена\", а затем"_cp
                                         : "\rНажмите \"Продолжить\", а затем"_cp;
    om::MessageCancel("Внимание"_cp,
                      "\r" + year + "-й год недоступен до тех пор,"_cp + "\rпока не будет произведена его установка.\r"_cp +
                          press + "\r\"Установка нового "_cp + year + " года\".\r"_cp,
                      "Продолжить"_cp);
    return false;
}

std::string YearTextNormal(std::string_view Text) {
    // Padding on the right completes a short year, so "201" gives "2010" and "7" gives "7000".
    // Text after the leading digits is dropped.
    return om::StrPadRight(om::IntToText(om::StrToIntLead(Text)), '0', 4);
}

}  // namespace tamo
