/*
 * Builds the row dialog for one category period. CategoryForm describes the dialog once: two
 * period dates, a button that opens the reference-book module's period picker over Category.OmB,
 * and a display of the chosen code with its name. categoryClick looks up the entry for the current
 * code at the period's start date, runs the picker, stores the picked code and redraws the display
 * through categoryShow. categoryCheck refuses a bad period or a missing code before the row is
 * saved. TFormCtgrCard builds the same dialog over the category list's table, routes its handlers
 * to these free functions, and hands EditPeriod to PeriodDialogRun.
 */
#include "FormCtgrCard.h"

#include "PeriodDialog.h"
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

// The start date of the period; it also picks which entry of the book is current, for both the
// lookup and the picker.
constexpr fw::Field kCtgrStart = "ПК1"_fld;
constexpr fw::Field kCtgrCode = "ПКа"_fld;

// A plain concatenation, so SystemFolder must already end with a separator for this to name a file
// inside that folder.
std::string book(const THeadVarItem& item) { return item.SystemFolder + "Category.OmB"; }

void categoryShow(fw::TFormLine& Dialog) {
    const THeadVarItem* item = HeadVarItemGet(Dialog.InstanceId);
    const std::string code = Dialog.Value(kCtgrCode);
    std::string name;
    // Without an instance, its reference-book module or a code, the name stays empty and
    // CodeNameText gets only the code.
    if (item && item->Xano10a && !code.empty()) {
        std::string entry;
        const std::string date = item->BookDate(Dialog.Value(kCtgrStart));
        // The found flag is discarded; FindNameOf is asked with whatever entry this lookup left.
        static_cast<void>(item->Xano10a->FindKOfPeriodKod(book(*item), date, code, "", entry));
        name = item->Xano10a->FindNameOf(book(*item), entry, "");
    }
    Dialog.Control<ui::Edit>("EditCategory")->setText(fw::CodeNameText(code, name));
}

void categoryClick(fw::TFormLine& Dialog) {
    om::LogWrite(1, "- Выбор категории..."_cp);
    const THeadVarItem* item = HeadVarItemGet(Dialog.InstanceId);
    if (item && item->Xano10a) {
        const std::string date = item->BookDate(Dialog.Value(kCtgrStart));
        std::string entry;
        // The current code's entry at the start date goes to the picker, and after a choice the
        // code is read back from entry.
        static_cast<void>(item->Xano10a->FindKOfPeriodKod(book(*item), date, Dialog.Value(kCtgrCode), "", entry));
        if (item->Xano10a->ExecutePeriodK("ПФР Категория"_cp, book(*item), entry, date)) {
            const std::string code = item->Xano10a->FindKodOf(book(*item), entry, "");
            Dialog.ValueSet(kCtgrCode, code);
            om::LogWrite(1, "- Категория выбрана. Код \""_cp + code + "\" (" + entry + ")");
            categoryShow(Dialog);
            // After a choice the focus moves to OK; on a cancelled picker nothing is stored or
            // redrawn.
            Dialog.BitBtnOK->setFocus();
        }
    }
    om::LogWrite(1, "- Выбор категории завершен"_cp);
}

bool categoryCheck(fw::TFormLine& Dialog) {
    const fw::PeriodMessages messages = fw::PeriodMessagesOf(
        "Период действия категории:"_cp, Dialog.TextOf("EditInvDate1"), Dialog.TextOf("EditInvDate2"));
    // The period is checked first, so a bad date is reported before a missing category.
    if (!Dialog.PeriodCheck(messages, "EditInvDate1", "EditInvDate2")) return false;
    if (Dialog.Value(kCtgrCode).empty())
        return Dialog.Refuse("Ошибка!"_cp, "\rКатегория НЕ указана!\r"_cp, "ButtonCategory");
    return true;
}

}  // namespace

std::shared_ptr<const fw::LineForm> CategoryForm() {
    // A function-local static: built on the first call, and every later caller shares the same
    // form object.
    static const auto form = std::make_shared<const fw::LineForm>(fw::LineForm{
        .Name = "FormCtgrCard",
        .Caption = "Период действия категории..."_cp,
        .Width = 520,
        .Rows = 3,
        .Controls = fw::PeriodRows("EditInvDate1", kCtgrStart, "EditInvDate2", "ПК2"_fld,
                                   {{.Kind = LineControlKind::Button, .Name = "ButtonCategory",
                                     .Caption = "&2. Категория"_cp, .Row = 2, .Width = 136, .Run = categoryClick},
                                    {.Kind = LineControlKind::Display, .Name = "EditCategory", .Row = 2, .Left = 150}}),
        .First = "EditInvDate1",
        .Check = categoryCheck,
        .Shown = categoryShow,
    });
    return form;
}

// The owner is ignored; the dialog is built over the table the card keeps for the category list.
TFormCtgrCard::TFormCtgrCard(ui::Component*) : TFormCtgrCard(CardTableOf(kCategoryList)) {}

TFormCtgrCard::TFormCtgrCard(const fw::LineTable& Table)
    : fw::TFormLine(Table, nullptr),
      EditInvDate1(Control<ui::Edit>("EditInvDate1")),
      EditInvDate2(Control<ui::Edit>("EditInvDate2")),
      ButtonCategory(Control<ui::Button>("ButtonCategory")),
      EditCategory(Control<ui::Edit>("EditCategory")) {}

bool TFormCtgrCard::EditPeriod(std::string& Start, std::string& End, std::string& Code) {
    return PeriodDialogRun(*this, Start, End, Code);
}

void TFormCtgrCard::CategoryShow() { categoryShow(*this); }

void TFormCtgrCard::ButtonCategoryClick() { categoryClick(*this); }

}  // namespace rost16a
