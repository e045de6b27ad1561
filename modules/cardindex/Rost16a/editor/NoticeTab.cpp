// The tab of the notices from the tax office about the employee's right to
// tax deductions or to a reduction of the tax (their rules: CardLists.cpp).
#include "FormGardCard.h"
#include "FormUvedCard.h"
#include "Rost16a/Combo.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

enum NoticeValue : std::size_t { kType, kOffice, kNumber, kDate, kNoticeWidth };

void noticeShow(TFormUvedCard& Dialog, const fw::Line& Notice) {
    Dialog.ComboBox1->setItemIndex(ComboIndexOfCode(*Dialog.ComboBox1, Notice[kType]));
    Dialog.EditFNS->setText(Notice[kOffice]);
    Dialog.EditNum->setText(Notice[kNumber]);
    Dialog.EditDate->setText(fw::DateShown(Notice[kDate]));
}

fw::Line noticeTaken(const TFormUvedCard& Dialog) {
    fw::Line notice(kNoticeWidth);
    ComboCodeGet(*Dialog.ComboBox1, "", notice[kType]);
    notice[kOffice] = Dialog.EditFNS->text();
    notice[kNumber] = Dialog.EditNum->text();
    notice[kDate] = fw::DateStored(*Dialog.EditDate);
    return notice;
}

}  // namespace

void TFormGardCard::noticeTabCreate() {
    ui::Panel* head = headPanel(TabSheetFNS, "PanelUvedHead", 28);
    auto* title = head->add<ui::Label>("LabelUved");
    title->setCaption("Список уведомлений о праве на вычеты и/или уменьшение налога"_cp);
    title->setAlign(ui::alClient);
    title->setAlignment(ui::taCenter);
    title->setLayout(ui::tlCenter);
    ui::Panel* host = listPanel(TabSheetFNS, kNoticeList);
    Notices = listCreate(host, kNoticeList, [this](const std::string&, fw::Line& Notice) {
        auto dialog = om::CloneFormCreate<TFormUvedCard>(nullptr, InstanceId);
        noticeShow(*dialog, Notice);
        if (!dialog->Execute()) return false;
        Notice = noticeTaken(*dialog);
        return true;
    });
}

}  // namespace rost16a
