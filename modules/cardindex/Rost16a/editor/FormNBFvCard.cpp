/*
 * Builds the row dialog for one contribution-code period: two date rows, a button that picks the
 * code from the instance's Xano10a book, a display of the code with its name, and a group of three
 * yes/no signs. ContributionForm describes the layout once; codeShow, codeClick and
 * contributionCheck are its open, button and save hooks, and each reaches the book through the
 * head item found by the dialog's InstanceId. TFormNBFvCard gives typed pointers to the controls,
 * and EditPeriod moves six strings in and out of one table line. NBFvCardCreate sets InstanceId,
 * which the hooks need, after construction.
 */
#include "FormNBFvCard.h"

#include <array>

#include "Rost16a/CardRecord.h"
#include "Rost16a/HeadVar.h"
#include "cards/CardInfo.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;
using fw::LineControlKind;

namespace {

// The start date picks the book date the code is looked up for; kCode is the column that holds the
// chosen code.
constexpr fw::Field kStart = "фВ1"_fld;
constexpr fw::Field kCode = "фВк"_fld;

// A sign's list, its column and the word that names its insurance in the
// refusal.
struct Sign {
    const char* Combo;
    fw::Field Code;
    const char* Caption;  // UTF-8
    const char* Kind;     // UTF-8
};

// The order matters: EditPeriod pairs entry i with its i-th sign argument (OPS, OMS, OSS), and
// controls() puts entry i on row i of the group.
constexpr std::array<Sign, 3> kSigns = {{
    {"ComboBoxOPS", "фВп"_fld, "Обязательного пенсионного страхования", "пенсионного"},
    {"ComboBoxOMS", "фВм"_fld, "Обязательного медицинского страхования", "медицинского"},
    {"ComboBoxOSS", "фВс"_fld, "Обязательного социального страхования", "социального"},
}};

// The name stays empty when there is no head item, no Xano10a or no code, so the display then
// shows the code alone.
void codeShow(fw::TFormLine& Dialog) {
    const THeadVarItem* item = HeadVarItemGet(Dialog.InstanceId);
    const std::string code = Dialog.Value(kCode);
    std::string name;
    if (item && item->Xano10a && !code.empty()) {
        const std::string book = item->Xano10a->FileNBFvGet();
        const std::string date = item->BookDate(Dialog.Value(kStart));
        std::string entry;
        // Whether the code was found is ignored; the name is read from whatever the entry holds.
        static_cast<void>(item->Xano10a->FindKOfNBFvPeriodKod(book, date, code, "", entry));
        name = item->Xano10a->FindNBFvName(book, entry, "");
    }
    // Runs on every path, so the display always follows the current code, even an empty one.
    Dialog.Control<ui::Edit>("EditNBFvKod")->setText(fw::CodeNameText(code, name));
}

void codeClick(fw::TFormLine& Dialog) {
    om::LogWrite(1, "- Выбор кода взносов..."_cp);
    const THeadVarItem* item = HeadVarItemGet(Dialog.InstanceId);
    std::string code = Dialog.Value(kCode);
    // Without a head item the date is empty and the chooser below is never reached.
    const std::string date = item ? item->BookDate(Dialog.Value(kStart)) : std::string();
    // NBFvChoose edits the code in place. Only when it returns true is the code stored and the
    // display refreshed; otherwise the row is left as it was.
    if (item && item->Xano10a && item->Xano10a->NBFvChoose("Коды взносов"_cp, date, code)) {
        Dialog.ValueSet(kCode, code);
        std::string entry;
        static_cast<void>(
            item->Xano10a->FindKOfNBFvPeriodKod(item->Xano10a->FileNBFvGet(), date, code, "", entry));
        om::LogWrite(1, "- Код взносов выбран = \""_cp + code + "\" (" + entry + ")");
        codeShow(Dialog);
        // Focus moves to the first sign that can take it. When the card has no signs, no combo is
        // found and the OK button gets focus.
        ui::WinControl* next = Dialog.BitBtnOK;
        for (const Sign& sign : kSigns)
            if (auto* combo = Dialog.Control<ui::ComboBox>(sign.Combo); combo && combo->canFocus()) {
                next = combo;
                break;
            }
        next->setFocus();
    }
    om::LogWrite(1, "- Выбор кода взносов завершен"_cp);
}

// Checks run in a fixed order, period first, then code, then each sign, and the first failure
// refuses with focus on the offending control.
bool contributionCheck(fw::TFormLine& Dialog) {
    const fw::PeriodMessages messages = fw::PeriodMessagesOf("Период действия \"Кода взносов\":"_cp,
                                                             Dialog.TextOf("EditDate1"), Dialog.TextOf("EditDate2"));
    if (!Dialog.PeriodCheck(messages, "EditDate1", "EditDate2")) return false;
    if (Dialog.Value(kCode).empty())
        return Dialog.Refuse("Ошибка!"_cp, "\r\"Кода взносов\" НЕ указан!\r"_cp, "ButtonNBFvKod");
    // A sign is tested only when its combo exists, so a card without signs passes here. An
    // itemIndex below 0 means no answer has been chosen.
    for (const Sign& sign : kSigns)
        if (auto* combo = Dialog.Control<ui::ComboBox>(sign.Combo); combo && combo->itemIndex() < 0)
            return Dialog.Refuse("Ошибка!"_cp,
                                 "\rНе заполнен реквизит\r\"Признак застрахованного лица в системе\rобязательного "_cp +
                                     om::utf8ToCp1251(sign.Kind) + " страхования\"!\r"_cp,
                                 sign.Combo);
    return true;
}

// PeriodRows makes the two date rows, bound to kStart and the end column, and adds the button, the
// display and the group as rows 2 and 3. The signs are appended after them.
std::vector<fw::LineControl> controls() {
    std::vector<fw::LineControl> all = fw::PeriodRows("EditDate1", kStart, "EditDate2", "фВ2"_fld, {
        {.Kind = LineControlKind::Button, .Name = "ButtonNBFvKod", .Caption = "&2. Код взносов"_cp, .Row = 2,
         .Left = 8, .Width = 136, .Run = codeClick},
        {.Kind = LineControlKind::Display, .Name = "EditNBFvKod", .Row = 2, .Left = 150},
        {.Kind = LineControlKind::Group, .Name = "GroupBoxPriznak",
         .Caption = " &3. Признак застрахованного лица в системе: "_cp, .Row = 3, .Height = 112},
    });
    // Each combo sits in GroupBoxPriznak at row i; for example, the social sign with i = 2 takes
    // the group's third row at x 380. Its items make the stored values "1" or "2".
    for (std::size_t i = 0; i < kSigns.size(); ++i)
        all.push_back({.Kind = LineControlKind::Combo, .Name = kSigns[i].Combo,
                       .Caption = om::utf8ToCp1251(kSigns[i].Caption), .Code = kSigns[i].Code, .Row = int(i),
                       .Left = 380, .Width = 80, .Items = {"1 - да"_cp, "2 - нет"_cp}, .Group = "GroupBoxPriznak"});
    return all;
}

}  // namespace

// The function-local static is built on the first call, and every later caller shares that same
// description.
std::shared_ptr<const fw::LineForm> ContributionForm() {
    static const auto form = std::make_shared<const fw::LineForm>(fw::LineForm{
        .Name = "FormNBFvCard",
        .Caption = "Период действия \"Кода взносов\"..."_cp,
        .Width = 560,
        .Rows = 3,
        .Controls = controls(),
        .First = "EditDate1",
        .Check = contributionCheck,
        .Shown = codeShow,
    });
    return form;
}

// With Signs false the table has no sign columns, so the combos may be null; the loop checks each
// one. Otherwise every sign starts on "1 - да".
TFormNBFvCard::TFormNBFvCard(ui::Component*, bool Signs)
    : TFormNBFvCard(CardTableOf(kContributionList, {.InsuredSigns = Signs})) {
    // Made for itself, the dialog shows the first answer of each sign.
    for (ui::ComboBox* combo : {ComboBoxOPS, ComboBoxOMS, ComboBoxOSS})
        if (combo) combo->setItemIndex(0);
}

// Each pointer is looked up by name, so controls the table does not make (the group and the combos
// without signs) stay null.
TFormNBFvCard::TFormNBFvCard(const fw::LineTable& Table)
    : fw::TFormLine(Table, nullptr),
      EditDate1(Control<ui::Edit>("EditDate1")),
      EditDate2(Control<ui::Edit>("EditDate2")),
      ButtonNBFvKod(Control<ui::Button>("ButtonNBFvKod")),
      EditNBFvKod(Control<ui::Edit>("EditNBFvKod")),
      GroupBoxPriznak(Control<ui::GroupBox>("GroupBoxPriznak")),
      ComboBoxOPS(Control<ui::ComboBox>("ComboBoxOPS")),
      ComboBoxOMS(Control<ui::ComboBox>("ComboBoxOMS")),
      ComboBoxOSS(Control<ui::ComboBox>("ComboBoxOSS")) {}

// Columns 0 to 2 hold start, end and code. A sign goes through only when ColumnOf finds its
// column, so without signs OPS, OMS and OSS come back untouched. On cancel nothing is written
// back.
bool TFormNBFvCard::EditPeriod(std::string& Start, std::string& End, std::string& Code, std::string& OPS,
                               std::string& OMS, std::string& OSS) {
    const std::array<std::string*, 3> signs = {&OPS, &OMS, &OSS};
    // The line is sized to the table so that columns nobody sets here stay empty.
    fw::Line period(Table().Columns.size());
    period[0] = Start;
    period[1] = End;
    period[2] = Code;
    for (std::size_t i = 0; i < signs.size(); ++i)
        if (auto c = Table().ColumnOf(kSigns[i].Code)) period[*c] = *signs[i];
    if (!Run(period)) return false;
    Start = period[0];
    End = period[1];
    Code = period[2];
    for (std::size_t i = 0; i < signs.size(); ++i)
        if (auto c = Table().ColumnOf(kSigns[i].Code)) *signs[i] = period[*c];
    return true;
}

void TFormNBFvCard::NBFvKodShow() { codeShow(*this); }

void TFormNBFvCard::ButtonNBFvKodClick() { codeClick(*this); }

std::unique_ptr<TFormNBFvCard> NBFvCardCreate(int InstanceId) {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    // With no head item the signs are shown; otherwise the instance's InsuredSigns feature
    // decides.
    auto dialog = std::make_unique<TFormNBFvCard>(nullptr, !item || item->Features().InsuredSigns);
    dialog->InstanceId = InstanceId;
    return dialog;
}

}  // namespace rost16a
