// The record mapper and the editor bases of every module that keeps a
// TGardUse base.
//
// TGardRob moves one record at a time between the base and an editor. It
// does what all modules of a flavour share: the defaults of a new record,
// the memberships shown in the editor and written back, the claim (В) and
// busy (З) counting of the groups a record belongs to, the group records
// themselves. A module derives its mapper and supplies only the item's
// fields: CardLoad (record -> editor) and CardFill (editor -> record).
//
// TFormGardRob is the base of the editors: it carries the schema and the
// membership panel, and saves only when the editor's check passes.
// TFormGardGrp is the group editor of every module.
#pragma once

#include <memory>
#include <string>

#include "GardUse.h"
#include "dialogs/OmForm.h"
#include "groups/GrpPanel.h"
#include "lists/OmBVisIt.h"
#include "ui/ui.h"

namespace fw {

class TDllRost16a;

class TFormGardRob : public om::TOmFormMain {
public:
    explicit TFormGardRob(ui::Component* Owner = nullptr);
    ~TFormGardRob() override;

    // Sets the editor's schema and the membership panel's.
    void SchemaSet(TGardUse* Value);
    // Makes the membership panel on Host (member kind 0, group kind 1, name
    // field Н) with the list's pictures and the buttons' glyphs.
    TGrpPanel& GrpPanelCreate(ui::WinControl* Host);
    // Detaches the schema from the membership panel, frees the panel and
    // drops the schema: what an editor does when it is destroyed.
    void GrpPanelFree();

    // The closing buttons of every editor, at the right edge of Panel:
    // BitBtnOK "Сохранить" (the default button; saves when the check passes)
    // and BitBtnCancel "Отменить" (the cancel button).
    void CloseButtonsCreate(ui::WinControl* Panel);

    // The editor's own check before it saves; it shows its own messages.
    virtual bool EditorCheck() { return true; }
    // Closes the editor with OK when the check passes.
    void BitBtnOKClick();

    // The groups the edited record belongs to: code in column 0, name in 1.
    std::unique_ptr<TGrpPanel> GrpPanel;
    TGardUse* Schema = nullptr;  // not owned
    ui::GlyphButton* BitBtnOK = nullptr;
    ui::GlyphButton* BitBtnCancel = nullptr;
    // The journal's year filter (0: all years), handed to document editors.
    int Year = 0;
    // Hidden pictures: the membership list's 0, 1 and 2, the glyphs of its
    // add and delete buttons.
    ui::Image* Image09;
    ui::Image* Image90;
    ui::Image* ImageNormal;
    ui::Image* ImageAdd;
    ui::Image* ImageDel;
};

// The group editor: name and the groups the group belongs to.
class TFormGardGrp : public TFormGardRob {
public:
    explicit TFormGardGrp(ui::Component* Owner = nullptr);

    // Trims the name; refuses an empty one and one that another group has.
    bool EditorCheck() override;

    ui::Panel* PanelMain;
    ui::Label* LabelName;
    ui::Edit* EditName;
    ui::Panel* PanelGroup;
    ui::Panel* PanelDown;
    ui::Edit* EditClaim;  // hidden: the group's claim count, for reading only
};

class TGardRob : public TOmBVisItJobIt {
public:
    TGardRob() = default;

    // The schema as a TGardUse (the job's Schema); null when none is set.
    TGardUse* GardUse() const;

    // Every kind gets П = OpenGroup. A new card gets the next free
    // personnel number (unless the add is automatic without a second base),
    // ФС "1" and ФГ "643"; a new document today's МД (the document frame's
    // mapper adds the journal's employee, EmployeeG).
    void RecordPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    // Kind 0 through CardLoad, kind 1 the name and claim; then one panel row
    // per П value.
    void EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    // Kind 0 through CardFill, kind 1 the trimmed name (logged); then П from
    // the membership panel, in row order, where П stood.
    void RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) override;
    // Queues the claim release of every group the record belongs to.
    void ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override;
    // Once the file is closed after a delete: applies the queued releases
    // (a removal that failed left none). A module that does more here calls
    // this first.
    void ItemDeleteStart(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) override;
    // Busy marks the groups listed when the editor opens, and queues their
    // claim release for an edit.
    void CountersBefore(om::TOmBJobIt& Job, int Kind, om::TOmForm* Form, bool IsAdd, bool Auto,
                        om::TOmBCnt& BeforeBatch, om::TOmBCnt& AfterBatch) override;
    // Claims the groups listed when the editor closes with OK (or an
    // automatic add) and releases their busy marks.
    void CountersAfter(om::TOmBJobIt& Job, int Kind, om::TOmForm* Form, bool IsAdd, bool Auto,
                       om::TOmBCnt& AfterBatch, int ModalResult) override;

    // The module's own: fills the item editor from the record in Base.
    virtual void CardLoad(TFormGardRob& /*Editor*/, om::TOmBase& /*Base*/) {}
    // The module's own: writes the item editor's values into Base's record;
    // Auto for a silent add or edit.
    virtual void CardFill(TFormGardRob& /*Editor*/, om::TOmBase& /*Base*/, bool /*Auto*/) {}

    // An optional second open base that gets a new card's personnel number
    // too and can be the source of an automatic editor; not owned.
    om::TOmBase* SecondBase = nullptr;
    // The group a new record belongs to (set by the list before each editor).
    std::string OpenGroup;
    // The G-code a new document's employee fields come from (document
    // flavour; set by the list before each editor).
    std::string EmployeeG;

protected:
    // The card index of the schema's instance; null when there is none.
    virtual const TDllRost16a* CardIndex() const;
};

}  // namespace fw
