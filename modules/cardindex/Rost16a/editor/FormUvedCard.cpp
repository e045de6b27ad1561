/*
 * Builds the row dialog for one tax-office notice: a combo of three notice types with a memo
 * naming the chosen one, the office code, the number and the date. NoticeForm describes the layout
 * once. noticeShown puts focus on the type, fills the memo and refreshes the date note;
 * noticeCheck runs on save. TFormUvedCard adds typed pointers and an Execute that runs noticeShown
 * itself before going modal, because its caller fills the controls directly.
 */
#include "FormUvedCard.h"

#include "Rost16a/CardRecord.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;
using fw::LineControlKind;

namespace {

// Both bounds are tested, so an index of -1 or one past the items leaves the memo empty.
void kindShow(fw::TFormLine& Dialog) {
    const auto* combo = Dialog.Control<ui::ComboBox>("ComboBox1");
    const int index = combo->itemIndex();
    Dialog.Control<ui::Memo>("Memo1")->setText(
        index >= 0 && index < combo->items().size() ? fw::ComboItemNameOf(combo->items()[index]) : std::string());
}

// As it opens: on the type, with the type's name and the date's note.
void noticeShown(fw::TFormLine& Dialog) {
    Dialog.Control<ui::ComboBox>("ComboBox1")->setFocus();
    kindShow(Dialog);
    Dialog.DateNoteRefresh("EditDate");
}

bool noticeCheck(fw::TFormLine& Dialog) {
    // Trimming comes first, so a field holding only spaces counts as empty below, and the value
    // saved is the trimmed one.
    for (const char* name : {"EditFNS", "EditNum"}) {
        auto* edit = Dialog.Control<ui::Edit>(name);
        edit->setText(om::StrTrim(edit->text()));
    }
    // Refreshed here so the note matches the date text even when the check refuses.
    Dialog.DateNoteRefresh("EditDate");
    struct Required {
        bool Empty;
        const char* Name;   // UTF-8
        const char* Field;
    };
    // All four flags are taken before any question is asked. The type is tested through its stored
    // column, the other three through their text.
    const Required fields[] = {{Dialog.Value("УВЕт"_fld).empty(), "Тип уведомления", "ComboBox1"},
                               {Dialog.TextOf("EditFNS").empty(), "Код ИФНС", "EditFNS"},
                               {Dialog.TextOf("EditNum").empty(), "Номер уведомления", "EditNum"},
                               {Dialog.TextOf("EditDate").empty(), "Дата уведомления", "EditDate"}};
    for (const Required& field : fields) {
        if (!field.Empty) continue;
        const std::string text = "\rПоле \""_cp + om::utf8ToCp1251(field.Name) + "\" не заполнено!\r"_cp;
        // An answer of 1 goes back to the empty field and refuses the save. Any other answer
        // leaves the field empty and goes on to the next one.
        if (om::MessageOKCancel("Внимание"_cp, text, "Вернуться"_cp, "Оставить так"_cp) == 1) {
            Dialog.Control<ui::WinControl>(field.Field)->setFocus();
            return false;
        }
    }
    // An empty date gets past here, since its question was already asked; only a date that was
    // typed is tested for validity.
    if (!Dialog.TextOf("EditDate").empty() && Dialog.DateWrong("EditDate"))
        return Dialog.Refuse("Внимание"_cp, "\rОшибка в поле \"Дата уведомления\"!\r"_cp, "EditDate");
    return true;
}

}  // namespace

std::shared_ptr<const fw::LineForm> NoticeForm() {
    static const auto form = std::make_shared<const fw::LineForm>(fw::LineForm{
        .Name = "FormUvedCard",
        .Caption = "Уведомление, полученное от ФНС..."_cp,
        .Width = 520,
        .Rows = 6,
        .Controls =
            {
                {.Kind = LineControlKind::Combo, .Name = "ComboBox1", .Caption = "Тип уведомления"_cp,
                 .Label = "LabelKind", .Code = "УВЕт"_fld, .Left = 150,
                 .Items = {"1 - О праве на имущественный налоговый вычет"_cp,
                           "2 - О праве на социальный налоговый вычет"_cp,
                           "3 - О праве на уменьшение налога на фиксированные авансовые платежи"_cp},
                 .Run = kindShow},
                {.Kind = LineControlKind::Memo, .Name = "Memo1", .Row = 1, .Left = 150, .Height = 40},
                {.Kind = LineControlKind::Digits, .Name = "EditFNS", .Caption = "Код ИФНС"_cp, .Code = "УВЕф"_fld,
                 .Row = 3, .Left = 150, .Width = 80},
                {.Kind = LineControlKind::Edit, .Name = "EditNum", .Caption = "Номер уведомления"_cp,
                 .Code = "УВЕн"_fld, .Row = 4, .Left = 150, .Width = 160},
                {.Kind = LineControlKind::Date, .Name = "EditDate", .Caption = "Дата уведомления"_cp,
                 .Code = "УВЕд"_fld, .Row = 5, .Left = 150, .Trimmed = true},
            },
        .Check = noticeCheck,
        .Shown = noticeShown,
    });
    return form;
}

TFormUvedCard::TFormUvedCard(ui::Component*) : TFormUvedCard(CardTableOf(kNoticeList)) {}

TFormUvedCard::TFormUvedCard(const fw::LineTable& Table)
    : fw::TFormLine(Table, nullptr),
      ComboBox1(Control<ui::ComboBox>("ComboBox1")),
      EditFNS(Control<ui::Edit>("EditFNS")),
      EditNum(Control<ui::Edit>("EditNum")),
      EditDate(Control<ui::Edit>("EditDate")),
      Memo1(Control<ui::Memo>("Memo1")) {}

// noticeShown runs before showModal so that focus, memo and note reflect the values the caller
// just set. The result is true only for mrOk.
bool TFormUvedCard::Execute() {
    noticeShown(*this);
    return showModal() == ui::mrOk;
}

void TFormUvedCard::KindShow() { kindShow(*this); }

}  // namespace rost16a
