// The buttons of sections А, Б and В: the frame's day buttons for the
// dates of А and В, and the days of Б and В, which add up what the note
// already holds.
#include <algorithm>

#include "LeaveLines.h"
#include "LeaveNote.h"
#include "document/DayButtons.h"
#include "document/DocumentHead.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace mopa08a {

using namespace fw;
using om::operator""_cp;

namespace {

// "по" of a section whose first day is no date leaves its last day as it is.
const DayRow kSectionA{{}, "ButtonADate2", "ButtonADay", "EditADate1", "EditADate2", "EditADay",
                       DayEndOfNoStart::Kept};
// "c" takes section А's first day; "на" is the section's own.
const DayRow kSectionC{"ButtonCDate1", "ButtonCDate2", {}, "EditCDate1", "EditCDate2", "EditCDay",
                       DayEndOfNoStart::Kept};

ui::CustomEdit* editOf(TFormDocument& Editor, const char* Name) {
    return dynamic_cast<ui::CustomEdit*>(Editor.findComponent(Name));
}

int leadingInteger(TFormDocument& Editor, const char* Name) {
    const ui::CustomEdit* edit = editOf(Editor, Name);
    return edit ? om::StrToIntLead(edit->text()) : 0;
}

// "на" of Б: the lines' days added up; without lines, what the list shows
// under "Дней": nothing until a line was added since the window opened, 0
// once the last one was deleted.
void sectionBDays(TFormDocument& Editor) {
    ui::CustomEdit* edit = editOf(Editor, "EditBDay");
    if (!edit) return;
    const std::vector<Line>& lines = Editor.Lines(kLeaveTable);
    if (lines.empty()) {
        const TLineList* list = Editor.LinesOf(kLeaveTable);
        edit->setText(list ? list->TotalShown("Бд"_cp).value_or(std::string()) : std::string());
        return;
    }
    const std::size_t days = *LeaveLines().ColumnOf("Бд"_cp);
    int sum = 0;
    for (const Line& line : lines)
        if (days < line.size()) sum += om::StrToIntLead(line[days]);
    edit->setText(om::IntToText(sum));
}

// "на" of В: the days of А and Б together, or those from В's dates.
void sectionCDays(TFormDocument& Editor) {
    const int answer = om::MessageOKCancel(
        "Вопрос"_cp,
        "\rРасчитать общую продолжительность отпуска\rкак сумму дней в разделах \"А\" и \"Б\" или\rна основе дат "
        "начала и окончания отпуска?\r"_cp,
        "А+Б"_cp, "По датам"_cp);
    ui::CustomEdit* days = editOf(Editor, kSectionC.CountEdit.c_str());
    if (!days) return;
    if (answer == ui::mrOk) {
        days->setText(om::IntToText(leadingInteger(Editor, "EditADay") + leadingInteger(Editor, "EditBDay")));
        return;
    }
    const ui::CustomEdit* start = editOf(Editor, kSectionC.StartEdit.c_str());
    const ui::CustomEdit* end = editOf(Editor, kSectionC.EndEdit.c_str());
    if (const auto count = start && end ? DayRowCount(start->text(), end->text()) : std::nullopt) days->setText(*count);
}

}  // namespace

std::vector<EditorAction> SectionActions() {
    std::vector<EditorAction> actions =
        Joined(DayRowActions(kSectionA, "EditDocDate"), DayRowActions(kSectionC, "EditADate1"));
    std::erase_if(actions, [](const EditorAction& action) { return action.Button.empty(); });
    actions.push_back({"ButtonBDay", sectionBDays});
    actions.push_back({"ButtonCDay", sectionCDays});
    return actions;
}

}  // namespace mopa08a
