/*
 * Opens the card index of a working year. CardIndexRun reads the year from its text, turns away a
 * year outside kYearFirst..kYearLast, stops when YearOpenCheck fails, and otherwise picks one of
 * three module bindings by year. launch then binds that module, checks that it exports the
 * card-index window, configures it, shows the window and unloads it.
 */
#include "CardIndex.h"

#include <memory>
#include <string_view>

#include "DllRostGen2.h"
#include "ModuleSetup.h"
#include "TamoVar.h"
#include "Years.h"
#include "bindings/Rost16a.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

// The second generation takes the folders one by one.
void configure(const TDllRostGen2& dll, int year) {
    const TLayout& L = Layout();
    dll.PathAppSet(L.PathApp);
    dll.PathSystemSet(L.PathSystem);
    dll.PathARusSet(L.PathARus);
    dll.PathCorixSet(L.PathCorix);
    dll.PathDataSet(L.PathData);
    dll.YearSet(year);
    dll.PrnAppSet("");
    dll.PrnPathSet(L.PrnPath);
}

// The third generation derives them from the four roots.
void configure(const fw::TDllRost16a& dll, int year) { Tamo16Setup(dll, year); }

// Dll is TDllRost07a, TDllRost08a or fw::TDllRost16a. Overload resolution of configure on *dll
// picks the folder-by-folder setup for the first two, which derive from TDllRostGen2, and
// Tamo16Setup for the third.
template <class Dll>
void launch(const std::string& build, const std::string& yearText, int year) {
    const TLayout& L = Layout();
    const std::string work = "Работа с картотекой отдела кадров ("_cp + build + ") " + om::StrQuoted(yearText);
    auto dll = std::make_unique<Dll>();
    om::LogWrite(0, work + "...");
    // Only the oldest build gets the year as a log line of its own.
    if (build == "Rost07a") om::LogWrite(0, " год: "_cp + yearText);
    dll->Candidates = fw::ModuleCandidates(L.PathApp, build);
    dll->MissingText = fw::MissingTextOf(fw::ModuleFileName(build));
    if (dll->LoadShow()) {
        // A build without its window opens nothing: say so, as for a missing one.
        if (!dll->ProcExists(fw::exports::cardindex::Execute.Name)) {
            dll->MissingShow();
            dll->Unload();
            om::LogWrite(0, work + " завершена"_cp);
            return;
        }
        ModuleLogSetup(*dll);
        configure(*dll, year);
        // Execute and Retreat run only when Alarm returns true; LogDisable and Unload run either
        // way.
        if (dll->Alarm()) {
            dll->Execute("");
            dll->Retreat();
        }
        dll->LogDisable();
        dll->Unload();
    }
    // Reached also when LoadShow fails, so each start line gets its closing line.
    om::LogWrite(0, work + " завершена"_cp);
}

void yearRefuse(const std::string& yearText, int year) {
    // The log shows the parsed number, while the box quotes the text as it was given.
    om::LogWrite(0, "Год \""_cp + om::IntToText(year) + "\" недоступен в данной версии"_cp);
    om::MessageCancel("Внимание!"_cp,
                      "\rРабочий год \""_cp + yearText + "\" НЕДОСТУПЕН!\r"_cp +
                          "\rРабочий год может быть только в интервале:\r"_cp + om::IntToText(kYearFirst) + " - " +
                          om::IntToText(kYearLast) + "!\r\rОбратитесь к обслуживающему персоналу"_cp +
                          "\rили поставщику программы за консультацией.\r"_cp,
                      "Отмена"_cp);
}

}  // namespace

CardIndexEnd CardIndexRun(const std::string& YearText) {
    const int year = om::StrToIntLead(YearText);
    // The range is checked before the install check, so YearOpenCheck never sees a year outside
    // kYearFirst..kYearLast.
    if (year < kYearFirst || year > kYearLast) {
        yearRefuse(YearText, year);
        return CardIndexEnd::YearRefused;
    }
    if (!YearOpenCheck(year)) return CardIndexEnd::YearNotInstalled;
    // Years below kYearMarkedFrom go to Rost07a, from there up to 2015 to Rost08a, and from 2016
    // on to Rost16a.
    if (year < kYearMarkedFrom)
        launch<TDllRost07a>("Rost07a", YearText, year);
    else if (year < 2016)
        launch<TDllRost08a>("Rost08a", YearText, year);
    else
        launch<fw::TDllRost16a>("Rost16a", YearText, year);
    return CardIndexEnd::Done;
}

}  // namespace tamo
