// The tab of the notices from the tax office about the employee's right to
// tax deductions or to a reduction of the tax. A notice of the third type
// may be only one, and a notice may not be written twice; either is
// announced and may still be kept.
#include <algorithm>

#include "FormGardCard.h"
#include "FormUvedCard.h"
#include "Rost16a/Combo.h"
#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

enum NoticeValue : std::size_t { kType, kOffice, kNumber, kDate, kNoticeWidth };

std::string typeShown(const std::string& Type) {
    if (Type == "1") return "1 - Имущественный вычет"_cp;
    if (Type == "2") return "2 - Социальный вычет"_cp;
    if (Type == "3") return "3 - Уменьшение на авансовые платежи"_cp;
    return Type;
}

CardListLook noticeLook() {
    return {{fw::ColumnText(" Право на "_cp, 70, " 000 "), fw::ColumnText("ФНС"_cp, 10, " 0000 "),
             fw::ColumnText("Номер"_cp, 10, " 0000 "), fw::ColumnText("Дата"_cp, 10, " 00.00.0000 ")},
            {kType, kOffice, kNumber, kDate},
            kNoticeWidth,
            [](const fw::Line& a, const fw::Line& b) { return a[kDate] < b[kDate]; },
            [](std::size_t Value, const std::string& Stored) {
                if (Value == kType) return typeShown(Stored);
                return Value == kDate ? DateCut(Stored) : Stored;
            }};
}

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

bool sentBack(const std::string& Text) {
    return om::MessageYesNo("Внимание"_cp, Text, "Вернуться"_cp, "Оставить так"_cp) == ui::mrYes;
}

// The rules against the other notices; false when the user goes back.
bool noticeAccepted(const TCardList& List, const fw::Line& Notice, std::optional<std::size_t> Replacing) {
    std::vector<fw::Line> others;
    for (std::size_t i = 0; i < List.InDataOrder().size(); ++i)
        if (i != Replacing) others.push_back(List.InDataOrder()[i]);
    auto any = [&others](auto&& Match) { return std::any_of(others.begin(), others.end(), Match); };
    if (Notice[kType] == "3" && any([](const fw::Line& other) { return other[kType] == "3"; }) &&
        sentBack("\rУведомление о праве на уменьшение налога\rна фиксированные авансовые платежи\r"
                 "может быть только одно!\r"_cp))
        return false;
    return !(any([&Notice](const fw::Line& other) { return other == Notice; }) &&
             sentBack("\rТакое уведомление уже записано.\rДублирование не допускается!\r"_cp));
}

void noticeEdit(TCardList& List, int InstanceId, std::optional<std::size_t> Replacing) {
    auto dialog = om::CloneFormCreate<TFormUvedCard>(nullptr, InstanceId);
    const std::optional<std::size_t> shown = Replacing ? Replacing : List.Selected();
    if (shown) noticeShow(*dialog, List.InDataOrder()[*shown]);
    fw::Line notice;
    do {
        if (!dialog->Execute()) return;
        notice = noticeTaken(*dialog);
    } while (!noticeAccepted(List, notice, Replacing));
    if (Replacing)
        List.Replace(*Replacing, std::move(notice));
    else
        List.Append(std::move(notice));
}

}  // namespace

void TFormGardCard::noticeTabCreate() {
    ui::Panel* head = headPanel(TabSheetFNS, "PanelUvedHead", 28);
    auto* title = head->add<ui::Label>("LabelUved");
    title->setCaption("Список уведомлений о праве на вычеты и/или уменьшение налога"_cp);
    title->setAlign(ui::alClient);
    title->setAlignment(ui::taCenter);
    title->setLayout(ui::tlCenter);
    Notices = std::make_unique<TCardList>(listPanel(TabSheetFNS, kNoticeList), noticeLook());
    fw::TOmMaster& m = Notices->Master();
    m.OnAdd = [this](fw::TOmMaster&) { NoticeAdd(); };
    m.OnEdit = [this](fw::TOmMaster&) { NoticeEdit(); };
    m.OnDelete = [this](fw::TOmMaster&) { NoticeDelete(); };
}

void TFormGardCard::NoticeAdd() { noticeEdit(*Notices, InstanceId, std::nullopt); }

void TFormGardCard::NoticeEdit() {
    if (const auto selected = Notices->Selected()) noticeEdit(*Notices, InstanceId, selected);
}

void TFormGardCard::NoticeDelete() {
    const auto selected = Notices->Selected();
    if (!selected) return;
    if (om::MessageYesNo("Внимание!"_cp, "\rУдалить запись?\r"_cp, "Удалить"_cp, "Отменить"_cp) == ui::mrYes)
        Notices->Remove(*selected);
}

}  // namespace rost16a
