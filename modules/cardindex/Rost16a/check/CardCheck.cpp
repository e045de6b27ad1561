/*
 * Runs the save check over the editor's data, writes the trimmed values back into their edits, and
 * then reports. An error blocks the save; warnings let the user choose. kTargets maps a finding's
 * error or warning code to a control name. When the editor has not made that control, kTabs finds
 * its tab by name prefix and opens it instead.
 */
#include "CardCheck.h"

#include <array>

#include "Rost16a/CardRecord.h"
#include "Rost16a/editor/FormGardCard.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

struct CodeTarget {
    bool error;
    int code;
    std::string_view control;
};

// The tab of a control, for a control the editor has not made.
struct TabOf {
    std::string_view control;
    std::string_view tab;
};
// Matching is by prefix, so "EditInvDate1" and "EditInvDate2" both reach "TabSheetInv" through the
// "EditInvDate" entry.
constexpr std::array<TabOf, 6> kTabs = {{{kServiceList, "TabSheetStaj"},
                                        {kStatusList, "TabSheetStatus"},
                                        {kCategoryList, "TabSheetPFR"},
                                        {kContributionList, "TabSheetNBF"},
                                        {"EditJobDate", "TabSheetSpecial"},
                                        {"EditInvDate", "TabSheetInv"}}};

// Searched in order, and the first match wins. The same code can lead to different controls as
// error and as warning: code 1 is "EditName" as an error but "EditName2" as a warning.
constexpr std::array<CodeTarget, 34> kTargets = {{
    {true, 1, "EditName"},           {true, 2, "EditName1"},        {true, 3, "EditNumber"},
    {true, 4, kServiceList},         {true, 5, kServiceList},       {true, 6, "EditDateBorn"},
    {true, 7, "EditDocDate"},        {true, 8, "EditJobDate"},      {true, 101, "EditInvDate"},
    {true, 102, "EditInvDate1"},     {true, 103, "EditInvDate2"},   {true, 300, kStatusList},
    {true, 301, kStatusList},        {true, 320, kContributionList}, {false, 1, "EditName2"},
    {false, 2, "EditINN"},           {false, 3, "EditDateBorn"},    {false, 4, "ButtonDoc"},
    {false, 5, "EditDocSer"},        {false, 6, "ButtonCitizen"},   {false, 7, "ButtonARus"},
    {false, 8, "ButtonAOtherCountry"}, {false, 9, "EditAOther"},    {false, 10, "EditPFN"},
    {false, 11, "ButtonFIOforFNS"},  {false, 12, "ButtonFIOforPFR"}, {false, 101, "EditInvDate"},
    {false, 102, "EditInvDate1"},    {false, 103, "EditInvDate2"},  {false, 200, "EditName"},
    {false, 300, kStatusList},       {false, 320, kContributionList},
    {true, 310, kCategoryList},      {false, 310, kCategoryList},
}};

// The edits the check trims, shown trimmed whether or not the card is saved.
constexpr std::array<const char*, 12> kTrimmed = {"EditNumber", "EditName",     "EditName1",    "EditName2",
                                                  "EditINN",    "EditPFN",      "EditDateBorn", "EditDocDate",
                                                  "EditInvDate", "EditInvDate1", "EditInvDate2", "EditJobDate"};

void trimmedShow(TFormGardCard& editor) {
    // Each value comes from Data.Editor, which CardCheckCollect has just trimmed; a name with no
    // ui::Edit behind it is skipped.
    for (const char* name : kTrimmed)
        if (auto* edit = dynamic_cast<ui::Edit*>(editor.findComponent(name)))
            edit->setText(editor.Data.Editor.Value(name));
}

void turnTo(TFormGardCard& editor, bool error, int code) {
    const std::string name = CardCheckControl(error, code);
    // A control that exists takes the focus, and the search stops there. Otherwise, every kTabs
    // entry whose name is a prefix of the target sets the active page.
    if (auto* control = dynamic_cast<ui::WinControl*>(editor.findComponent(name))) return editor.FocusOn(control);
    for (const TabOf& t : kTabs)
        if (name.starts_with(t.control))
            if (auto* sheet = dynamic_cast<ui::TabSheet*>(editor.findComponent(t.tab)))
                editor.PageControl->setActivePage(sheet);
}

}  // namespace

std::string CardCheckControl(bool Error, int Code) {
    for (const CodeTarget& target : kTargets)
        if (target.error == Error && target.code == Code) return std::string(target.control);
    // A code that is not in the table gives an empty name.
    return {};
}

bool CardCheck(TFormGardCard& Editor, const CardCheckSources& Sources) {
    // The check must run first, because it trims the values that trimmedShow then copies into the
    // edits.
    const CardCheckResult result = CardCheckCollect(Editor.Data.Editor, Sources);
    // This happens before any dialog, so the edits show the trimmed text even when the save is
    // then refused.
    trimmedShow(Editor);
    // Clean means the report is empty, so no dialog is shown and the save goes ahead.
    if (result.Clean()) return true;
    // An error wins over any warning: the report offers only "Вернуться", and the editor turns to
    // the first error.
    if (result.Error) {
        om::InfoShow("Результаты проверки"_cp, "Вернуться"_cp, result.Report);
        turnTo(Editor, true, result.Error);
        return false;
    }
    // With warnings only, any answer other than 1 lets the card be saved; an answer of 1 turns to
    // the first warning and blocks the save.
    if (om::InfoAsk("Результаты проверки"_cp, "Вернуться"_cp, "Оставить так"_cp, result.Report) != 1) return true;
    turnTo(Editor, false, result.Warning);
    return false;
}

}  // namespace rost16a
