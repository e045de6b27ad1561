/*
 * Builds the tariff window. TNBFvView lists the tariff cards whose period holds on the date filter
 * and creates a TFormNBFvCard when a card is edited. TNBFvRob copies a card's fields into that
 * editor's edits and back, using one shared field-to-edit table. TFormNBFv wires the view to the
 * job, puts a read-only memo under the list that shows the selected row's first detail, and hands
 * its DateFilter to the view in ColumnsSetup. The list loads from FormActivate rather than before
 * the window shows.
 */
#include "FormNBFv.h"

#include "BookFields.h"
#include "Memos.h"
#include "codebook/MinimumHolds.h"
#include "lists/ColumnPresets.h"
#include "periods/PeriodBook.h"
#include "db/OmBCnt.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace xano {

namespace {

// Every field read in this file goes through here, with "" passed as the ValueGet default.
std::string nbfvValueOf(const om::TOmBase& Base, std::string_view Field) { return Base.ValueGet(Field, ""); }

// Tariff fields outside the dictionary.
constexpr std::string_view kPFRF = "PFRF", kFOMS = "FOMS", kFSS = "FSS";
// The list's last three columns read these fields, but the editor has no edits for them. The three
// rate fields above are edited but never listed.
constexpr std::string_view kRSV = "РСВ"_cpv, kCategory = "КАТ"_cpv, kSVZ = "СВЗ"_cpv;

// The editor layout in pixels: left margin, label width and the distance from one row to the next.
constexpr int kNbfvLeft = 8, kNbfvLabel = 130, kNbfvStep = 26;

// Both the prepare path and the fill path use this one table, so they read and write the same
// eight fields. A pair added here is both shown and saved.
std::vector<fw::TFieldEdit> fieldsOf(const TFormNBFvCard& f) {
    return {{kNBFvKod, f.EditK},  {kNBFvName, f.EditName}, {kNBFvStart, f.EditSt}, {kNBFvEnd, f.EditFn},
            {kNBFvFull, f.EditP}, {kPFRF, f.EditPFRF},     {kFOMS, f.EditFOMS},    {kFSS, f.EditFSS}};
}

}  // namespace

// ---------------------------------------------------------------------------
// The list

void TNBFvView::ColumnsDefine() {
    // The code column and both period-bound columns share this sorted ColumnChars(caption, 10,
    // '0') base.
    auto tenDigits = [](std::string caption) { return fw::Sorted(fw::ColumnChars(std::move(caption), 10, '0')); };
    // The period bounds show as DD.MM.YYYY and sort as dates.
    auto date = [&](std::string caption) {
        fw::TOmColLiColumn c = tenDigits(std::move(caption));
        c.DataKind = fw::ColData::Date;
        return c;
    };
    // There are seven columns, in the order RowFill pushes its values: code, name, start, end,
    // then the three fields the editor does not edit.
    ColumnsBuild({tenDigits("Код"_cp), fw::ColumnText("Наименование"_cp, 100), date("Начало"_cp),
                  date("Конец"_cp), fw::ColumnFitted("РСВ"_cp, " 000 "),
                  fw::ColumnFitted("Категория"_cp, " ШШШШ "_cp), fw::ColumnFitted("СВ"_cp, " ШШШ "_cp)});
}

// A record whose period does not hold on DateFilter returns before any display value is read, so
// it gets no row.
void TNBFvView::RowFill(om::TOmBase& Base) {
    // The row is keyed by om::kCodeField, while the first column shows the kNBFvKod value.
    const std::string code = nbfvValueOf(Base, om::kCodeField);
    if (!fw::PeriodHolds(DateFilter, nbfvValueOf(Base, kNBFvStart), nbfvValueOf(Base, kNBFvEnd))) return;
    // A bound that is no day shows as stored, so the clerk sees what to mend.
    auto bound = [&](std::string_view field) {
        const std::string ymd = nbfvValueOf(Base, field);
        return om::YMDToDMY(ymd, ymd);
    };
    // The order must match ColumnsDefine's seven columns.
    std::vector<std::string> values{nbfvValueOf(Base, kNBFvKod), nbfvValueOf(Base, kNBFvName), bound(kNBFvStart),
                                    bound(kNBFvEnd),         nbfvValueOf(Base, kRSV),      nbfvValueOf(Base, kCategory),
                                    nbfvValueOf(Base, kSVZ)};
    // The row kind is 0 and the edit mark comes from the lock and busy fields. False goes where
    // TMainView passes the blocked flag. The full name is the only detail, and RowDisplay puts it
    // in the memo.
    CardRowAdd(0, code, fw::EditStateMark(nbfvValueOf(Base, om::kEditLockField), nbfvValueOf(Base, om::kBusyField)), values,
               false, {nbfvValueOf(Base, kNBFvFull)});
}

// Each call makes a new editor with no owner component.
om::TOmForm* TNBFvView::EditorCreate() { return new TFormNBFvCard(nullptr); }

// ---------------------------------------------------------------------------
// The editor

TFormNBFvCard::TFormNBFvCard(ui::Component* Owner) : fw::TCodeCardForm(Owner, 520, 240, 300) {
    setName("FormNBFvCard");
    setConstraints({480, 240, 0, 300});
    PanelMain->setHint("Информация по оплате доставки"_cp);
    BitBtnSave->setHint("Завершить и сохранить все изменения"_cp);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);
    int top = 8;
    EditK = EditAdd("EditK", "Код"_cp, top, kNbfvLeft, kNbfvLabel, 120);
    EditK->setHint("Код начисления/удержания"_cp);
    EditName = EditAdd("EditName", "Краткое название"_cp, top += kNbfvStep, kNbfvLeft, kNbfvLabel, 0);
    EditSt = EditAdd("EditSt", "Начало действия"_cp, top += kNbfvStep, kNbfvLeft, kNbfvLabel, 90);
    // The end-of-period edit reuses the start row's top and sits at x 240 beside it, so top is not
    // advanced here.
    EditFn = EditAdd("EditFn", "Окончание действия"_cp, top, 240, 130, 90);
    PeriodEditsSet(EditSt, EditFn);
    EditP = EditAdd("EditP", "Полное название"_cp, top += kNbfvStep, kNbfvLeft, kNbfvLabel, 0);
    LabelRates = PanelMain->add<ui::Label>("LabelRates");
    // The rates label sits 4 pixels below a normal step, and the rate rows start 20 pixels under
    // it.
    LabelRates->setBounds(kNbfvLeft, top += kNbfvStep + 4, 400, 16);
    LabelRates->setCaption("Ставки налога по данной категории плательщика"_cp);
    top += 20;
    int left = kNbfvLeft;
    // Three button-and-edit pairs run left to right, 160 pixels apart. Each button is 60 wide and
    // out of the tab order, and its edit starts 62 pixels to its right as a tab stop. Example: the
    // FSS button sits at 8 + 2·160 = 328 and its edit at 390. The edits are stored through the
    // member pointers so that fieldsOf sees them.
    for (auto [edit, name, caption] : {std::tuple{&EditPFRF, "PFRF", "ПФРФ"_cp}, std::tuple{&EditFOMS, "FOMS", "ФОМС"_cp},
                                       std::tuple{&EditFSS, "FSS", "ФСС"_cp}}) {
        auto* button = PanelMain->add<ui::Button>(std::string("BitBtn") + name);
        button->setBounds(left, top, 60, 23);
        button->setCaption(caption);
        button->setTabStop(false);
        *edit = PanelMain->add<ui::Edit>(std::string("Edit") + name);
        (*edit)->setBounds(left + 62, top + 1, 80, 21);
        (*edit)->setTabStop(true);
        left += 160;
    }
    // Focus starts on the name, not on the code edit placed above it.
    FocusFirst = EditName;
    fw::MinimumHolds(*this, *PanelMain);
}

// The base class prepares first. Only when the form is the tariff editor are the card's fields
// copied into its edits; any other form gets just the base preparation.
void TNBFvRob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    fw::TOmBVisItJobIt::EditorPrepare(Job, Kind, Base, Form, Auto);
    if (auto* f = dynamic_cast<TFormNBFvCard*>(Form)) fw::FieldsToEdits(Base, fieldsOf(*f));
}

// The edits are written into the record after the base class has filled it, so for these eight
// fields the edits win.
void TNBFvRob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    fw::TOmBVisItJobIt::RecordFill(Job, Kind, Base, Form, Auto);
    if (auto* f = dynamic_cast<TFormNBFvCard*>(Form)) fw::EditsToFields(Base, fieldsOf(*f));
}

// ---------------------------------------------------------------------------
// The window

TFormNBFv::TFormNBFv(ui::Component* Owner)
    : fw::TCodeBookForm(Owner, {.Import = false, .ContextMenu = false, .SearchEvents = false}) {
    setName("FormNBFv");
    // Enter presses OK and Escape presses Cancel.
    BitBtnOK->setDefault(true);
    BitBtnCancel->setCancel(true);
    // The memo is placed 60 pixels high before the view is created on PanelMain.
    Memo1 = MemoUnderList(*this, "Memo1", 60, "Splitter1");
    // The view owns its job, and ViewSet takes the view over through the unique_ptr.
    auto view = std::make_unique<TNBFvView>(PanelMain);
    view->JobSet(std::make_unique<TNBFvRob>());
    ViewSet(std::move(view));
}

void TFormNBFv::ColumnsSetup() {
    // RowFill filters by the view's own DateFilter, so the window's filter is copied in before the
    // columns are built and the rows loaded.
    View().DateFilter = DateFilter;
    View().ColumnsDefine();
    SearchSetup(1, "Поиск по коду"_cp, "Код, который требуется найти"_cp);
}

// Both arguments are ignored. The memo always shows the selected row's first detail (the full
// name), or empty text when the row has no details.
void TFormNBFv::RowDisplay(int, const std::string&) {
    const std::vector<std::string>& card = View().RowDetails(View().RowSelected());
    Memo1->setText(card.empty() ? std::string() : card.front());
    // Puts the caret at the start so a long name is shown from its beginning.
    Memo1->setSelStart(0);
}

// The list loads on the first activation only: the window is activated
// again whenever a box or an editor it opened closes, often in the middle
// of an operation that reloads by itself and keeps the window disabled.
void TFormNBFv::FormActivate() {
    // The window is disabled during the reload so no input reaches a half-filled list, then
    // enabled again.
    if (!loaded_) {
        loaded_ = true;
        setEnabled(false);
        setActiveControl(PanelMain);
        ReloadSelect();
        setEnabled(true);
    }
    // The base activation runs on every activation, including the first, after the load.
    fw::TCodeBookForm::FormActivate();
}

}  // namespace xano
