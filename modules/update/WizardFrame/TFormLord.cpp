/*
 * Builds the wizard window and runs its package list. Construction lays out the bottom buttons,
 * the left panel with the legend, the splitter, the information panel and then the list view,
 * which takes its icons from the images the legend made. The window asks the shared TWizardKind
 * for texts, entries and rules. A row's index is the index of its entry in kind_.Entries(), while
 * sorting changes only the row's displayed position, which RowAt maps back to the row. Ins and
 * Skip only change the state kept in the view; Delete and Reinstall act at once through the kind
 * and reload the list, and "Выполнить" hands every row's state to the kind.
 */
#include "TFormLord.h"

#include "WizardPictures.h"
#include "commands/CommandBar.h"
#include "lists/ListPictures.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "prompt/UserPrompt.h"
#include "rtf/RtfPlain.h"
#include "text/cp1251.h"
#include "update/TextFile.h"

namespace upd {

using om::operator""_cp;

namespace {

constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
// The information fields are spaced by this height, so their panel is 3 × 24 + 8 = 80 pixels high.
constexpr int kRowHeight = 24;

ui::Label* labelAdd(ui::WinControl& Parent, const char* Name, const std::string& Caption, int Left, int Top) {
    auto* label = Parent.add<ui::Label>(Name);
    label->setCaption(Caption);
    label->setBounds(Left, Top, 84, 16);
    return label;
}

// The label's name is "Label" plus the name after its first four characters, so "EditAppName"
// gives "LabelAppName". The edit runs from x 96 to 8 pixels short of the right edge and is
// anchored right, so it widens with the panel.
ui::Edit* fieldAdd(ui::WinControl& Parent, const std::string& Name, const std::string& Caption, int Top) {
    labelAdd(Parent, ("Label" + Name.substr(4)).c_str(), Caption, 8, Top + 3);
    auto* edit = Parent.add<ui::Edit>(Name);
    edit->setBounds(96, Top, Parent.width() - 104, 21);
    edit->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    edit->setReadOnly(true);
    edit->setColor(ui::clBtnFace);
    return edit;
}

// Every button sits at y 8 and is 100 × 25 pixels; only its left edge differs.
ui::GlyphButton* buttonAdd(ui::WinControl& Parent, const char* Name, const std::string& Caption,
                           const std::string& Hint, int Left) {
    auto* button = fw::GlyphButtonAdd(Parent, Name, Caption, {});
    button->setBounds(Left, 8, kButtonWidth, kButtonHeight);
    button->setHint(Hint);
    button->setShowHint(true);
    return button;
}

// The information text of a package, or why there is none.
std::string infoText(const std::string& File) {
    if (!os::fileExists(File)) return "Нет файла информации."_cp;
    std::string rtf;
    if (!TextFileRead(File, rtf)) return "Нет доступа к файлу информации.\r\nВозможно файл открыт в другой программе."_cp;
    // The memo shows plain text, so the RTF markup is turned into plain text first.
    return om::RtfPlainText(rtf);
}

}  // namespace

// The order matters. The bottom panel is aligned first so that the left panel, the splitter and
// the info panel fill the space above it. The splitter's left is set to the panel's width to put
// it on the panel's right side. viewMake comes last because it looks up the images that
// leftPanelMake and legendMake created.
TFormLord::TFormLord(ui::Component* Owner, TWizardKind& Kind) : om::TOmFormMain(Owner), kind_(Kind) {
    setCaption(Kind.Texts().Caption);
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setConstraints({.minWidth = 600, .minHeight = 400});
    setBounds(left(), top(), 640, 480);
    bottomPanelMake();
    leftPanelMake();
    Splitter1 = add<ui::Splitter>("Splitter1");
    Splitter1->setAlign(ui::alLeft);
    Splitter1->setWidth(2);
    Splitter1->setLeft(PanelLeft->width());
    Splitter1->setMinSize(240);
    infoPanelMake();
    viewMake();
    onActivate = [this] { FormActivate(); };
    // The kind reports status text through the status bar; the destructor unhooks this before the
    // form goes away.
    Kind.Status = [this](const std::string& Text) { StatusBarOm->setSimpleText(Text); };
}

TFormLord::~TFormLord() {
    // Unhooked first, so the kind can no longer call into a form that is being destroyed.
    kind_.Status = nullptr;
    // A shown window would pass the list's focus on while the list goes.
    hide();
    view_.reset();
}

void TFormLord::bottomPanelMake() {
    PanelBottom = add<ui::Panel>("PanelBottom");
    PanelBottom->setAlign(ui::alBottom);
    PanelBottom->setHeight(41);
    PanelBottom->setBevelOuter(ui::bvNone);
    const WizardTexts& texts = kind_.Texts();
    // The caption and hint are left empty here; insLookSet fills them for each row's state.
    BitBtnIns = buttonAdd(*PanelBottom, "BitBtnIns", {}, {}, 8);
    // Buttons step 104 pixels from x 8: Ins at 8, Skip at 112, Del at 216, and Re, when present,
    // at 320.
    BitBtnSkip = buttonAdd(*PanelBottom, "BitBtnSkip", "Отклонить"_cp, texts.SkipHint, 8 + (kButtonWidth + 4));
    BitBtnSkip->setGlyph(WizardPictureGet(WizardPicture::CardCancel));
    BitBtnDel = buttonAdd(*PanelBottom, "BitBtnDel", "Удалить"_cp, texts.DelHint, 8 + 2 * (kButtonWidth + 4));
    BitBtnDel->setGlyph(fw::CommandPictureGet(fw::CommandPicture::Delete));
    // Stays null when the kind has no reinstall, and every later use checks it for null.
    BitBtnRe = nullptr;
    if (texts.Reinstall) {
        BitBtnRe = buttonAdd(*PanelBottom, "BitBtnRe", {}, "Подготовить обновление к повторной установке"_cp,
                             8 + 3 * (kButtonWidth + 4));
        // Narrowed to 25 pixels, a square button that shows only its icon.
        BitBtnRe->setWidth(kButtonHeight);
        BitBtnRe->setGlyph(WizardPictureGet(WizardPicture::CardOK));
        BitBtnRe->hide();
        BitBtnRe->setEnabled(false);
        BitBtnRe->onClick = [this] { BitBtnReClick(); };
    }
    // OK and Cancel are placed from the right edge, at width − 216 and width − 108, and are
    // anchored right so they follow resizing.
    const int right = PanelBottom->width();
    BitBtnOK = buttonAdd(*PanelBottom, "BitBtnOK", "Выполнить"_cp, "Выполнить"_cp, right - 2 * (kButtonWidth + 8));
    BitBtnOK->setGlyph(fw::CommandPictureGet(fw::CommandPicture::Choose));
    BitBtnOK->setDefault(true);
    BitBtnCancel = buttonAdd(*PanelBottom, "BitBtnCancel", "Выход"_cp, "Завершить"_cp, right - (kButtonWidth + 8));
    BitBtnCancel->setGlyph(fw::CommandPictureGet(fw::CommandPicture::Cancel));
    BitBtnCancel->setCancel(true);
    // Cancel closes the modal form through its modal result, without a click handler.
    BitBtnCancel->setModalResult(ui::mrCancel);
    for (ui::GlyphButton* b : {BitBtnOK, BitBtnCancel}) b->setAnchors(ui::akTop | ui::akRight);
    BitBtnIns->onClick = [this] { BitBtnInsClick(); };
    BitBtnSkip->onClick = [this] { BitBtnSkipClick(); };
    BitBtnDel->onClick = [this] { BitBtnDelClick(); };
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
}

void TFormLord::leftPanelMake() {
    PanelLeft = add<ui::Panel>("PanelLeft");
    PanelLeft->setAlign(ui::alLeft);
    PanelLeft->setWidth(300);
    PanelLeft->setBevelOuter(ui::bvNone);
    PanelButton = PanelLeft->add<ui::Panel>("PanelButton");
    PanelButton->setAlign(ui::alBottom);
    PanelButton->setHeight(108);
    PanelButton->setBevelOuter(ui::bvLowered);
    PanelFiles = PanelLeft->add<ui::Panel>("PanelFiles");
    PanelFiles->setAlign(ui::alClient);
    PanelFiles->setBevelOuter(ui::bvNone);
    // viewMake finds these two images by name and puts them first in the list's picture chain.
    fw::ListImageMake(*PanelFiles, "Image09", fw::ListPicture::SortUp);
    fw::ListImageMake(*PanelFiles, "Image90", fw::ListPicture::SortDown);
    legendMake();
}

void TFormLord::legendMake() {
    const WizardTexts& texts = kind_.Texts();
    struct Legend {
        WizardPicture Picture;
        std::string Text;
        int Column, Line;
    };
    const Legend legend[] = {
        {WizardPicture::Cur, "Не завершено"_cp, 0, 0},      {WizardPicture::Cancel, "Отклонено"_cp, 0, 1},
        {WizardPicture::OK, texts.LegendDone, 0, 2},         {WizardPicture::Deleted, "Удалено (устарело)"_cp, 0, 3},
        {WizardPicture::Card, "Отложить"_cp, 1, 0},          {WizardPicture::CardCancel, "Отклонить"_cp, 1, 1},
        {WizardPicture::CardOK, texts.LegendToDo, 1, 2},
    };
    for (const Legend& item : legend) {
        // viewMake later finds each legend image by this same name; the label's name drops the
        // first five characters of it.
        const std::string name(kWizardImageNames[static_cast<int>(item.Picture)]);
        // The legend is a grid with columns at x 8 and 158 and lines at y 6, 25, 44 and 63.
        const int x = 8 + item.Column * 150;
        const int y = 6 + item.Line * 19;
        auto* image = PanelButton->add<ui::Image>(name);
        image->setPicture(WizardPictureGet(item.Picture));
        image->setTransparent(true);
        image->setBounds(x, y, 16, 16);
        labelAdd(*PanelButton, ("Label" + name.substr(5)).c_str(), item.Text, x + 22, y + 1)->setWidth(120);
    }
    CheckBoxAll = PanelButton->add<ui::CheckBox>("CheckBoxAll");
    CheckBoxAll->setCaption("Показать все обновления"_cp);
    // Placed at y 84, below the fourth legend line.
    CheckBoxAll->setBounds(8, 84, 280, 18);
    CheckBoxAll->onClick = [this] { CheckBoxAllClick(); };
}

void TFormLord::infoPanelMake() {
    PanelInfo = add<ui::Panel>("PanelInfo");
    PanelInfo->setAlign(ui::alClient);
    PanelInfo->setBevelOuter(ui::bvNone);
    auto* fields = PanelInfo->add<ui::Panel>("PanelFields");
    fields->setAlign(ui::alTop);
    // The three fields sit at y 4, 28 and 52.
    fields->setHeight(3 * kRowHeight + 8);
    fields->setBevelOuter(ui::bvNone);
    const WizardTexts& texts = kind_.Texts();
    EditAppName = fieldAdd(*fields, "EditAppName", "Приложение"_cp, 4);
    EditStatus = fieldAdd(*fields, "EditStatus", "Статус"_cp, 4 + kRowHeight);
    // The third field's name and caption come from the kind's texts.
    EditThird = fieldAdd(*fields, texts.ThirdEdit, texts.ThirdLabel, 4 + 2 * kRowHeight);
    RichEditInfo = PanelInfo->add<ui::Memo>("RichEditInfo");
    RichEditInfo->setAlign(ui::alClient);
    RichEditInfo->setReadOnly(true);
    RichEditInfo->setScrollBars(ui::ssBoth);
    RichEditInfo->setWordWrap(false);
}

void TFormLord::viewMake() {
    view_ = std::make_unique<TWizardView>(PanelFiles, kind_.Texts().LevelColumn);
    om::TOmImageItem* chain = nullptr;
    std::vector<const ui::Bitmap*> pictures;
    for (const char* name : {"Image09", "Image90"})
        pictures.push_back(&static_cast<ui::Image*>(findComponent(name))->picture());
    for (std::string_view name : kWizardImageNames)
        pictures.push_back(&static_cast<ui::Image*>(findComponent(std::string(name)))->picture());
    // ItemNew puts each picture in front of the chain, so walking the pictures backwards leaves
    // Image09 first and the wizard images after Image90 in kWizardImageNames order.
    for (auto p = pictures.rbegin(); p != pictures.rend(); ++p)
        chain = om::TOmImageList::ItemNew(0, *p, false, ui::clOlive, chain);
    // The chain is attached after the list's own head item.
    view_->imageList().Head().Next = chain;
    view_->OnRowClick = [this](fw::TOmColLi&, int Row) { RowShow(Row); };
    view_->OnIns = [this] { BitBtnInsClick(); };
    view_->OnSkip = [this] { BitBtnSkipClick(); };
    view_->listBox()->setFocus();
}

// Cells are added in kind_.Entries() order, so row i is entry i even after RowsSort reorders the
// positions. LetMessagesRun lets the window handle its messages between rows, and the first
// position is selected at the end.
void TFormLord::PackagesLoad() {
    view_->RowsClear();
    kind_.Load(CheckBoxAll->checked());
    const bool level = kind_.Texts().LevelColumn;
    for (const WizardEntry& entry : kind_.Entries()) {
        view_->CellAdd(TWizardView::State, PackageStateColumn(entry.State));
        view_->CellAdd(TWizardView::Pkg, entry.Pkg);
        if (level) view_->CellAdd(view_->LevelColumn(), std::to_string(entry.Level));
        view_->CellAdd(view_->DateColumn(), entry.Date);
        view_->CellAdd(view_->TitleColumn(), entry.Title);
        view_->RowAdd();
        om::LetMessagesRun();
    }
    view_->RowsSort();
    view_->PositionSelect(0);
}

const WizardEntry* TFormLord::selectedEntry() const {
    const int row = view_->RowSelected();
    // A row below 0 means nothing is selected and gives null.
    return row < 0 ? nullptr : &kind_.Entries()[static_cast<std::size_t>(row)];
}

// The fields and the memo are cleared first, so nothing from the previous row remains. A negative
// row hides and disables every row button, skipping a null Re.
void TFormLord::RowShow(int Row) {
    BitBtnOK->setEnabled(view_->rowCount() > 0);
    for (ui::Edit* edit : {EditAppName, EditStatus, EditThird}) edit->setText({});
    EditThird->setColor(ui::clBtnFace);
    RichEditInfo->setText({});
    if (Row < 0) {
        for (ui::GlyphButton* b : {BitBtnIns, BitBtnSkip, BitBtnDel, BitBtnRe}) {
            if (!b) continue;
            b->hide();
            b->setEnabled(false);
        }
        return;
    }
    const WizardEntry& entry = kind_.Entries()[static_cast<std::size_t>(Row)];
    // The state comes from the view, not from the entry, because the view holds the row's pending
    // choice.
    const PackageState state = view_->StateOf(Row);
    EditAppName->setText(entry.AppName);
    EditThird->setText(kind_.ThirdText(static_cast<std::size_t>(Row)));
    if (kind_.ThirdMarked(entry)) EditThird->setColor(ui::clYellow);
    infoShow(entry);
    EditStatus->setText(kind_.StatusText(state));
    insLookSet(Row);
    BitBtnSkip->show();
    BitBtnSkip->setEnabled(kind_.SkipEnabled(state, entry.Level));
    BitBtnDel->show();
    BitBtnDel->setEnabled(DeleteEnabled(state));
    if (BitBtnRe) {
        // Re is shown and enabled only for a Done package.
        BitBtnRe->setVisible(state == PackageState::Done);
        BitBtnRe->setEnabled(state == PackageState::Done);
    }
}

void TFormLord::infoShow(const WizardEntry& Entry) {
    std::string text = infoText(kind_.InfoFile(Entry));
    RichEditInfo->setText(std::move(text));
}

void TFormLord::insLookSet(int Row) {
    const InsLook look = kind_.InsLookOf(view_->StateOf(Row), kind_.Entries()[static_cast<std::size_t>(Row)].Level);
    BitBtnIns->setCaption(look.Caption);
    BitBtnIns->setHint(look.Hint);
    // If no image has the look's name, the button keeps its previous glyph.
    if (auto* image = dynamic_cast<ui::Image*>(findComponent(look.Image))) BitBtnIns->setGlyph(image->picture());
    BitBtnIns->show();
    BitBtnIns->setEnabled(true);
}

// The position is the displayed place in the list and RowAt maps it to the row, which is also the
// entry index. The rule gets the row's current state and its entry's level. Sorting may move the
// row, so the top index is restored to keep the list from scrolling, and the selection moves to
// the next displayed position, which may now hold a different row.
void TFormLord::choiceApply(PackageState (TWizardKind::*Rule)(PackageState, int) const) {
    const int position = view_->PositionSelected();
    const int row = view_->RowAt(position);
    if (row < 0) return;
    const int level = kind_.Entries()[static_cast<std::size_t>(row)].Level;
    view_->StateSet(row, (kind_.*Rule)(view_->StateOf(row), level));
    const int top = view_->listBox()->topIndex();
    view_->RowsSort();
    view_->listBox()->setTopIndex(top);
    view_->PositionSelect(position + 1);
}

void TFormLord::BitBtnInsClick() { choiceApply(&TWizardKind::InsToggled); }

void TFormLord::BitBtnSkipClick() {
    const int position = view_->PositionSelected();
    // When Skip is disabled, the call only moves the selection forward; this case can still be
    // reached through the view's OnSkip.
    if (BitBtnSkip->enabled()) choiceApply(&TWizardKind::SkipApplied);
    else view_->PositionSelect(position + 1);
}

// A negative position is clamped to 0, so −1 selects the first position.
void TFormLord::positionKeep(int Position) { view_->PositionSelect(std::max(0, Position)); }

void TFormLord::BitBtnDelClick() {
    const WizardEntry* entry = selectedEntry();
    if (!BitBtnDel->enabled() || !entry) return;
    const int position = view_->PositionSelected();
    // The pending state shown in the view, not the stored one, chooses the wording of the
    // question.
    const PackageState state = view_->StateOf(view_->RowAt(position));
    // Three conditions must hold: the kind must allow the delete, and both confirmations must be
    // answered OK. Cancelling either box leaves the package alone.
    if (kind_.DeleteAllowed(*entry) &&
        om::MessageOKCancelTextLast("Внимание"_cp, "Удалить"_cp, "Отменить"_cp,
                                    kind_.DeleteQuestion(*entry, state)) == ui::mrOk &&
        om::MessageOKCancelTextLast("Внимание"_cp, "Да / Удалить"_cp, "Отменить"_cp,
                                    "\rСейчас обновление будет удалено. Согласны?\r"_cp) == ui::mrOk) {
        kind_.Delete(*entry);
        PackagesLoad();
    }
    // Whether or not anything was deleted, the selection returns to the same position.
    positionKeep(position);
}

void TFormLord::BitBtnReClick() {
    const WizardEntry* entry = selectedEntry();
    if (!BitBtnRe || !BitBtnRe->enabled() || !entry) return;
    const int position = view_->PositionSelected();
    // If the reinstall fails, the list is not reloaded and the selection stays where it was.
    if (!kind_.Reinstall(*entry)) {
        positionKeep(position);
        return;
    }
    PackagesLoad();
    // After a successful reinstall, the selection moves on to the next position.
    positionKeep(position + 1);
}

void TFormLord::CheckBoxAllClick() {
    // The kind is told of the choice first, so the reload lists the right set of packages.
    kind_.ShowAllChosen(CheckBoxAll->checked());
    PackagesLoad();
}

// Disables everything during Execute so no row or choice can change meanwhile; a null Re is
// skipped.
void TFormLord::ControlsLock() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{view_->listBox(), BitBtnOK, BitBtnCancel, PanelLeft,
                                                              PanelInfo, BitBtnIns, BitBtnSkip, BitBtnDel, BitBtnRe})
        if (c) c->setEnabled(false);
}

// Skip, Del and Re are not re-enabled here; RowShow sets them for each row.
void TFormLord::ControlsUnlock() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{BitBtnIns, PanelLeft, PanelInfo, BitBtnCancel})
        c->setEnabled(true);
    BitBtnOK->setEnabled(view_->rowCount() > 0);
    view_->listBox()->setEnabled(true);
}

void TFormLord::BitBtnOKClick() {
    ui::WinControl* focused = activeControl();
    ControlsLock();
    std::vector<WizardChoice> choices;
    // Choices are collected in displayed order, each one pairing the entry index (the row) with
    // its pending state.
    for (int p = 0; p < view_->rowCount(); ++p) {
        const int row = view_->RowAt(p);
        choices.push_back({static_cast<std::size_t>(row), view_->StateOf(row)});
    }
    // A true answer closes the window; a false one unlocks the controls and reloads the list.
    if (kind_.Execute(choices)) {
        setModalResult(ui::mrCancel);
        return;
    }
    ControlsUnlock();
    PackagesLoad();
    // The focus goes back to the remembered control only if it can still take it after the reload.
    if (focused && focused->enabled() && focused->visible()) focused->setFocus();
}

void TFormLord::FormActivate() {
    // Selecting the current position again refreshes the row on activation; this is skipped while
    // the list is locked.
    if (view_->listBox()->enabled()) view_->PositionSelect(view_->PositionSelected());
}

void WizardShow(TWizardKind& Kind, int InstanceId) {
    // The form lives on the stack and is destroyed when showModal returns.
    TFormLord form(nullptr, Kind);
    om::applyOmFont(form);
    form.InstanceId = InstanceId;
    form.PackagesLoad();
    form.View().PositionSelect(0);
    form.View().listBox()->setFocus();
    form.showModal();
}

}  // namespace upd
