// The record mapper of every document module: a record moves into and out
// of its editor (TFormDocument) by the bindings and tables of the module's
// description, and each save of a document writes its log line.
#pragma once

#include "journal/GardRob.h"

namespace fw {

class TDocumentRob : public TGardRob {
public:
    void CardLoad(TFormGardRob& Editor, om::TOmBase& Base) override;
    // "- Сохранение " + the noun's genitive + ": " number " от " date " для ("
    // personnel number ") " surname name patronymic, then the fields.
    void CardFill(TFormGardRob& Editor, om::TOmBase& Base, bool Auto) override;
};

}  // namespace fw
