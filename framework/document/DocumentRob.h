// The record mapper of every document module: a record moves into and out
// of its editor (TFormDocument) by the bindings and tables of the module's
// description, a new document starts with the journal's employee, and each
// save of a document writes its log line.
#pragma once

#include "journal/GardRob.h"

namespace fw {

class TDocumentRob : public TGardRob {
public:
    // Then, for a new document in a journal filtered to one employee
    // (EmployeeG): ФК and the employee's personnel number and names (ФН,
    // ФФ, ФИ, ФО) as the card index tells them, empty where it cannot.
    void RecordPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    void CardLoad(TFormGardRob& Editor, om::TOmBase& Base) override;
    // The description's save log line (DocumentSwitches.h), then the fields.
    void CardFill(TFormGardRob& Editor, om::TOmBase& Base, bool Auto) override;
};

}  // namespace fw
