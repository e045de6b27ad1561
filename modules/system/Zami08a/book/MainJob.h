// The jobs on a category: TMainJob moves a card's fields into the editor
// and back; TMainJob4Auto adds a card of held values without showing the
// editor (the import).
#pragma once

#include "CategoryValues.h"
#include "lists/OmBVisIt.h"

namespace zami {

class TMainJob : public fw::TOmBVisItJobIt {
public:
    // The editor's five edits from КК, Н, НК, П1, П2, trimmed of blanks.
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    // The edits back, trimmed; an empty edit removes its field.
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
};

class TMainJob4Auto : public TMainJob {
public:
    explicit TMainJob4Auto(const TCategoryValues& Values) : values_(Values) {}

    // The held values into the new record first, then the editor from it.
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    // Saves a card (1) without showing anything; refuses any other kind.
    int EditorExecuteAuto(int Kind, om::TOmForm* Form, bool IsAdd) override;

private:
    TCategoryValues values_;
};

}  // namespace zami
