#include "FormCtgrCard.h"

#include "Rost16a/HeadVar.h"
#include "cards/CardInfo.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

TFormCtgrCard::TFormCtgrCard(ui::Component* Owner) : fw::TFormCardDialog(Owner, 520, 3) {
    setName("FormCtgrCard");
    setCaption("Период действия категории..."_cp);
    fw::ControlRows r = Rows();
    EditInvDate1 = DateEdit(r, "EditInvDate1", "&1. Дата начала"_cp, 0, 150);
    EditInvDate2 = DateEdit(r, "EditInvDate2", "Дата окончания"_cp, 1, 150);
    ButtonCategory = r.Button("ButtonCategory", "&2. Категория"_cp, {}, 2, 8, 136);
    EditCategory = r.Display("EditCategory", {}, 2, 150);
    ButtonCategory->onClick = [this] { ButtonCategoryClick(); };
    onActivate = [this] { EditInvDate1->setFocus(); };
}

std::string TFormCtgrCard::book() const {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    return item ? item->SystemFolder + "Category.OmB" : std::string();
}

bool TFormCtgrCard::EditPeriod(std::string& Start, std::string& End, std::string& Code) {
    PeriodShow(*EditInvDate1, *EditInvDate2, Start, End);
    Category = om::StrTrim(Code);
    CategoryShow();
    if (!PeriodRun(*EditInvDate1, *EditInvDate2, Start, End)) return false;
    Code = Category;
    return true;
}

void TFormCtgrCard::CategoryShow() {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    std::string name;
    if (item && item->Xano10a && !Category.empty()) {
        std::string entry;
        const std::string date = item->BookDate(fw::DateStored(*EditInvDate1));
        static_cast<void>(item->Xano10a->FindKOfPeriodKod(book(), date, Category, "", entry));
        name = item->Xano10a->FindNameOf(book(), entry, "");
    }
    EditCategory->setText(fw::CodeNameText(Category, name));
}

void TFormCtgrCard::ButtonCategoryClick() {
    om::LogWrite(1, "- Выбор категории..."_cp);
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (item && item->Xano10a) {
        const std::string date = item->BookDate(fw::DateStored(*EditInvDate1));
        std::string entry;
        static_cast<void>(item->Xano10a->FindKOfPeriodKod(book(), date, Category, "", entry));
        if (item->Xano10a->ExecutePeriodK("ПФР Категория"_cp, book(), entry, date)) {
            Category = item->Xano10a->FindKodOf(book(), entry, "");
            om::LogWrite(1, "- Категория выбрана. Код \""_cp + Category + "\" (" + entry + ")");
            CategoryShow();
            BitBtnOK->setFocus();
        }
    }
    om::LogWrite(1, "- Выбор категории завершен"_cp);
}

bool TFormCtgrCard::DialogCheck() {
    const fw::PeriodMessages messages =
        fw::PeriodMessagesOf("Период действия категории:"_cp, EditInvDate1->text(), EditInvDate2->text());
    if (!PeriodCheck(messages, *EditInvDate1, *EditInvDate2)) return false;
    if (Category.empty()) return Refuse("Ошибка!"_cp, "\rКатегория НЕ указана!\r"_cp, ButtonCategory);
    return true;
}

}  // namespace rost16a
