#include "FormUvedCard.h"

#include "Rost16a/Combo.h"
#include "prompt/OmMsg.h"
#include "dialogs/OmEvent.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

TFormUvedCard::TFormUvedCard(ui::Component* Owner) : fw::TFormCardDialog(Owner, 520, 6) {
    setName("FormUvedCard");
    setCaption("Уведомление, полученное от ФНС..."_cp);
    BitBtnCancel->setLeft(PanelDown->clientWidth() - BitBtnCancel->width() - 8);
    fw::ControlRows r = Rows();
    ComboBox1 = r.Combo("ComboBox1",
                        {"1 - О праве на имущественный налоговый вычет"_cp,
                         "2 - О праве на социальный налоговый вычет"_cp,
                         "3 - О праве на уменьшение налога на фиксированные авансовые платежи"_cp},
                        0, 150, r.Right() - 150);
    ComboBox1->setItemIndex(-1);
    r.Caption("LabelKind", "Тип уведомления"_cp, 0, 8, ComboBox1);
    Memo1 = r.MemoDisplay("Memo1", 1, 150, 40);
    EditFNS = r.Edit("EditFNS", {}, 3, 150, 80);
    r.Caption("LabelFNS", "Код ИФНС"_cp, 3, 8, EditFNS);
    EditNum = r.Edit("EditNum", {}, 4, 150, 160);
    r.Caption("LabelNum", "Номер уведомления"_cp, 4, 8, EditNum);
    EditDate = DateEdit(r, "EditDate", "Дата уведомления"_cp, 5, 150);
    EditFNS->onKeyPress = [this](char& Key) { om::DigitEditKeyPress(EditFNS, Key); };
    EditDate->onExit = [this] { EditDate->setText(om::StrTrim(EditDate->text())); };
    ComboBox1->onEnter = [this] { KindShow(); };
    ComboBox1->onChange = [this] { KindShow(); };
}

bool TFormUvedCard::Execute() {
    ComboBox1->setFocus();
    KindShow();
    DateNoteRefresh(*EditDate);
    return showModal() == ui::mrOk;
}

void TFormUvedCard::KindShow() {
    std::string name;
    ComboNameGet(*ComboBox1, "", name);
    Memo1->setText(name);
}

bool TFormUvedCard::DialogCheck() {
    EditFNS->setText(om::StrTrim(EditFNS->text()));
    EditNum->setText(om::StrTrim(EditNum->text()));
    DateNoteRefresh(*EditDate);
    struct Required {
        bool Empty;
        const char* Name;  // UTF-8
        ui::WinControl* Field;
    };
    const Required fields[] = {{ComboBox1->itemIndex() < 0, "Тип уведомления", ComboBox1},
                               {EditFNS->text().empty(), "Код ИФНС", EditFNS},
                               {EditNum->text().empty(), "Номер уведомления", EditNum},
                               {EditDate->text().empty(), "Дата уведомления", EditDate}};
    for (const Required& field : fields) {
        if (!field.Empty) continue;
        const std::string text = "\rПоле \""_cp + om::utf8ToCp1251(field.Name) + "\" не заполнено!\r"_cp;
        if (om::MessageOKCancel("Внимание"_cp, text, "Вернуться"_cp, "Оставить так"_cp) == 1) {
            field.Field->setFocus();
            return false;
        }
    }
    if (!EditDate->text().empty() && DateWrong(*EditDate))
        return Refuse("Внимание"_cp, "\rОшибка в поле \"Дата уведомления\"!\r"_cp, EditDate);
    return true;
}

}  // namespace rost16a
