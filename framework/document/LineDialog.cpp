#include "LineDialog.h"

#include "FieldBinding.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr int kRowHeight = 28;
constexpr int kLabelWidth = 180;
constexpr int kEditWidth = 280;

BindKind bindKindOf(LineCell cell) {
    switch (cell) {
        case LineCell::Date:
            return BindKind::Date;
        case LineCell::Number:
            return BindKind::Number;
        case LineCell::Money:
            return BindKind::Money;
        default:
            return BindKind::Text;
    }
}

FieldBinding bindingOf(const LineColumn& column, std::size_t index) {
    return {bindKindOf(column.Kind), column.Code, TFormLine::EditName(index)};
}

}  // namespace

std::string TFormLine::EditName(std::size_t Index) { return "EditColumn" + std::to_string(Index + 1); }

TFormLine::TFormLine(const LineTable& Table, const TDllRost16a* CardIndex)
    : om::TOmFormMain(nullptr), table_(Table), cardIndex_(CardIndex), kept_(Table.Columns.size()) {
    setName("FormLine");
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    int top = 8;
    const bool listDocument = std::any_of(Table.Columns.begin(), Table.Columns.end(),
                                          [](const LineColumn& c) { return c.Kind == LineCell::CardRef; });
    if (listDocument) {
        BitBtnCard = add<ui::Button>("BitBtnCard");
        BitBtnCard->setBounds(8, top, kLabelWidth, 25);
        BitBtnCard->setCaption("&Работник"_cp);
        BitBtnCard->setHint("Выбор из картотеки отдела кадров"_cp);
        BitBtnCard->onClick = [this] { cardPick(); };
        top += kRowHeight + 4;
    }
    for (std::size_t i = 0; i < Table.Columns.size(); ++i) {
        const LineColumn& column = Table.Columns[i];
        if (column.Kind == LineCell::CardRef) continue;
        const std::string stem = "Column" + std::to_string(i + 1);
        auto* label = add<ui::Label>("Label" + stem);
        label->setBounds(8, top + 3, kLabelWidth, 16);
        label->setCaption(column.Look.Caption);
        auto* edit = add<ui::Edit>(EditName(i));
        edit->setBounds(8 + kLabelWidth + 4, top, kEditWidth / 2, 21);
        if (column.Kind != LineCell::Date) edit->setWidth(kEditWidth);
        label->setFocusControl(edit);
        if (column.Kind == LineCell::Date) {
            auto* weekday = add<ui::Label>(WeekdayLabelOf(edit->name()));
            weekday->setBounds(edit->left() + edit->width() + 8, top + 3, kEditWidth / 2, 16);
            weekday->setCaption("___");
        }
        BindingAttach(bindingOf(column, i), *edit, *this);
        top += kRowHeight;
    }
    setClientSize(8 + kLabelWidth + 4 + kEditWidth + 8, top + 45);
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, clientHeight() - 37, clientWidth(), 37);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setHint("Кнопки завершения"_cp);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(PanelDown->clientWidth() - 256, 6, 120, 25);
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setHint("Завершить и сохранить все изменения"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->setModalResult(ui::mrOk);
    BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(PanelDown->clientWidth() - 128, 6, 120, 25);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
}

ui::Edit* TFormLine::editOf(std::size_t index) const { return dynamic_cast<ui::Edit*>(findComponent(EditName(index))); }

void TFormLine::LineSet(const Line& Value) {
    for (std::size_t i = 0; i < table_.Columns.size(); ++i) {
        const std::string stored = i < Value.size() ? Value[i] : std::string();
        kept_[i] = stored;
        if (ui::Edit* edit = editOf(i)) BindingShow(bindingOf(table_.Columns[i], i), *edit, stored);
    }
}

Line TFormLine::LineGet() const {
    Line line = kept_;
    for (std::size_t i = 0; i < table_.Columns.size(); ++i)
        if (const ui::Edit* edit = editOf(i)) line[i] = BindingStored(bindingOf(table_.Columns[i], i), *edit);
    return line;
}

void TFormLine::cardPick() {
    for (std::size_t i = 0; i < table_.Columns.size(); ++i) {
        if (table_.Columns[i].Kind != LineCell::CardRef) continue;
        std::string G = kept_[i];
        if (!CardChoose(cardIndex_, G)) return;
        kept_[i] = G;
        for (std::size_t j = 0; j < table_.Columns.size(); ++j) {
            const std::optional<CardDatum> datum = table_.Columns[j].FromCard;
            if (!datum) continue;
            const std::string value = CardDatumOf(*cardIndex_, G, *datum);
            if (ui::Edit* edit = editOf(j))
                edit->setText(value);
            else
                kept_[j] = value;
        }
        return;
    }
}

}  // namespace fw
