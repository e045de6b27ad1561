#include "FormFIOCard.h"

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

TFormFIOCard::TFormFIOCard(ui::Component* Owner) : fw::TFormCardDialog(Owner, 420, 4) {
    setName("FormFIOCard");
    fw::ControlRows r = Rows();
    LabelTop = PanelMain->add<ui::Label>("LabelTop");
    LabelTop->setBounds(8, r.Top(0) + 2, r.Right() - 8, 17);
    EditName0 = r.Edit("EditName0", {}, 1, 100);
    r.Caption("LabelName0", "Фамилия"_cp, 1, 8, EditName0);
    EditName1 = r.Edit("EditName1", {}, 2, 100);
    r.Caption("LabelName1", "Имя"_cp, 2, 8, EditName1);
    EditName2 = r.Edit("EditName2", {}, 3, 100);
    r.Caption("LabelName2", "Отчество"_cp, 3, 8, EditName2);
    onActivate = [this] { EditName0->setFocus(); };
}

bool TFormFIOCard::EditNames(const std::string& Title, const std::string& Note, std::string& Surname,
                             std::string& Name, std::string& Patronymic) {
    setCaption(Title);
    LabelTop->setCaption(Note);
    EditName0->setText(om::StrTrim(Surname));
    EditName1->setText(om::StrTrim(Name));
    EditName2->setText(om::StrTrim(Patronymic));
    if (showModal() != ui::mrOk) return false;
    Surname = om::StrTrim(EditName0->text());
    Name = om::StrTrim(EditName1->text());
    Patronymic = om::StrTrim(EditName2->text());
    return true;
}

}  // namespace rost16a
