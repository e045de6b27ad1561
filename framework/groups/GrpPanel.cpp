/*
 * Builds and drives the membership panel of an item's editor. The constructor lays out a top
 * label, a hidden select line at the bottom, a button column on the right and the list in the
 * remaining space, then wires the buttons, keys and select line to AvailableShow, GroupAdd and
 * GroupRemove. AvailableShow reads the schema's file for groups the list lacks and opens the
 * select line. Leaving that line runs GroupAdd, which raises the group's counter by one through a
 * TOmBCnt batch and adds a row. GroupRemove asks first, then lowers the counter and deletes the
 * row.
 */
#include "GrpPanel.h"

#include "GrpCombo.h"
#include "lists/ColumnPresets.h"
#include "db/OmBCnt.h"
#include "db/OmBase.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace fw {

namespace {

// Raw key codes for Insert and Delete, compared with the key in ListKeyDown.
constexpr ui::Key kInsertKey = 45;
constexpr ui::Key kDeleteKey = 46;

}  // namespace

// ---------------------------------------------------------------------------
// TGrpPanelColLi

void TGrpPanelColLi::GroupsFill() {
    // GroupAdd and the owner rely on this column order: code in column 0, name in column 1.
    ColumnsMake({ColumnIcon(), Sorted(ColumnText("Группа"_cp, 100), ColSort::Cycle), ColumnFiller()});
}

// Clears the text for every key and row. The codes stay in the cells and are read back with
// CellGet.
void TGrpPanelColLi::CellText(int, int, const std::string&, std::string& Text) { Text.clear(); }

void TGrpPanelColLi::ListClick() {
    TOmColLi::ListClick();
    panel_.bitBtnAdd()->setEnabled(true);
    // This matches the guard in GroupRemove, so the button is never enabled for the last
    // membership.
    panel_.bitBtnDel()->setEnabled(rowCount() > 1 && PositionSelected() >= 0);
}

void TGrpPanelColLi::ListKeyDown(ui::Key& Key, ui::ShiftState Shift) {
    TOmColLi::ListKeyDown(Key, Shift);
    // Only a bare key acts. With Shift, Ctrl or Alt held, the base handling is all that happens.
    if (!Shift.none()) return;
    if (Key == kInsertKey) {
        panel_.AvailableShow();
        // Zeroing the key consumes it, so nothing after this handler sees Insert or Delete again.
        Key = 0;
    } else if (Key == kDeleteKey) {
        panel_.GroupRemove();
        Key = 0;
    }
}

// ---------------------------------------------------------------------------
// TGrpPanel

template <class T>
T* TGrpPanel::make(ui::WinControl* parent, const char* suffix) {
    // Each component is owned by the host's owner and named after the host plus a suffix. The
    // destructor still deletes each one explicitly.
    T* c = new T(host_->owner());
    c->setName(host_->name() + suffix);
    c->setParent(parent);
    return c;
}

ui::Panel* TGrpPanel::makePanel(ui::WinControl* parent, const char* suffix) {
    auto* p = make<ui::Panel>(parent, suffix);
    p->setBevelOuter(ui::bvNone);
    p->setBevelInner(ui::bvNone);
    p->setCaption({});
    return p;
}

ui::GlyphButton* TGrpPanel::makeButton(const char* suffix, const std::string& caption, const std::string& hint,
                                       int top) {
    auto* b = make<ui::GlyphButton>(panelButton_, suffix);
    // The button is 100 wide at x 4 in a 108-wide column. With left and right anchors it keeps a
    // 4-pixel margin on both sides as the column resizes.
    b->setBounds(4, top, 100, b->height());
    b->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    b->setCaption(caption);
    b->setHint(hint);
    return b;
}

TGrpPanel::TGrpPanel(ui::WinControl* HostPanel) : NameField("Н"_cp), host_(HostPanel) {
    labelTop_ = make<ui::Label>(host_, "GrpPanelLabelTop");
    labelTop_->setAlign(ui::alTop);
    labelTop_->setCaption("Принадлежит группам:"_cp);

    panelSelect_ = makePanel(host_, "GrpPanelPanelSelect");
    panelSelect_->setHeight(32);
    panelSelect_->setAlign(ui::alBottom);
    panelSelect_->setHint("Группы, доступные для добавления в список"_cp);
    // The line stays hidden and disabled until AvailableShow fills it. GroupAdd uses the
    // visibility to tell whether a pick is pending.
    panelSelect_->hide();
    panelSelect_->setEnabled(false);
    comboSelect_ = make<ui::ComboBox>(panelSelect_, "GrpPanelComboBoxSelect");
    comboSelect_->setStyle(ui::csOwnerDrawFixed);
    comboSelect_->setItemHeight(18);
    comboSelect_->setBounds(4, 4, panelSelect_->width() - 8, 24);
    comboSelect_->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    // Every focus loss calls GroupAdd, which returns at once unless the line is still visible.
    comboSelect_->onExit = [this] { GroupAdd(); };
    // Enter confirms the group: the focus leaves the line, which adds it,
    // and the key goes on to the window's default button. Without the move
    // the window would close before the line ever lost the focus.
    comboSelect_->onKeyDown = [this](ui::Key& Key, ui::ShiftState Shift) {
        if (Key == ui::VK_RETURN && Shift.none() && panelSelect_->visible()) list_->listBox()->setFocus();
    };
    // Draws each line with the list's image list, so the choices carry the same icon as the rows.
    comboSelect_->onDrawItem = [this](ui::Canvas& c, int i, const ui::Rect& r, ui::OwnerDrawState) {
        SelectDrawItem(c, i, r);
    };

    panelButton_ = makePanel(host_, "GrpPanelPanelButton");
    panelButton_->setWidth(108);
    panelButton_->setAlign(ui::alRight);
    bitBtnAdd_ = makeButton("GrpPanelBitBtnAdd", "Добавить"_cp, "Добавить группу в список"_cp, 4);
    bitBtnDel_ = makeButton("GrpPanelBitBtnDel", "Удалить"_cp, "Удалить группу из списка"_cp, 32);
    bitBtnAdd_->onClick = [this] { AvailableShow(); };
    bitBtnDel_->onClick = [this] { GroupRemove(); };

    // This part is created after the top, bottom and right parts, and its client alignment takes
    // the space they leave.
    panelMain_ = makePanel(host_, "GrpPanelPanelMain");
    panelMain_->setAlign(ui::alClient);
    panelMain_->setHint({});

    panelSelect_->setTabOrder(0);
    panelMain_->setTabOrder(1);
    panelButton_->setTabOrder(2);

    // The list needs panelMain_ to exist already, because it is built inside it. GroupsFill
    // creates the columns before the owner adds rows.
    list_ = std::make_unique<TGrpPanelColLi>(panelMain_, *this);
    list_->TotalsHide();
    list_->GroupsFill();
}

TGrpPanel::~TGrpPanel() {
    // The list goes first because it lives inside panelMain_. Children are deleted before their
    // panels: the combo before panelSelect_, the buttons before panelButton_.
    list_.reset();
    for (ui::Control* c : std::initializer_list<ui::Control*>{comboSelect_, bitBtnAdd_, bitBtnDel_, panelSelect_,
                                                              panelButton_, panelMain_, labelTop_})
        delete c;
}

bool TGrpPanel::listed(const std::string& code) const {
    // Both sides are upper-cased, so "ab12" counts as listed when the row holds "AB12". The check
    // walks every row, once per record read in AvailableShow.
    const std::string key = om::upperText(code);
    for (int row = 0; row < list_->rowCount(); ++row)
        if (om::upperText(list_->CellGet(0, row)) == key) return true;
    return false;
}

void TGrpPanel::AvailableShow() {
    comboSelect_->items().clear();
    // Without a schema, or when the file does not open, the list stays empty and the box below
    // appears.
    if (Schema) {
        const std::string g = Schema->CodeField(GroupKind);
        const std::string m = Schema->CodeField(MemberKind);
        om::TOmBase base;
        base.FileNameSet(Schema->FileName());
        if (base.BaseOpen()) {
            std::string memberCode;
            if (base.RecordGo(1))
                while (base.RecordNext()) {
                    // A record whose member code field reads is an item, not a group, and is
                    // skipped. So is a record whose group code and name cannot both be read.
                    if (base.RecordValueRead(m, memberCode) ||
                        !base.RecordReadPart(om::nameList({g, NameField}), true))
                        continue;
                    const std::string code = base.ValueGet(g, "");
                    if (!code.empty() && !listed(code))
                        comboSelect_->items().add("\\" + code + "\\" + base.ValueGet(NameField, ""));
                }
            base.BaseClose();
        }
    }
    if (comboSelect_->items().empty()) {
        // With no schema the word is empty, so the box starts with a bare line.
        const std::string w0 = Schema ? om::StrCapitalize(Schema->ItemWord(MemberKind, 0)) : std::string();
        om::MessageOK("Сообщение"_cp,
                      "\r" + w0 + "\rпринадлежит ко всем имеющимся группам!"_cp + "\rДобавление невозможно!"_cp + "\r",
                      "OK");
        return;
    }
    // The line is enabled and shown before setFocus. Item 0 is selected so that GroupAdd finds a
    // selection.
    panelSelect_->setEnabled(true);
    panelSelect_->show();
    comboSelect_->setItemIndex(0);
    comboSelect_->setFocus();
}

void TGrpPanel::GroupAdd() {
    // Only the focus loss that ends the select line adds: a later one would
    // add the still selected group a second time.
    if (!panelSelect_->visible()) return;
    om::TOmBCnt batch;
    // The line is hidden before the pick is read, so any further call returns at the visibility
    // check.
    panelSelect_->setEnabled(false);
    panelSelect_->hide();
    const int index = comboSelect_->itemIndex();
    if (!Schema || index < 0) return;
    const std::string& line = comboSelect_->items()[index];
    const std::size_t second = line.find('\\', 1);
    // For "\12\Sales", the second separator is at 3, giving code "12" and name "Sales". Without a
    // second separator the whole rest is the code and the name is empty.
    const std::string code = line.substr(1, second == std::string::npos ? std::string::npos : second - 1);
    const std::string name = second == std::string::npos ? std::string() : line.substr(second + 1);
    // The counter change is recorded first and applied only after the row exists.
    batch.Change(Schema->FileName(), Schema->CodeField(GroupKind), code, 0, 1);
    list_->CellAdd(0, code);
    list_->CellAdd(1, name);
    list_->RowAdd();
    batch.Apply();
    list_->RowsSort();
    // This selects the last row of the sorted list.
    list_->RowSelect(list_->rowCount() - 1);
}

void TGrpPanel::GroupRemove() {
    const int position = list_->PositionSelected();
    // Nothing happens with no selection, only one row left, or no schema.
    if (position < 0 || list_->rowCount() <= 1 || !Schema) return;
    // Positions are display order. RowAt maps the position to the stored row whose cells hold the
    // code and name.
    const int row = list_->RowAt(position);
    const std::string w1 = Schema->ItemWord(MemberKind, 1);
    const std::string name = list_->CellGet(1, row, "?");
    // Only the first button, "Да", goes on. "Нет" or closing the box leaves the membership.
    if (om::MessageOKCancel("Внимание!"_cp,
                            "\rУбрать принадлежность "_cp + w1 + "\rк группе"_cp + "\r(" + name + ")?" + "\r",
                            "Да"_cp, "Нет"_cp) != 1)
        return;
    om::TOmBCnt batch;
    batch.Change(Schema->FileName(), Schema->CodeField(GroupKind), list_->CellGet(0, row), 0, -1);
    list_->RowDelete(position);
    batch.Apply();
    list_->RowsSort();
    // Reselecting the same position lands on the row that moved up into it.
    list_->PositionSelect(position);
    // When the delete button is off, the focus goes to the list so it does not stay on a disabled
    // button.
    if (!bitBtnDel_->enabled()) list_->listBox()->setFocus();
}

void TGrpPanel::SelectDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect) {
    // Out-of-range indexes, such as -1 when nothing is selected, get only a cleared rectangle.
    if (Index < 0 || Index >= comboSelect_->items().size()) {
        Canvas.fillRect(Rect);
        return;
    }
    // "\12\Sales" splits into {"12", "Sales"}. The last part, the name, is drawn after icon 2 at
    // the rectangle's left edge.
    const std::vector<std::string> parts = grpLineParts(comboSelect_->items()[Index]);
    grpLineDraw(Canvas, Rect, Rect.left, list_->imageList(), 2, parts.empty() ? std::string() : parts.back());
}

}  // namespace fw
