#include "MainJob.h"

#include "CategoryFields.h"
#include "FormMainJob.h"
#include "OmSys.h"

namespace zami {

TCategoryValues CategoryValuesOf(const om::TOmBase& Base) {
    auto value = [&](std::string_view field) { return om::StrTrim(Base.ValueGet(field, "")); };
    return {value(kKod), value(kName), value(kRem), value(kStart), value(kEnd)};
}

void CategoryValuesPut(om::TOmBase& Base, const TCategoryValues& Values) {
    Base.ValueSet(kKod, om::StrTrim(Values.Kod));
    Base.ValueSet(kName, om::StrTrim(Values.Name));
    Base.ValueSet(kRem, om::StrTrim(Values.Rem));
    Base.ValueSet(kStart, om::StrTrim(Values.Start));
    Base.ValueSet(kEnd, om::StrTrim(Values.End));
}

void TMainJob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TOmBVisItJobIt::EditorPrepare(Job, Kind, Base, Form, Auto);
    auto* editor = dynamic_cast<TFormMainJob*>(Form);
    if (!editor) return;
    TCategoryValues values = CategoryValuesOf(Base);
    editor->EditKod->setText(values.Kod);
    editor->EditName->setText(values.Name);
    editor->EditMsg->setText(values.Rem);
    editor->EditPeriod1->setText(values.Start);
    editor->EditPeriod2->setText(values.End);
}

void TMainJob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TOmBVisItJobIt::RecordFill(Job, Kind, Base, Form, Auto);
    auto* editor = dynamic_cast<TFormMainJob*>(Form);
    if (!editor) return;
    CategoryValuesPut(Base, {editor->EditKod->text(), editor->EditName->text(), editor->EditMsg->text(),
                             editor->EditPeriod1->text(), editor->EditPeriod2->text()});
}

void TMainJob4Auto::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    CategoryValuesPut(Base, values_);
    TMainJob::EditorPrepare(Job, Kind, Base, Form, Auto);
}

int TMainJob4Auto::EditorExecuteAuto(int Kind, om::TOmForm*, bool) { return Kind == 0 ? ui::mrOk : 0; }

}  // namespace zami
