/*
 * Implements the bulk-setter dialog shared by the four setters. Its controls are laid out from a
 * BulkMember, and its check-list is read on the first activation. The user defines a period, marks
 * cards and presses "Выполнить"; each marked code then goes through the card job with a hidden
 * card editor. The job calls back OnEditorExecuteAuto, where PeriodAppend adds the period to the
 * editor's list. Service periods first pass the save-time overlap test, while the sisters use
 * BulkPlanMake when prevention is on. running_ locks the controls for the run, and the Restore
 * guard undoes this however the run ends.
 */
#include "FormBulkSet.h"

#include "BulkRules.h"
#include "Rost16a/CardName.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/window/StopPanel.h"
#include "db/OmBCnt.h"
#include "lists/ListPictures.h"
#include "lists/RowMarks.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/pacer.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Every button of the dialog takes this width and height.
constexpr int kBulkButtonWidth = 130, kButtonHeight = 27;
// Where a sister's line keeps the code.
constexpr std::size_t kCodeValue = 2;

// The mark icon of the check-list.
constexpr std::string_view kSelectMap[] = {
    "................", "................", "..............e.", ".............ee.",
    "............eee.", "...........eee..", "..e.......eee...", "..ee.....eee....",
    "..eee...eee.....", "...eee.eee......", "....eeeee.......", ".....eee........",
    "......e.........", "................", "................", "................",
};

// Reads the card number from the hidden editor's EditNumber field, trimmed, for the log lines.
std::string cardNumber(const TFormGardCard& Editor) { return om::StrTrim(Editor.Data.Editor.Value("EditNumber")); }

// The lines of a list in the order the hidden editor shows them: the list
// lines are kept in, and the order the rules count the periods in.
std::vector<BulkRow> rowsOf(const std::vector<fw::Line>& Lines, bool Coded) {
    // Without Coded the code stays empty; the service setter never reads it.
    std::vector<BulkRow> rows;
    for (const fw::Line& line : Lines)
        rows.push_back({om::StrTrim(line[kPeriodStart]), om::StrTrim(line[kPeriodEnd]),
                        Coded ? om::StrTrim(line[kCodeValue]) : std::string()});
    return rows;
}

// For example, code "01" with start 20160101 and an open end gives "\"01\" (01.01.2016 - )".
std::string quotedPeriod(const BulkRow& Row) {
    return "\"" + Row.Code + "\" (" + BulkDateShow(Row.Start) + " - " + BulkDateShow(Row.End) + ")";
}

}  // namespace

// A text that is not a valid date is shown exactly as it is stored.
std::string BulkDate(const std::string& Date) { return om::YMDToDMY(Date, Date); }

TFormBulkSet::TFormBulkSet(ui::Component* Owner, const BulkMember& Member) : om::TOmFormMain(Owner), member_(Member) {
    setName(member_.FormName);
    setCaption(member_.Caption);
    setPosition(ui::poScreenCenter);
    setClientSize(640, 440);
    setConstraints({640, 400, 0, 0});
    // Holds one empty value per field until a period is defined, so the start, end and code
    // indexes always exist.
    Period.assign(member_.Fields.size(), "");
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBounds(0, 0, clientWidth(), 37);
    BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(clientWidth() - kBulkButtonWidth - 8, 5, kBulkButtonWidth, kButtonHeight);
    BitBtnCancel->setCaption("Выход"_cp);
    BitBtnCancel->setHint(member_.CancelHint);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    progressCreate();
    topCreate();
    filterCreate();
    buttonsCreate();
    PanelView = add<ui::Panel>("PanelView");
    PanelView->setAlign(ui::alClient);
    // The view is created after the panels and before imagesCreate, which fills the view's image
    // list.
    view_ = std::make_unique<TBulkView>(PanelView, member_);
    imagesCreate();
    // A click or Enter on a row refreshes the buttons for that row; leaving the list refreshes
    // them with -1, meaning no row.
    auto refresh = [this](fw::TOmBVisIt&, int Row, int, const std::string&) { ButtonsRefresh(Row); };
    view_->OnItemClick = view_->OnItemEnter = refresh;
    view_->OnItemExit = [this](fw::TOmBVisIt&, int, int, const std::string&) { ButtonsRefresh(-1); };
    fw::MarkKeysWire(*this, *view_, {BitBtnSelect, BitBtnSelectAll, BitBtnDeselectAll});
    onActivate = [this] { FormActivate(); };
    onClose = [this](ui::CloseAction&) { FormClose(); };
    // Keeps the prevention box disabled and unchecked until a period is defined.
    DefinedSet(false);
    ButtonsRefresh(-1);
}

TFormBulkSet::~TFormBulkSet() {
    DefinedSet(false);
    view_.reset();
}

void TFormBulkSet::topCreate() {
    PanelTop = add<ui::Panel>("PanelTop");
    PanelTop->setAlign(ui::alTop);
    PanelTop->setBounds(0, 0, clientWidth(), 96);
    BitBtnPeriod = PanelTop->add<ui::GlyphButton>(member_.ButtonName);
    BitBtnPeriod->setBounds(8, 8, kBulkButtonWidth, kButtonHeight);
    BitBtnPeriod->setCaption(member_.ButtonCaption);
    BitBtnPeriod->setHint(member_.ButtonHint);
    BitBtnPeriod->onClick = [this] { PeriodButtonClick(); };
    MemoPeriod = PanelTop->add<ui::Memo>(member_.MemoName);
    MemoPeriod->setBounds(kBulkButtonWidth + 16, 8, clientWidth() - kBulkButtonWidth - 24, 80);
    MemoPeriod->setReadOnly(true);
    MemoPeriod->setText(member_.Undefined);
    CheckBoxYear = PanelTop->add<ui::CheckBox>("CheckBoxYear");
    CheckBoxYear->setBounds(8, 42, kBulkButtonWidth, 20);
    CheckBoxYear->setCaption("Учитывать год"_cp);
    CheckBoxYear->setChecked(true);
    CheckBoxYear->onClick = [this] { CheckBoxYearClick(); };
    // Only the sisters get the prevention box. For the other setters CheckBoxIntellect stays
    // unset, and DefinedSet and PreventSet test it before use.
    if (!member_.Sister) return;
    CheckBoxIntellect = PanelTop->add<ui::CheckBox>("CheckBoxIntellect");
    CheckBoxIntellect->setBounds(8, 64, kBulkButtonWidth, 28);
    CheckBoxIntellect->setCaption("Закрывать открытые периоды для предотвращения пересечений"_cp);
    CheckBoxIntellect->onClick = [this] { CheckBoxIntellectClick(); };
}

void TFormBulkSet::filterCreate() {
    GroupBoxFilter = add<ui::GroupBox>("GroupBoxFilter");
    GroupBoxFilter->setAlign(ui::alTop);
    GroupBoxFilter->setBounds(0, 96, clientWidth(), 46);
    // At a client width of 640 each third is (640-16)/3 = 208, so the buttons start at 8, 216 and
    // 424 and are 204 wide.
    const int width = (clientWidth() - 16) / 3;
    for (int i = 0; i < 3; ++i) {
        RadioButtonFilter[i] = GroupBoxFilter->add<ui::RadioButton>(member_.RadioNames[i]);
        RadioButtonFilter[i]->setBounds(8 + i * width, 18, width - 4, 20);
        RadioButtonFilter[i]->setCaption(member_.RadioCaptions[i]);
    }
    // The first filter is checked, so the first reload lists the cards without a period of the
    // kind.
    RadioButtonFilter[0]->setChecked(true);
    for (ui::RadioButton* radio : RadioButtonFilter) radio->onClick = [this] { RadioButtonFilterClick(); };
}

void TFormBulkSet::buttonsCreate() {
    PanelButtons = add<ui::Panel>("PanelButtons");
    PanelButtons->setAlign(ui::alRight);
    PanelButtons->setBounds(0, 0, kBulkButtonWidth + 16, 200);
    int bottom = 0;
    // The mark buttons report their lowest edge in bottom, and the OK button is placed 24 below
    // it.
    const fw::TMarkButtons marks = fw::MarkButtonsCreate(*PanelButtons, kBulkButtonWidth, kButtonHeight, "Отметить"_cp, bottom);
    BitBtnSelect = marks.Select;
    BitBtnSelectAll = marks.SelectAll;
    BitBtnDeselectAll = marks.DeselectAll;
    BitBtnSelect->onClick = [this] { BitBtnSelectClick(); };
    BitBtnSelectAll->onClick = [this] { BitBtnSelectAllClick(); };
    BitBtnDeselectAll->onClick = [this] { BitBtnDeselectAllClick(); };
    BitBtnOK = PanelButtons->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(8, bottom + 24, kBulkButtonWidth, kButtonHeight);
    BitBtnOK->setCaption("Выполнить"_cp);
    BitBtnOK->setHint(member_.OKHint);
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
}

void TFormBulkSet::progressCreate() {
    const TStopPanel progress = StopPanelCreate(*this, kBulkButtonWidth, kButtonHeight);
    PanelProgress = progress.Panel;
    Gauge1 = progress.Gauge;
    Gauge1->setForeColor(ui::clBlue);
    BitBtnStop = progress.Stop;
    BitBtnStop->setHint("Остановить выполнение операции"_cp);
    BitBtnStop->onClick = [this] { BitBtnStopClick(); };
}

// Icons 0 to 5 of the check-list: the sort arrows, a card, a card being
// edited, a busy card, the mark.
void TFormBulkSet::imagesCreate() {
    const fw::TListImages images = fw::ListImagesMake(*PanelView);
    Image09 = images.Image09;
    Image90 = images.Image90;
    ImageCard = images.ImageNormal;
    ImageCardEdit = images.ImageEdit;
    ImageCardBusy = images.ImageBusy;
    ImageSelect = PanelView->add<ui::Image>("ImageSelect");
    ImageSelect->setPicture(fw::PixelMapPicture(kSelectMap));
    ImageSelect->setTransparent(true);
    ImageSelect->hide();
    // The view's image list is emptied and refilled with the six pictures as a chain hung after
    // its head item.
    om::TOmImageList& list = view_->imageList();
    list.Clear();
    om::TOmImageItem* chain = nullptr;
    for (ui::Image* image : {ImageSelect, ImageCardBusy, ImageCardEdit, ImageCard, Image90, Image09})
        chain = om::TOmImageList::ItemNew(0, &image->picture(), false, ui::clOlive, chain);
    list.Head().Next = chain;
}

// ---------------------------------------------------------------------------
// The list

// Read on the first showing only: the dialog is activated again whenever a
// box or the period dialog closes, and the marks made meanwhile must stay.
void TFormBulkSet::FormActivate() {
    if (loaded_) return;
    loaded_ = true;
    view_->ColumnsDefine();
    // Columns must exist before the rows are read.
    reload();
    view_->TimerResume();
}

void TFormBulkSet::FormClose() {
    if (loaded_) view_->TimerPause();
}

void TFormBulkSet::reload() {
    // The filter mode is the index of the checked radio button: 0, 1 or 2.
    for (int i = 0; i < 3; ++i)
        if (RadioButtonFilter[i]->checked()) view_->FilterMode = i;
    {
        // The reload and the move to the first position happen inside one update bracket.
        fw::TOmColLi::UpdateBracket bracket(*view_);
        view_->Reload(false, false, false, false);
        view_->PositionSelect(0);
    }
    ButtonsRefresh(view_->RowSelected());
}

void TFormBulkSet::RadioButtonFilterClick() {
    // Ignored before the first load and during a run, when the list must not be reread.
    if (loaded_ && !running_) reload();
}

void TFormBulkSet::CheckBoxYearClick() {
    view_->YearOn = CheckBoxYear->checked();
    // Only the caption shows the year; YearOn changes which periods RowFill counts.
    GroupBoxFilter->setCaption(view_->YearOn ? " &2. В списке показывать только карточки, отвечающие условиям (для "_cp +
                                                   view_->YearText + " года): "_cp
                                             : " &2. В списке показывать только карточки, отвечающие условиям: "_cp);
    if (loaded_ && !running_) reload();
}

void TFormBulkSet::ButtonsRefresh(int Row) {
    const bool e = enabled() && !running_;
    const int marked = view_->MarkedCount(), rows = view_->rowCount();
    BitBtnCancel->setEnabled(e);
    BitBtnPeriod->setEnabled(e);
    GroupBoxFilter->setEnabled(e);
    CheckBoxYear->setEnabled(e);
    // With no row, the caption reads as for unmarking, but the button is disabled in that case
    // anyway.
    const bool unmark = Row == -1 || view_->Marked(Row);
    BitBtnSelect->setCaption(unmark ? "Снять отметку"_cp : "Отметить"_cp);
    BitBtnSelect->setHint(BitBtnSelect->caption());
    BitBtnSelect->setEnabled(e && Row != -1);
    // With 10 rows and all 10 marked, "select all" is disabled; OK below needs at least one mark.
    BitBtnSelectAll->setEnabled(e && marked != rows);
    BitBtnDeselectAll->setEnabled(e && marked != 0);
    BitBtnOK->setEnabled(e && marked != 0);
}

void TFormBulkSet::BitBtnSelectClick() {
    if (running_) return;
    // RowMarkToggle returns a negative value when no row follows; otherwise the buttons are
    // refreshed for the row it moved to.
    const int next = fw::RowMarkToggle(*view_, TBulkView::kMarkColumn);
    if (next >= 0) ButtonsRefresh(view_->RowAt(next));
}

void TFormBulkSet::MarksSet(const std::string& Value) {
    if (running_) return;
    fw::RowMarksSet(*view_, TBulkView::kMarkColumn, Value);
    ButtonsRefresh(view_->RowSelected());
}

void TFormBulkSet::BitBtnSelectAllClick() { MarksSet("1"); }

void TFormBulkSet::BitBtnDeselectAllClick() { MarksSet(""); }

// ---------------------------------------------------------------------------
// The period

void TFormBulkSet::PeriodButtonClick() {
    // Disabled while the period dialog is open, so a second click cannot open another.
    BitBtnPeriod->setEnabled(false);
    BulkPeriod values = Period;
    // Only a sister reopens its remembered period. Otherwise the dialog starts empty, with the
    // first of January of the working year: YearText "2016" gives "20160101".
    if (!member_.Sister || !PeriodDefined) {
        values.assign(member_.Fields.size(), "");
        values[kPeriodStart] = view_->YearText + "0101";
    }
    // A member without Define, or a dialog left without OK, leaves the period as it was.
    if (member_.Define && member_.Define(InstanceId, values)) PeriodTake(std::move(values));
    BitBtnPeriod->setEnabled(true);
}

void TFormBulkSet::PeriodTake(BulkPeriod Values) {
    // Resized to the field count, so the memo and PeriodAppend see exactly one value per field.
    Values.resize(member_.Fields.size());
    Period = std::move(Values);
    MemoPeriod->lines().clear();
    for (const std::string& line : member_.Memo(Period)) MemoPeriod->lines().add(line);
    PeriodDefined = true;
    DefinedSet(true);
}

void TFormBulkSet::DefinedSet(bool Value) {
    if (!CheckBoxIntellect) return;
    if (!Value) {
        CheckBoxIntellect->setEnabled(false);
        PreventSet(false);
        return;
    }
    // Prevention is switched on only when the box goes from disabled to enabled, on the first
    // definition. A later redefinition keeps the user's choice.
    if (!CheckBoxIntellect->enabled()) PreventSet(true);
    CheckBoxIntellect->setEnabled(true);
}

void TFormBulkSet::PreventSet(bool Value) {
    Prevention = Value;
    if (CheckBoxIntellect) CheckBoxIntellect->setChecked(Value);
}

// ---------------------------------------------------------------------------
// The run

void TFormBulkSet::running(bool On) {
    running_ = On;
    // During a run Escape goes to the Stop button instead of the exit button.
    BitBtnCancel->setCancel(!On);
    BitBtnStop->setCancel(On);
    PanelProgress->setVisible(On);
    PanelProgress->setEnabled(On);
    for (ui::WinControl* control : std::initializer_list<ui::WinControl*>{PanelTop, PanelView, PanelButtons, GroupBoxFilter})
        control->setEnabled(!On);
    // No row is passed during a run, and the real selection is passed afterwards.
    ButtonsRefresh(On ? -1 : view_->RowSelected());
}

void TFormBulkSet::BitBtnOKClick() {
    if (running_) return;
    if (!PeriodDefined) {
        om::MessageOK("Внимание!"_cp, member_.NoPeriod, "Венуться"_cp);
        return;
    }
    // Prevention applies only to the sisters, whatever the check box holds.
    const bool prevent = member_.Sister && Prevention;
    for (const std::string& line : member_.StartLines(Period, prevent)) om::LogWrite(0, line);
    // The list's search and timer stop so that it does not reload while cards are being written.
    view_->SearchStop();
    view_->TimerPause();
    running(true);
    // The dialog comes back and the list follows the written cards however
    // the run ends.
    struct Restore {
        TFormBulkSet& form;
        bool prevent;
        ~Restore() {
            form.running(false);
            form.view_->TimerResume();
            form.view_->ChangeCheckNow();
            om::LogWrite(0, form.member_.EndLine(form.Period, prevent));
        }
    } restore{*this, prevent};
    // The codes are collected once, in display order, before any card is touched.
    const std::vector<std::string> codes = view_->MarkedCodes();
    om::LogWrite(0, member_.CountLine(view_->rowCount(), view_->MarkedCount()));
    om::LogWrite(0, member_.Heading);
    // Cleared before the loop and tested after each card, so a stop takes effect between cards.
    StopRequest = false;
    cardsRun(codes);
}

void TFormBulkSet::cardsRun(const std::vector<std::string>& Codes) {
    Gauge1->setMinValue(0);
    // The gauge goes from 0 to the number of codes and advances before each card, so it shows the
    // card in progress.
    Gauge1->setMaxValue(int(Codes.size()));
    Gauge1->setProgress(0);
    ui::PacedPump pump;
    for (const std::string& code : Codes) {
        Gauge1->addProgress(1);
        cardEdit(code);
        // Lets pending messages through between cards, which is how a stop request can reach the
        // loop.
        pump();
        if (StopRequest) break;
    }
}

void TFormBulkSet::cardEdit(const std::string& Code) {
    TGardRob& rob = view_->Rob();
    // Installed for this card only and removed after ItemEdit. The callback's result is the hidden
    // editor's modal result, and any form that is not a card editor gets mrNone.
    rob.OnEditorExecuteAuto = [this](int, om::TOmForm* Form, bool) {
        auto* editor = dynamic_cast<TFormGardCard*>(Form);
        return editor ? PeriodAppend(*editor) : ui::mrNone;
    };
    auto editor = CardEditorCreate(InstanceId);
    editor->SchemaSet(rob.GardUse());
    // PeriodAppend sets this flag. If it is still false after ItemEdit, the job never reached the
    // editor, and heldLog looks for the reason.
    reached_ = false;
    std::string code = Code;
    int flags = 0;
    static_cast<void>(rob.ItemEdit(fw::kItemKind, code, flags, editor.get(), true));  // the step logs its outcome
    rob.OnEditorExecuteAuto = nullptr;
    if (!reached_) heldLog(Code);
}

// A card the job refused because another user's editor holds it; a card
// deleted meanwhile passes without a word.
void TFormBulkSet::heldLog(const std::string& Code) {
    fw::TGardUse* schema = view_->Rob().GardUse();
    om::TOmBase record;
    // Logs only when the record still exists and carries an edit lock; any other refusal leaves no
    // line here.
    if (!schema || !schema->ItemRecordGet(fw::kItemKind, Code, record) || !om::EditLockTest(record)) return;
    om::LogWrite(0, "  ("_cp + om::StrTrim(record.ValueGet(fw::kTabNumberField, "")) + ") " + CardFullName(record) +
                        " пропущена: карточка исправляется другим пользователем"_cp);
}

std::string TFormBulkSet::cardName(const TFormGardCard& Editor) const {
    const fw::EditorData& data = Editor.Data.Editor;
    return CardFullName(data.Value("EditName"), data.Value("EditName1"), data.Value("EditName2"));
}

int TFormBulkSet::PeriodAppend(TFormGardCard& Editor) {
    reached_ = true;
    // The member's pointer to a member selects the editor's list of the setter's kind.
    fw::TLineList& list = *(Editor.*member_.Periods);
    // The lines as the list shows them, so that a period's place is its row.
    std::vector<fw::Line>& lines = Editor.ListLines(member_.List);
    // The working lines are replaced by the shown lines, so a row index from rowsOf is also the
    // index of its line in Lines.
    lines = list.LinesShown();
    fw::Line fresh(Period.begin(), Period.end());
    // The period's values come first, and the line is padded with empty values to the list table's
    // column count.
    fresh.resize(list.Table().Columns.size());
    const int result = member_.Sister ? sisterAppend(Editor, lines, std::move(fresh))
                                      : serviceAppend(Editor, lines, std::move(fresh));
    // The list is redrawn, and the editor data's copy of its lines is replaced, so that the card
    // is saved with the changed lines.
    list.Show();
    Editor.Data.Editor.Lines[std::string(member_.List)] = list.LinesShown();
    return result;
}

// A service period the card check would refuse (it overlaps one of the
// card's) is not written: the card stays as it was.
int TFormBulkSet::serviceAppend(TFormGardCard& Editor, std::vector<fw::Line>& Lines, fw::Line Fresh) {
    const std::vector<BulkRow> rows = rowsOf(Lines, false);
    if (const auto met = BulkOverlapFound(rows, Fresh[kPeriodStart], Fresh[kPeriodEnd])) {
        om::LogWrite(0, "  ОШИБКА! ("_cp + cardNumber(Editor) + ") " + cardName(Editor) +
                            " пересечение с периодом: ("_cp + BulkDateShow(rows[*met].Start) + " - " +
                            BulkDateShow(rows[*met].End) + ") Стаж НЕ ДОБАВЛЯЕТСЯ!"_cp);
        return ui::mrNone;
    }
    Lines.push_back(std::move(Fresh));
    return ui::mrOk;
}

int TFormBulkSet::sisterAppend(TFormGardCard& Editor, std::vector<fw::Line>& Lines, fw::Line Fresh) {
    if (!Prevention) {
        Lines.push_back(std::move(Fresh));
        return ui::mrOk;
    }
    // The start is trimmed for the comparisons, and the code is taken as entered.
    const std::string start = om::StrTrim(Fresh[kPeriodStart]), code = Fresh[kCodeValue];
    const std::vector<BulkRow> rows = rowsOf(Lines, true);
    const BulkPlan plan = BulkPlanMake(rows, start, om::StrTrim(Fresh[kPeriodEnd]));
    const std::string who = "(" + cardNumber(Editor) + ") " + cardName(Editor);
    // On a refusal the new line is not added. The box waits for the user once for each refused
    // card, and the refusal is also logged.
    if (plan.RefusedBy) {
        const BulkRow& row = rows[*plan.RefusedBy];
        om::MessageOK("Внимание! Ошибка!"_cp,
                      "\rОШИБКА!\r"_cp + who + "\rпересечение с периодом:\r"_cp + quotedPeriod(row) + member_.Refusal,
                      "Продолжить"_cp);
        om::LogWrite(0, "  ОШИБКА! "_cp + who + " пересечение с периодом: "_cp + quotedPeriod(row));
        return ui::mrOk;
    }
    for (std::size_t i : plan.Closed) {
        // Plan indexes address Lines directly because rows was built from these lines in the same
        // order.
        Lines[i][kPeriodEnd] = plan.ClosingDay;
        om::LogWrite(0, "  " + who + " закрыт период: "_cp + quotedPeriod({rows[i].Start, plan.ClosingDay, rows[i].Code}));
    }
    // Each shortening writes two log lines: the later row, and the new period with the end that
    // row gave it.
    for (const auto& [i, end] : plan.Shortenings) {
        om::LogWrite(0, "  " + who + " период позже добавляемого: "_cp + quotedPeriod(rows[i]));
        om::LogWrite(0, "  " + who + " добавляемый будет: "_cp + quotedPeriod({start, end, code}));
    }
    // When nothing shortens the period, plan.End is still the end the user gave.
    Fresh[kPeriodEnd] = plan.End;
    Lines.push_back(std::move(Fresh));
    return ui::mrOk;
}

std::unique_ptr<TFormBulkSet> BulkSetCreate(int Instance, const BulkMember& Member) {
    auto form = std::make_unique<TFormBulkSet>(nullptr, Member);
    form->InstanceId = Instance;
    // For an unknown instance the view keeps its own default job, with no schema set.
    if (THeadVarItem* item = HeadVarItemGet(Instance)) {
        form->View().RobSet(item->CardRobNew());
        form->View().Rob().Schema = item->GardUse.get();
    }
    return form;
}

}  // namespace rost16a
