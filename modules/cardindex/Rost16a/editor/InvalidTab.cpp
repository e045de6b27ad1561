// The disability tab: the current certificate and the list of all of them.
#include <tuple>

#include "FormGardCard.h"
#include "FormInvCard.h"
#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

enum CertificateValue : std::size_t { kNumber, kIssued, kGroup, kStart, kEnd, kCertificateWidth };

fw::TOmColLiColumn fitted(const std::string& Caption) { return fw::ColumnFitted(Caption, " " + Caption + " "); }

CardListLook certificateLook() {
    return {{fw::ColumnText("Номер"_cp, 10, " 0000000 "), fitted("Дата выдачи"_cp), fitted("Группа"_cp),
             fitted("Дата начала"_cp), fitted("Дата окончания"_cp)},
            {kNumber, kIssued, kGroup, kStart, kEnd},
            kCertificateWidth,
            [](const fw::Line& a, const fw::Line& b) {
                return std::tie(a[kIssued], a[kStart], a[kEnd]) < std::tie(b[kIssued], b[kStart], b[kEnd]);
            },
            [](std::size_t Value, const std::string& Stored) {
                return Value == kNumber || Value == kGroup ? Stored : DateCut(Stored);
            }};
}

}  // namespace

void TFormGardCard::invalidTabCreate() {
    ui::Panel* head = headPanel(TabSheetInv, "PanelInvHead", 148);
    fw::ControlRows r(head, head->clientWidth() - 8);
    EditInvNum = r.Edit("EditInvNum", "Номер документа об инвалидности"_cp, 0, 150, 200);
    EditInvNum->setCharCase(ui::ecNormal);
    r.Caption("LabelInvNum", "Номер документа"_cp, 0, 8, EditInvNum);
    EditInvDate = r.Edit("EditInvDate", "Дата выдачи документа об инвалидности"_cp, 1, 150, 90);
    r.Caption("LabelInvDate", "Дата выдачи"_cp, 1, 8, EditInvDate);
    LabelInvDateInfo = r.Note("LabelInvDateInfo", "___", 250, *EditInvDate);
    EditInvGrp = r.Edit("EditInvGrp", "Группа инвалидности"_cp, 2, 150, 90);
    r.Caption("LabelInvGrp", "Группа инвалидности"_cp, 2, 8, EditInvGrp);
    EditInvDate1 = r.Edit("EditInvDate1", "Дата начала срока инвалидности"_cp, 3, 150, 90);
    r.Caption("LabelInvDate1", "Дата начала"_cp, 3, 8, EditInvDate1);
    LabelInvDate1Info = r.Note("LabelInvDate1Info", "___", 250, *EditInvDate1);
    EditInvDate2 = r.Edit("EditInvDate2", "Дата окончания срока инвалидности"_cp, 4, 150, 90);
    r.Caption("LabelInvDate2", "Дата окончания"_cp, 4, 8, EditInvDate2);
    LabelInvDate2Info = r.Note("LabelInvDate2Info", "___", 250, *EditInvDate2);
    Certificates = std::make_unique<TCardList>(listPanel(TabSheetInv, kInvalidList), certificateLook());
    fw::TOmMaster& m = Certificates->Master();
    m.OnAdd = [this](fw::TOmMaster&) { CertificateAdd(); };
    m.OnEdit = [this](fw::TOmMaster&) { CertificateEdit(); };
    m.OnDelete = [this](fw::TOmMaster&) { CertificateDelete(); };
}

namespace {

bool certificateRun(int InstanceId, const std::string& Caption, fw::Line& Values) {
    auto dialog = om::CloneFormCreate<TFormInvCard>(nullptr, InstanceId);
    dialog->setCaption(Caption);
    return dialog->EditInvalid(Values[kNumber], Values[kIssued], Values[kGroup], Values[kStart], Values[kEnd]);
}

}  // namespace

// A new certificate starts as a copy of the selected one.
void TFormGardCard::CertificateAdd() {
    const auto selected = Certificates->Selected();
    fw::Line values = selected ? Certificates->InDataOrder()[*selected] : fw::Line(kCertificateWidth);
    if (certificateRun(InstanceId, "Добавление справки об инвалидности..."_cp, values))
        Certificates->Append(std::move(values));
}

void TFormGardCard::CertificateEdit() {
    const auto selected = Certificates->Selected();
    if (!selected) return;
    fw::Line values = Certificates->InDataOrder()[*selected];
    if (certificateRun(InstanceId, "Исправление справки об инвалидности..."_cp, values))
        Certificates->Replace(*selected, std::move(values));
}

void TFormGardCard::CertificateDelete() {
    const auto selected = Certificates->Selected();
    if (!selected) return;
    if (om::MessageYesNo("Внимание!"_cp, "\rУдалить запись об инвалидности?\r"_cp, "Удалить"_cp, "Отменить"_cp) ==
        ui::mrYes)
        Certificates->Remove(*selected);
}

}  // namespace rost16a
