/*
 * Holds the shared pieces of the item and group editors and the record mapper that moves one
 * record between a base and an editor. TFormGardRob keeps hidden images that supply the membership
 * list's pictures and its buttons' glyphs. It builds the membership panel and the closing buttons,
 * and saves only after EditorCheck passes; TFormGardGrp adds a name field and refuses empty or
 * duplicate names. TGardRob sets a new record's defaults, fills the editor from the record, and
 * writes it back. The group memberships are read from П and written to П through the panel's list.
 * It also queues claim and busy changes on the listed groups into count batches: CountersBefore
 * fills both batches, and CountersAfter adds to the after batch or clears it.
 */
#include "GardRob.h"

#include "GardVar.h"
#include "RecordColumns.h"
#include "bindings/Rost16a.h"
#include "commands/GardPictures.h"
#include "db/OmBCnt.h"
#include "db/OmBase.h"
#include "files/OmFile.h"
#include "lists/ListPictures.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// The status and citizenship fields that RecordPrepare gives a new card.
constexpr Field kStatusField = "ФС"_fld;
constexpr Field kCitizenshipField = "ФГ"_fld;

// Adds an invisible, transparent Image under parent whose only use is to hold picture;
// GrpPanelCreate later reads these pictures for the list's image items and the button glyphs.
ui::Image* hiddenPicture(ui::WinControl* parent, const char* name, const ui::Bitmap& picture) {
    auto* image = parent->add<ui::Image>(name);
    image->setPicture(picture);
    image->setTransparent(true);
    image->hide();
    return image;
}

// Each value of Field in the record's property list, in order.
std::vector<std::string> valuesOf(om::TOmBase& Base, std::string_view Field) {
    std::vector<std::string> values;
    // PropFind moves to the first value and PropFindNext to each next one, so a record without the
    // field gives an empty vector; repeated values are all kept.
    for (bool found = Base.PropFind(Field); found; found = Base.PropFindNext(Field)) values.push_back(Base.PropValue());
    return values;
}

// Null when Form is not one of these editors; every mapper method below then returns without
// touching the record or the counts.
TFormGardRob* editorOf(om::TOmForm* Form) { return dynamic_cast<TFormGardRob*>(Form); }

// Null when the form is no such editor or has no membership panel; both counting methods then do
// nothing.
TOmColLi* membershipsOf(om::TOmForm* Form) {
    TFormGardRob* editor = editorOf(Form);
    return editor && editor->GrpPanel ? &editor->GrpPanel->list() : nullptr;
}

// The group codes of the membership panel, in row order.
std::vector<std::string> memberCodes(const TOmColLi& list) {
    std::vector<std::string> codes;
    for (int row = 0; row < list.rowCount(); ++row) codes.push_back(list.CellGet(0, row));
    return codes;
}

}  // namespace

// ------------------------------------------------------------------ TFormGardRob

TFormGardRob::TFormGardRob(ui::Component* Owner) : om::TOmFormMain(Owner) {
    // The images are made in the constructor, before any derived editor calls GrpPanelCreate,
    // which needs all five of them.
    Image09 = hiddenPicture(this, "Image09", ListPictureGet(ListPicture::SortUp));
    Image90 = hiddenPicture(this, "Image90", ListPictureGet(ListPicture::SortDown));
    // The membership list's rows are groups: they look as in the journal.
    ImageNormal = hiddenPicture(this, "ImageNormal", GardPictureGet(GardPicture::Group));
    ImageAdd = hiddenPicture(this, "ImageAdd", ListPictureGet(ListPicture::Add));
    ImageDel = hiddenPicture(this, "ImageDel", ListPictureGet(ListPicture::Delete));
}

// GrpPanelFree first clears the panel's schema pointer, then frees the panel.
TFormGardRob::~TFormGardRob() { GrpPanelFree(); }

// A panel made after this call gets the same schema in GrpPanelCreate, so the two pointers match
// whichever comes first.
void TFormGardRob::SchemaSet(TGardUse* Value) {
    Schema = Value;
    if (GrpPanel) GrpPanel->Schema = Value;
}

TGrpPanel& TFormGardRob::GrpPanelCreate(ui::WinControl* Host) {
    // A second call replaces and frees the earlier panel.
    GrpPanel = std::make_unique<TGrpPanel>(Host);
    GrpPanel->Schema = Schema;
    GrpPanel->MemberKind = 0;
    GrpPanel->GroupKind = 1;
    GrpPanel->NameField = kNameField;
    // Each item is linked to the chain built so far, starting from null, and the finished chain
    // replaces what followed the list's Head; ids 0, 1 and 2 get the sort-up, sort-down and group
    // pictures.
    om::TOmImageItem* chain = nullptr;
    for (auto [id, image] : {std::pair{2, ImageNormal}, std::pair{1, Image90}, std::pair{0, Image09}})
        chain = om::TOmImageList::ItemNew(id, &image->picture(), false, ui::clOlive, chain);
    GrpPanel->list().imageList().Head().Next = chain;
    GrpPanel->bitBtnAdd()->setGlyph(ImageAdd->picture());
    GrpPanel->bitBtnDel()->setGlyph(ImageDel->picture());
    return *GrpPanel;
}

void TFormGardRob::GrpPanelFree() {
    if (GrpPanel) GrpPanel->Schema = nullptr;
    GrpPanel.reset();
    Schema = nullptr;
}

void TFormGardRob::CloseButtonsCreate(ui::WinControl* Panel) {
    BitBtnOK = Panel->add<ui::GlyphButton>("BitBtnOK");
    // Measured from the panel's right edge: OK spans width-256 to width-136 and Cancel spans
    // width-128 to width-8, leaving 8 pixels between them and at the edge; the right anchors keep
    // this when the panel resizes.
    BitBtnOK->setBounds(Panel->clientWidth() - 256, 6, 120, 25);
    BitBtnOK->setAnchors(ui::akTop | ui::akRight);
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setHint("Завершить и сохранить все изменения"_cp);
    BitBtnOK->setDefault(true);
    // OK has no modal result of its own, so a failed EditorCheck leaves the editor open; Cancel
    // closes with mrCancel without any check.
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
    BitBtnCancel = Panel->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(Panel->clientWidth() - 128, 6, 120, 25);
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
}

void TFormGardRob::BitBtnOKClick() {
    if (EditorCheck()) setModalResult(ui::mrOk);
}

// ------------------------------------------------------------------ TFormGardGrp

TFormGardGrp::TFormGardGrp(ui::Component* Owner) : TFormGardRob(Owner) {
    // Fixed dialog of 440 by 320: a 37-pixel bottom strip with the buttons, a 56-pixel top strip
    // with the name, and the membership panel filling the rest.
    setName("FormGardGrp");
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    setClientSize(440, 320);

    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, 0, clientWidth(), 37);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBevelOuter(ui::bvNone);
    CloseButtonsCreate(PanelDown);
    // Kept hidden and disabled; EditorPrepare puts the group's claim value here and hides and
    // disables it again.
    EditClaim = PanelDown->add<ui::Edit>("EditClaim");
    EditClaim->setBounds(8, 8, 40, 21);
    EditClaim->hide();
    EditClaim->setEnabled(false);

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBounds(0, 0, clientWidth(), 56);
    PanelMain->setAlign(ui::alTop);
    PanelMain->setBevelOuter(ui::bvNone);
    LabelName = PanelMain->add<ui::Label>("LabelName");
    LabelName->setBounds(8, 8, 200, 16);
    LabelName->setCaption("&1. Наименование"_cp);
    EditName = PanelMain->add<ui::Edit>("EditName");
    // The edit fills the panel's width less an 8-pixel margin on each side.
    EditName->setBounds(8, 26, PanelMain->clientWidth() - 16, 21);
    EditName->setHint("Наименование группы"_cp);
    LabelName->setFocusControl(EditName);

    PanelGroup = add<ui::Panel>("PanelGroup");
    PanelGroup->setAlign(ui::alClient);
    PanelGroup->setBevelOuter(ui::bvNone);
    PanelGroup->setHint("Список старших групп, в состав которых входит данная группа"_cp);
    GrpPanelCreate(PanelGroup);

    // Each activation puts the focus back in the name field.
    onActivate = [this] { setActiveControl(EditName); };
}

bool TFormGardGrp::EditorCheck() {
    // The trimmed name is written back, so the field shows exactly the text that was checked.
    const std::string name = om::StrTrim(EditName->text());
    EditName->setText(name);
    // Groups are named alike in every flavour.
    const std::string w0 = om::WordFormOf(kGroupWords, 0), w1 = om::WordFormOf(kGroupWords, 1);
    std::string failure;
    std::string code;
    // Without a schema only emptiness is checked. A group found with the same Н under another code
    // fails; a match whose code equals ItemCode is the edited group itself, so keeping a group's
    // own name passes.
    if (name.empty())
        failure = "\rНе указано наименование "_cp + w1 + "!\r" + "\r" +
                  "Наименование должно быть указано обязательно."_cp + "\r";
    else if (Schema && Schema->CodeByValueDef(kGroupKind, std::string(kNameField), name, "", code) && code != ItemCode)
        failure = "\r" + om::StrCapitalize(w0) + " с наименованием"_cp + "\r" + om::StrQuoted(name) +
                  "\rуже существует!\r"_cp + "\rИзмените наименование "_cp + w1 + "." + "\r";
    if (failure.empty()) return true;
    // Returning false after the box keeps the dialog open, because BitBtnOKClick sets no modal
    // result.
    om::MessageOK("Внимание!"_cp, failure, "Вернуться"_cp);
    setActiveControl(EditName);
    return false;
}

// ------------------------------------------------------------------ TGardRob

TGardUse* TGardRob::GardUse() const { return dynamic_cast<TGardUse*>(Schema); }

const TDllRost16a* TGardRob::CardIndex() const {
    const TGardUse* schema = GardUse();
    return schema ? GardCardIndexOf(schema->InstanceId) : nullptr;
}

// The base call runs first, then every kind gets П. Groups and records without a TGardUse schema
// stop here, so only items get the flavour defaults.
void TGardRob::RecordPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TOmBVisItJobIt::RecordPrepare(Job, Kind, Base, Form, Auto);
    Base.PropAdd(kGroupsField, OpenGroup);
    TGardUse* schema = GardUse();
    if (Kind != kItemKind || !schema) return;
    if (schema->Scheme().flavour == GardFlavour::Card) {
        // An interactive add always draws a number, and an automatic one only when a second base
        // exists. The same number goes into both bases so they agree.
        if (!Auto || SecondBase) {
            const std::string number = schema->TabNumberFree();
            Base.ValueSet(kTabNumberField, number);
            if (SecondBase) SecondBase->ValueSet(kTabNumberField, number);
        }
        Base.PropAdd(kStatusField, "1");
        Base.PropAdd(kCitizenshipField, "643");
        return;
    }
    // Any flavour other than Card is treated as a document: it gets today's date in МД.
    Base.PropAdd(kDocDateField, om::TodayYMD());
}

void TGardRob::EditorPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TOmBVisItJobIt::EditorPrepare(Job, Kind, Base, Form, Auto);
    TFormGardRob* editor = editorOf(Form);
    if (!editor) return;
    if (Kind == kItemKind) {
        // An automatic run with a second base fills the item editor from that base instead of
        // Base.
        CardLoad(*editor, Auto && SecondBase ? *SecondBase : Base);
    } else if (auto* group = dynamic_cast<TFormGardGrp*>(editor)) {
        group->EditName->setText(om::StrTrim(Base.ValueGet(kNameField, "")));
        group->EditClaim->setText(om::StrTrim(Base.ValueGet(om::kClaimField, "")));
        group->EditClaim->hide();
        group->EditClaim->setEnabled(false);
    }
    if (!editor->GrpPanel) return;
    TOmColLi& list = editor->GrpPanel->list();
    // Rows are appended, one per П value, with the code in both columns; CountersBefore later
    // replaces column 1 with the group's name.
    for (const std::string& code : valuesOf(Base, kGroupsField)) {
        list.RowAdd();
        list.CellAdd(0, code);
        list.CellAdd(1, code);
    }
}

// Job is not used. Items are written only through the module's CardFill; a group gets only its
// trimmed name.
void TGardRob::RecordFill(om::TOmBJobIt&, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TFormGardRob* editor = editorOf(Form);
    if (!editor) return;
    if (Kind == kItemKind) {
        CardFill(*editor, Base, Auto);
    } else if (auto* group = dynamic_cast<TFormGardGrp*>(editor)) {
        const std::string name = om::StrTrim(group->EditName->text());
        om::LogWrite(0, "- Сохранение группы: "_cp + om::StrQuoted(name));
        Base.ValueSet(kNameField, name);
    }
    // An editor without a membership panel leaves the record's П as it was; otherwise the panel's
    // codes, in row order, become the only П rows, and an empty panel writes none.
    if (!editor->GrpPanel) return;
    std::vector<RecordRow> groups;
    for (const std::string& code : memberCodes(editor->GrpPanel->list())) groups.push_back({code});
    RecordTableWrite(Base, {kGroupsField}, groups);
}

// With a batch, each group in П gets claim -1 and busy 0 queued; nothing is applied here, only in
// ItemDeleteStart. Only card items are logged, with ФН and the three name fields.
void TGardRob::ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) {
    TOmBVisItJobIt::ItemDeleting(Kind, Base, Batch);
    if (!Schema) return;
    if (Batch)
        for (const std::string& code : valuesOf(Base, kGroupsField))
            Batch->Change(Schema->FileName(), kGroupField, code, -1, 0);
    const TGardUse* schema = GardUse();
    if (Kind == kItemKind && schema && schema->Scheme().flavour == GardFlavour::Card) {
        auto v = [&](std::string_view field) { return Base.ValueGet(field, ""); };
        om::LogWrite(0, "- Удаление карточки ("_cp + v(kTabNumberField) + ") " + v("ФФ"_fld) + " " + v("ФИ"_fld) +
                            " " + v("ФО"_fld));
    }
}

void TGardRob::ItemDeleteStart(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) {
    TOmBVisItJobIt::ItemDeleteStart(Kind, Base, Batch);
    // Applies the releases queued by ItemDeleting after the base's own step; a null batch does
    // nothing.
    if (Batch) Batch->Apply();
}

void TGardRob::CountersBefore(om::TOmBJobIt&, int, om::TOmForm* Form, bool IsAdd, bool Auto,
                              om::TOmBCnt& BeforeBatch, om::TOmBCnt& AfterBatch) {
    TOmColLi* list = membershipsOf(Form);
    // Automatic runs show no editor and skip this step; CountersAfter then takes no busy mark back
    // either.
    if (Auto || !list || !Schema) return;
    TOmColLi::UpdateBracket locked(*list);
    for (int row = 0; row < list->rowCount(); ++row) {
        // Each row's name is looked up again from the group record, empty when none is found. The
        // group is marked busy at once, and for an edit a claim release is queued. Example:
        // editing a record kept in group A gives busy +1 and a queued claim -1; an OK close adds
        // claim +1 and busy -1, so A nets zero.
        const std::string code = list->CellGet(0, row);
        std::string name;
        Schema->ItemValueGetDef(1, code, std::string(kNameField), "", name);
        list->CellSet(1, row, name);
        BeforeBatch.Change(Schema->FileName(), kGroupField, code, 0, 1);
        AfterBatch.Change(Schema->FileName(), kGroupField, code, IsAdd ? 0 : -1, 0);
    }
    // Totals and sort run after all names are refreshed, so rows are ordered by the new names.
    list->TotalsUpdate();
    list->RowsSort();
}

void TGardRob::CountersAfter(om::TOmBJobIt&, int, om::TOmForm* Form, bool IsAdd, bool Auto,
                             om::TOmBCnt& AfterBatch, int ModalResult) {
    TOmColLi* list = membershipsOf(Form);
    if (!list || !Schema) return;
    int claim = 0, busy = 0;
    // Automatic: claim +1 only on an add and no busy change, matching CountersBefore, which
    // skipped automatic runs. OK: claim +1 and busy -1 per listed group. Any other result drops
    // the queued claim releases, so the old claims stand, and only takes back the busy marks.
    if (Auto) {
        claim = IsAdd ? 1 : 0;
    } else if (ModalResult == ui::mrOk) {
        claim = 1;
        busy = -1;
    } else {
        AfterBatch.Clear();
        busy = -1;
    }
    for (const std::string& code : memberCodes(*list))
        AfterBatch.Change(Schema->FileName(), kGroupField, code, claim, busy);
}

}  // namespace fw
