#include "FormNBFvCard.h"

#include <array>

#include "cards/CardInfo.h"
#include "Rost16a/Combo.h"
#include "Rost16a/HeadVar.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// A sign's list and the word that names its insurance in the refusal.
struct Sign {
    ui::ComboBox* TFormNBFvCard::*Combo;
    const char* Kind;  // UTF-8
};

constexpr std::array<Sign, 3> kSigns = {{{&TFormNBFvCard::ComboBoxOPS, "пенсионного"},
                                         {&TFormNBFvCard::ComboBoxOMS, "медицинского"},
                                         {&TFormNBFvCard::ComboBoxOSS, "социального"}}};

constexpr int kSignsHeight = 112;

}  // namespace

TFormNBFvCard::TFormNBFvCard(ui::Component* Owner, bool Signs)
    : fw::TFormCardDialog(Owner, 560, 3, Signs ? kSignsHeight : 0) {
    setName("FormNBFvCard");
    setCaption("Период действия \"Кода взносов\"..."_cp);
    fw::ControlRows r = Rows();
    EditDate1 = DateEdit(r, "EditDate1", "&1. Дата начала"_cp, 0, 150);
    EditDate2 = DateEdit(r, "EditDate2", "Дата окончания"_cp, 1, 150);
    ButtonNBFvKod = r.Button("ButtonNBFvKod", "&2. Код взносов"_cp, {}, 2, 8, 136);
    EditNBFvKod = r.Display("EditNBFvKod", {}, 2, 150);
    if (Signs) signsCreate(r.Top(3), r.Right() - 8);
    ButtonNBFvKod->onClick = [this] { ButtonNBFvKodClick(); };
    onActivate = [this] { EditDate1->setFocus(); };
}

void TFormNBFvCard::signsCreate(int Top, int Width) {
    GroupBoxPriznak = PanelMain->add<ui::GroupBox>("GroupBoxPriznak");
    GroupBoxPriznak->setCaption(" &3. Признак застрахованного лица в системе: "_cp);
    GroupBoxPriznak->setBounds(8, Top, Width, kSignsHeight);
    fw::ControlRows signs(GroupBoxPriznak, GroupBoxPriznak->width() - 8, 20);
    const std::initializer_list<std::string> answers = {"1 - да"_cp, "2 - нет"_cp};
    ComboBoxOPS = signs.Combo("ComboBoxOPS", answers, 0, 380, 80);
    signs.Caption("LabelOPS", "Обязательного пенсионного страхования"_cp, 0, 8, ComboBoxOPS);
    ComboBoxOMS = signs.Combo("ComboBoxOMS", answers, 1, 380, 80);
    signs.Caption("LabelOMS", "Обязательного медицинского страхования"_cp, 1, 8, ComboBoxOMS);
    ComboBoxOSS = signs.Combo("ComboBoxOSS", answers, 2, 380, 80);
    signs.Caption("LabelOSS", "Обязательного социального страхования"_cp, 2, 8, ComboBoxOSS);
}

bool TFormNBFvCard::EditPeriod(std::string& Start, std::string& End, std::string& Code, std::string& OPS,
                               std::string& OMS, std::string& OSS) {
    PeriodShow(*EditDate1, *EditDate2, Start, End);
    Contribution = om::StrTrim(Code);
    std::array<std::string*, 3> values = {&OPS, &OMS, &OSS};
    for (std::size_t i = 0; i < kSigns.size(); ++i)
        if (ui::ComboBox* combo = this->*kSigns[i].Combo)
            combo->setItemIndex(ComboIndexOfCode(*combo, om::StrTrim(*values[i])));
    NBFvKodShow();
    if (!PeriodRun(*EditDate1, *EditDate2, Start, End)) return false;
    Code = Contribution;
    for (std::size_t i = 0; i < kSigns.size(); ++i)
        if (ui::ComboBox* combo = this->*kSigns[i].Combo) ComboCodeGet(*combo, "", *values[i]);
    return true;
}

void TFormNBFvCard::NBFvKodShow() {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    std::string name;
    if (item && item->Xano10a && !Contribution.empty()) {
        const std::string book = item->Xano10a->FileNBFvGet();
        const std::string date = item->BookDate(fw::DateStored(*EditDate1));
        std::string entry;
        static_cast<void>(item->Xano10a->FindKOfNBFvPeriodKod(book, date, Contribution, "", entry));
        name = item->Xano10a->FindNBFvName(book, entry, "");
    }
    EditNBFvKod->setText(fw::CodeNameText(Contribution, name));
}

void TFormNBFvCard::ButtonNBFvKodClick() {
    om::LogWrite(1, "- Выбор кода взносов..."_cp);
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    std::string code = Contribution;
    const std::string date = item ? item->BookDate(fw::DateStored(*EditDate1)) : std::string();
    if (item && item->Xano10a && item->Xano10a->NBFvChoose("Коды взносов"_cp, date, code)) {
        Contribution = code;
        std::string entry;
        static_cast<void>(
            item->Xano10a->FindKOfNBFvPeriodKod(item->Xano10a->FileNBFvGet(), date, Contribution, "", entry));
        om::LogWrite(1, "- Код взносов выбран = \""_cp + Contribution + "\" (" + entry + ")");
        NBFvKodShow();
        ui::WinControl* next = BitBtnOK;
        for (const Sign& sign : kSigns)
            if (this->*sign.Combo && (this->*sign.Combo)->canFocus()) {
                next = this->*sign.Combo;
                break;
            }
        next->setFocus();
    }
    om::LogWrite(1, "- Выбор кода взносов завершен"_cp);
}

bool TFormNBFvCard::DialogCheck() {
    const fw::PeriodMessages messages =
        fw::PeriodMessagesOf("Период действия \"Кода взносов\":"_cp, EditDate1->text(), EditDate2->text());
    if (!PeriodCheck(messages, *EditDate1, *EditDate2)) return false;
    if (Contribution.empty()) return Refuse("Ошибка!"_cp, "\r\"Кода взносов\" НЕ указан!\r"_cp, ButtonNBFvKod);
    for (const Sign& sign : kSigns)
        if (this->*sign.Combo && (this->*sign.Combo)->itemIndex() < 0)
            return Refuse("Ошибка!"_cp,
                          "\rНе заполнен реквизит\r\"Признак застрахованного лица в системе\rобязательного "_cp +
                              om::utf8ToCp1251(sign.Kind) + " страхования\"!\r"_cp,
                          this->*sign.Combo);
    return true;
}

std::unique_ptr<TFormNBFvCard> NBFvCardCreate(int InstanceId) {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    auto dialog = std::make_unique<TFormNBFvCard>(nullptr, !item || item->Features().InsuredSigns);
    dialog->InstanceId = InstanceId;
    return dialog;
}

}  // namespace rost16a
