/*
 * Builds the card editors of the code books and the jobs that move a card between its record and
 * an editor. TFormMainJob lays out code, name, comment, a period group, a sort group and the block
 * box, and records where its rows end so that TFormNDFLJob can add two income-tax rows below. The
 * jobs mirror that layering: TNDFLJob calls TMainJob first, then handles its own two fields. The
 * field-to-edit tables keep reading and writing over the same fields.
 */
#include "MainJob.h"

#include "BookFields.h"
#include "codebook/MinimumHolds.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace xano {

namespace {

constexpr int kLeft = 8, kLabel = 130, kStep = 26;

std::vector<fw::TFieldEdit> fieldsOf(const TFormMainJob& f) {
    return {{kKod, f.EditKod},         {kName, f.EditName},       {kRem, f.EditMsg},
            {kStart, f.EditPeriod1}, {kEnd, f.EditPeriod2}, {kSort, f.EditSort}};
}

std::vector<fw::TFieldEdit> ndflFieldsOf(const TFormNDFLJob& f) {
    return {{kTax, f.EditNDFLKod}, {kRed, f.EditNDFLDed}};
}

}  // namespace

void CardShow(const om::TOmBase& Base, const std::vector<fw::TFieldEdit>& Edits, ui::CheckBox* Blocked) {
    fw::FieldsToEdits(Base, Edits);
    // Any non-empty blocked value ticks the box, not only the "1" that CardPut writes.
    Blocked->setChecked(!Base.ValueGet(kBlocked, "").empty());
}

void CardPut(om::TOmBase& Base, const std::vector<fw::TFieldEdit>& Edits, const ui::CheckBox* Blocked) {
    fw::EditsToFields(Base, Edits);
    Base.ValueSet(kBlocked, Blocked->checked() ? "1" : "");
}

ui::GroupBox* PeriodGroupAdd(fw::TCodeCardForm& Form, int Top, ui::Edit*& Start, ui::Edit*& End) {
    auto* group = Form.PanelMain->add<ui::GroupBox>("GroupBoxPeriod");
    // The group spans the panel width minus both margins and stretches with it through the right
    // anchor.
    group->setBounds(kLeft, Top, Form.PanelMain->clientWidth() - 2 * kLeft, 50);
    group->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    group->setCaption(" Период действия (указывается в виде ГГГГММДД) "_cp);
    // Both edits are added to the group, so their top of 20 is measured inside it, not inside the
    // panel.
    Start = Form.EditAdd("EditPeriod1", "Начало"_cp, 20, 8, 56, 90, group);
    End = Form.EditAdd("EditPeriod2", "Конец"_cp, 20, 170, 56, 90, group);
    Form.PeriodEditsSet(Start, End);
    return group;
}

// MinimumHolds runs here and in TFormNDFLJob, not in the shared constructor, so it runs once,
// after the final rows are placed.
TFormMainJob::TFormMainJob(ui::Component* Owner) : TFormMainJob(Owner, 280) {
    setHeight(300);  // its edits need no more; the income-tax editor's two more rows do
    fw::MinimumHolds(*this, *PanelMain);
}

TFormMainJob::TFormMainJob(ui::Component* Owner, int MinHeight) : fw::TCodeCardForm(Owner, 500, MinHeight, 350) {
    setName("FormMainJob");
    int top = 8;
    EditKod = EditAdd("EditKod", "Код"_cp, top, kLeft, kLabel, 120);
    EditName = EditAdd("EditName", "Наименование"_cp, top += kStep, kLeft, kLabel, 0);
    EditMsg = EditAdd("EditMsg", "Комментарий"_cp, top += kStep, kLeft, kLabel, 0);
    GroupBoxPeriod = PeriodGroupAdd(*this, top += kStep, EditPeriod1, EditPeriod2);
    // The period group is 50 high, so the next row steps 56 rather than kStep.
    EditSort = EditAdd("EditSort", "Группа сортировки"_cp, top += 56, kLeft, kLabel, 60);
    CheckBoxBlock = PanelMain->add<ui::CheckBox>("CheckBoxBlock");
    CheckBoxBlock->setBounds(kLeft, top += kStep, PanelMain->clientWidth() - 2 * kLeft, 20);
    CheckBoxBlock->setCaption("Запрет выбора карточки (информационная карточка)"_cp);
    CheckBoxBlock->setTabStop(true);
    // Worked example: rows at 8, 34 and 60, the group at 86, the sort group at 142 and the box at
    // 168, so rowsEnd_ is 194.
    rowsEnd_ = top + kStep;
    FocusFirst = EditKod;
}

// Its two rows go at RowsEnd and one step lower: 194 and 220.
TFormNDFLJob::TFormNDFLJob(ui::Component* Owner) : TFormMainJob(Owner, 300) {
    setName("FormNDFLJob");
    int top = RowsEnd();
    EditNDFLKod = EditAdd("EditNDFLKod", "Код ставки НДФЛ"_cp, top, kLeft, kLabel, 120);
    EditNDFLKod->setHint("Код ставки НДФЛ (П,В,Д,Б и т.д.)"_cp);
    EditNDFLDed = EditAdd("EditNDFLDed", "Коды вычетов НДФЛ"_cp, top + kStep, kLeft, kLabel, 120);
    EditNDFLDed->setHint("Коды вычетов НДФЛ (внутренние)"_cp);
    fw::MinimumHolds(*this, *PanelMain);
}

// ---------------------------------------------------------------------------

void TMainJob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    fw::TOmBVisItJobIt::EditorPrepare(Job, Kind, Base, Form, Auto);
    // A form that is not a TFormMainJob gets only the base preparation. A TFormNDFLJob passes the
    // cast because it derives from TFormMainJob.
    auto* f = dynamic_cast<TFormMainJob*>(Form);
    if (!f) return;
    CardShow(Base, fieldsOf(*f), f->CheckBoxBlock);
}

void TMainJob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    fw::TOmBVisItJobIt::RecordFill(Job, Kind, Base, Form, Auto);
    auto* f = dynamic_cast<TFormMainJob*>(Form);
    if (!f) return;
    CardPut(Base, fieldsOf(*f), f->CheckBoxBlock);
}

void TNDFLJob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    // The shared fields and the block box are handled first, then the two income-tax edits when
    // the form is the income-tax editor.
    TMainJob::EditorPrepare(Job, Kind, Base, Form, Auto);
    if (auto* f = dynamic_cast<TFormNDFLJob*>(Form))
        fw::FieldsToEdits(Base, ndflFieldsOf(*f));
}

void TNDFLJob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TMainJob::RecordFill(Job, Kind, Base, Form, Auto);
    if (auto* f = dynamic_cast<TFormNDFLJob*>(Form))
        fw::EditsToFields(Base, ndflFieldsOf(*f));
}

}  // namespace xano
