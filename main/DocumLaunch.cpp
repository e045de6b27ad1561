/*
 * Opens the journal of one document module. DocumLaunch refuses years before 2008, then binds the
 * module named by the row, checks its version, applies the log setup and Tamo16Setup, shows the
 * journal and unloads. DocumEndText gives the closing log line.
 */
#include "DocumLaunch.h"

#include <memory>

#include "ModuleSetup.h"
#include "TamoVar.h"
#include "files/OmFile.h"
#include "host/DllDocum.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

// Earlier years stop before any module is bound.
constexpr int kYearDocumsFrom = 2008;

void yearRefuse(int year) {
    om::MessageCancel("Внимание!"_cp,
                      "\rРабота допускается только для\r2008 и последующих годов!\r"_cp +
                          "\rОбратитесь к обслуживающему персоналу\rили поставщику за консультацией.\r"_cp,
                      "Отмена"_cp);
    om::LogWrite(0, "Год ("_cp + om::IntToText(year) + ") недоступен в данной версии"_cp);
}

}  // namespace

std::string DocumEndText(const TDocumRow& Row) {
    // Example: a Start ending "(Wela09a)..." loses its last three characters, the "...", and gets
    // " завершена" in their place.
    if (!Row.End.empty()) return std::string(Row.End);
    return om::StrDropRight(Row.Start, 3) + " завершена"_cp;
}

void DocumLaunch(const TDocumRow& Row, int Year, DocumYears Years) {
    if (Year < kYearDocumsFrom) {
        yearRefuse(Year);
        return;
    }
    auto dll = std::make_unique<fw::TDllDocum>();
    om::LogWrite(0, std::string(Row.Start));
    if (Years == DocumYears::Working) om::LogWrite(0, " год: "_cp + om::IntToText(Year));
    if (Years == DocumYears::All) om::LogWrite(0, " за все года"_cp);
    dll->Candidates = fw::ModuleCandidates(Layout().PathApp, Row.Module);
    dll->MissingText = fw::MissingTextOf(fw::ModuleFileName(Row.Module));
    if (dll->LoadShow()) {
        // A failed version check skips the configuration and the journal, but the module is still
        // unloaded.
        if (fw::DocVersionCheck(*dll, " ")) {
            ModuleLogSetup(*dll);
            Tamo16Setup(*dll, Year);
            if (dll->Alarm()) {
                // Year 0 is passed for both All and Unchosen.
                dll->Execute("", "", Years == DocumYears::Working ? Year : 0);
                dll->Retreat();
            }
            dll->LogDisable();
        }
        dll->Unload();
    }
    // Written on every path past the year check, even when loading fails.
    om::LogWrite(0, DocumEndText(Row));
}

}  // namespace tamo
