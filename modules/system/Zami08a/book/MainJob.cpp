/*
 * Connects the job layer to the category editor. Each override runs the base step first, then
 * moves values only when the form is a TFormMainJob. TMainJob4Auto writes its held values into the
 * new record before preparing the editor, so the editor shows them and RecordFill writes them
 * back.
 */
#include "MainJob.h"

#include "FormMainJob.h"

namespace zami {

void TMainJob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TOmBVisItJobIt::EditorPrepare(Job, Kind, Base, Form, Auto);
    if (auto* editor = dynamic_cast<TFormMainJob*>(Form)) editor->ValuesShow(CategoryValuesOf(Base));
}

void TMainJob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TOmBVisItJobIt::RecordFill(Job, Kind, Base, Form, Auto);
    if (auto* editor = dynamic_cast<TFormMainJob*>(Form)) CategoryValuesPut(Base, editor->Values());
}

void TMainJob4Auto::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    // The order matters here. Were the base prepare to run first, the editor would load the empty
    // new record, and RecordFill would store those empty edits instead of the held values.
    CategoryValuesPut(Base, values_);
    TMainJob::EditorPrepare(Job, Kind, Base, Form, Auto);
}

int TMainJob4Auto::EditorExecuteAuto(int Kind, om::TOmForm*, bool) { return Kind == 0 ? ui::mrOk : 0; }

}  // namespace zami
