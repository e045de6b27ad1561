/*
 * Builds and runs the chooser window. The constructor lays out a bottom panel holding the address
 * option and the Import/Cancel buttons, a right panel of mark buttons, and a client panel holding
 * the TDRsmView with its TDRsmList reader, then routes the view's callbacks to the form's
 * handlers. ChooseRun points the reader at Rostum.dbf and shows the form modally, and the first
 * activation starts the load. Every mark change goes through BitBtnSelectClick or MarksSet
 * followed by ButtonsUpdate, which keeps controls disabled while loading. Only the Import button
 * fills Chosen and closes with mrOk.
 */
#include "FormDRsm.h"

#include <algorithm>

#include "commands/CommandBar.h"
#include "lists/RowMarks.h"
#include "files/OmFile.h"
#include "oldpackage/OldPackageFolder.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;

namespace {

// Pixel sizes shared by the result panel and the mark-button panel.
constexpr int kButtonWidth = 130, kButtonHeight = 27, kCheckBoxHeight = 22;

}  // namespace

TFormDRsm::TFormDRsm(ui::Component* Owner, const oldbases::TOldBases& Bases) : om::TOmFormMain(Owner), bases_(Bases) {
    setName("FormDRsm");
    setPosition(ui::poScreenCenter);
    setClientSize(640, 400);
    setConstraints({400, 200, 0, 0});
    resultCreate();
    buttonsCreate();
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setAlign(ui::alClient);
    // PanelMain exists before view_, so a resize can arrive while view_ is still null.
    PanelMain->onResize = [this] {
        if (view_) view_->ColumnsWidthCalc();
    };
    Images = fw::ListImagesMake(*PanelMain);
    view_ = std::make_unique<TDRsmView>(PanelMain);
    // The reader is built on *view_, so the view must exist first; the destructor releases them in
    // the reverse order.
    reader_ = std::make_unique<TDRsmList>(*view_);
    view_->Reader = reader_.get();
    // bases_ is a reference held for the form's whole life, so the bases passed in must outlive
    // the form.
    view_->DocumentCode = [this](const std::string& Name) { return oldbases::OldBookFind(bases_.Books.DocumentCode, Name); };
    view_->OnMarkToggle = [this] { BitBtnSelectClick(); };
    // Enter imports only when Import is enabled, that is when loading is over and at least one row
    // is marked.
    view_->OnEnter = [this] {
        if (BitBtnOK->enabled()) BitBtnOK->click();
    };
    view_->OnSearching = [this](bool On) { searching(On); };
    fw::ListImagesRegister(Images, view_->imageList());
    view_->BeginUpdate();
    view_->ColumnsSetup();
    view_->EndUpdate();
    // Routes Ins and the numpad + and - keys to the three mark buttons; the tests show + marks
    // all, - clears all and Ins toggles the selected row.
    fw::MarkKeysWire(*this, *view_, {BitBtnSelect, BitBtnSelectAll, BitBtnDeselectAll});
    onActivate = [this] { FormActivate(); };
    // Stops the view's timer so nothing keeps ticking on a closed window.
    onClose = [this](ui::CloseAction&) { view_->Timer->setEnabled(false); };
}

TFormDRsm::~TFormDRsm() {
    // The reader was built on the view, so it is released before the view.
    reader_.reset();
    view_.reset();
}

std::unique_ptr<TFormDRsm> TFormDRsm::CreateForInstance(int Id, const oldbases::TOldBases& Bases) {
    // With no owner, the returned unique_ptr alone owns the form.
    auto form = std::make_unique<TFormDRsm>(nullptr, Bases);
    form->InstanceId = Id;
    return form;
}

void TFormDRsm::resultCreate() {
    PanelResult = add<ui::Panel>("PanelResult");
    PanelResult->setBevelOuter(ui::bvNone);
    PanelResult->setAlign(ui::alBottom);
    // The option's long caption takes a row of its own above the buttons.
    PanelResult->setBounds(0, 0, clientWidth(), kCheckBoxHeight + kButtonHeight + 10);
    CheckBoxARusViaForm = PanelResult->add<ui::CheckBox>("CheckBoxARusViaForm");
    CheckBoxARusViaForm->setBounds(8, 3, clientWidth() - 16, kCheckBoxHeight);
    CheckBoxARusViaForm->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    CheckBoxARusViaForm->setCaption(
        "При выполнении импорта показывать адрес для проверки и (если нужно) корректировки"_cp);
    // Checked by default; ImportCommand copies this state to the job's AddressCheck.
    CheckBoxARusViaForm->setChecked(true);
    BitBtnOK = fw::GlyphButtonAdd(*PanelResult, "BitBtnOK", "Импорт"_cp, fw::CommandPictureGet(fw::CommandPicture::Import));
    // Both buttons are right-anchored: on a 640-wide client, Import starts at 640 − 2·138 = 364
    // and Cancel at 640 − 138 = 502.
    BitBtnOK->setBounds(clientWidth() - 2 * (kButtonWidth + 8), kCheckBoxHeight + 5, kButtonWidth, kButtonHeight);
    BitBtnOK->setAnchors(ui::akTop | ui::akRight);
    // The Default and Cancel flags let Enter and Esc press these buttons; searching() clears them
    // while the quick search has the keys.
    BitBtnOK->setDefault(true);
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
    BitBtnCancel = fw::GlyphButtonAdd(*PanelResult, "BitBtnCancel", "Отмена"_cp, fw::CommandPictureGet(fw::CommandPicture::Cancel));
    BitBtnCancel->setBounds(clientWidth() - kButtonWidth - 8, kCheckBoxHeight + 5, kButtonWidth, kButtonHeight);
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->onClick = [this] { BitBtnCancelClick(); };
}

void TFormDRsm::buttonsCreate() {
    PanelButtons = add<ui::Panel>("PanelButtons");
    PanelButtons->setBevelOuter(ui::bvNone);
    PanelButtons->setAlign(ui::alRight);
    // 130 + 16 leaves an 8-pixel margin on each side of the buttons.
    PanelButtons->setBounds(0, 0, kButtonWidth + 16, 200);
    int bottom = 0;
    // MarkButtonsCreate reports the lower edge of its last button through bottom.
    const fw::TMarkButtons marks = fw::MarkButtonsCreate(*PanelButtons, kButtonWidth, kButtonHeight,
                                                         "Отметить карточку / Убрать отметку (Ins)"_cp, bottom);
    BitBtnSelect = marks.Select;
    BitBtnSelectAll = marks.SelectAll;
    BitBtnDeselectAll = marks.DeselectAll;
    BitBtnSelect->onClick = [this] { BitBtnSelectClick(); };
    BitBtnSelectAll->onClick = [this] { MarksSet("1"); };
    BitBtnDeselectAll->onClick = [this] { MarksSet(""); };
    // The window is never lower than its three buttons.
    const int chrome = height() - PanelButtons->height();
    setConstraints({400, std::max(200, chrome + bottom + 8), 0, 0});
}


const std::vector<std::string>& TFormDRsm::ChooseRun() {
    // Cleared first so that every early return hands back an empty list; the returned reference is
    // to this member and lives as long as the form.
    Chosen.clear();
    // When the folders cannot be ensured, this method returns with no message of its own.
    if (!fw::OldPackageFoldersEnsure(bases_.SystemFolder)) return Chosen;
    const std::string file = fw::OldPackageFilePath(bases_.Folder, "Rostum.dbf");
    // An empty path means the table is missing: the user gets a box and the log gets a line.
    if (file.empty()) {
        om::MessageCancel("Сообщение"_cp, "\rНет базы данных программы \"Фаюлия\"!\r"_cp, "Отмена"_cp);
        om::LogWrite(0, "- Нет БД программы \"Фаюлия\""_cp);
        return Chosen;
    }
    reader_->FileNameSet(file);
    setCaption("Импорт из личных и налоговых карточек"_cp);
    PanelMain->setHint("Список личных карточек"_cp);
    BitBtnOK->setHint("Выполнить импорт"_cp);
    BitBtnCancel->setHint("Отмена импорта"_cp);
    // Any result other than mrOk clears whatever the window left in Chosen.
    if (showModal() != ui::mrOk) Chosen.clear();
    return Chosen;
}

// Only the first activation loads: the window is activated again whenever
// a box it opened (the question before an abort) closes.
void TFormDRsm::FormActivate() {
    if (loaded_) return;
    loaded_ = true;
    // Import stays off until something is marked, while Cancel stays on so the user can abort the
    // load.
    BitBtnOK->setEnabled(false);
    BitBtnCancel->setEnabled(true);
    // The load runs inside PanelMain, and the first row is selected once it completes.
    view_->LoadFirst(*PanelMain, [this] { view_->PositionSelect(0); });
    setWindowState(ui::wsMaximized);
}

// The Mode argument is ignored.
void TFormDRsm::ButtonsUpdate(int) {
    const bool idle = !view_->Loading;
    const int row = view_->RowSelected();
    const int marked = view_->MarkedCount();
    // The select button's caption follows the selected row's mark; with no selection the caption
    // is left as it was.
    if (row >= 0) BitBtnSelect->setCaption(view_->Marked(row) ? "Снять отметку"_cp : "Отметить"_cp);
    BitBtnSelect->setEnabled(idle && row >= 0);
    // Mark All is off when every row is already marked, which includes an empty list where 0
    // equals 0.
    BitBtnSelectAll->setEnabled(idle && marked != view_->rowCount());
    BitBtnDeselectAll->setEnabled(idle && marked > 0);
    BitBtnOK->setEnabled(idle && marked > 0);
}

void TFormDRsm::BitBtnSelectClick() {
    if (view_->Loading) return;
    // A negative result means nothing was toggled, so the buttons are left alone.
    if (fw::RowMarkToggle(*view_, TDRsmView::kMarkColumn) >= 0) ButtonsUpdate(0);
}

void TFormDRsm::MarksSet(const std::string& Value) {
    if (view_->Loading) return;
    // "1" marks every row and "" clears every row, matching Marked's non-empty rule.
    fw::RowMarksSet(*view_, TDRsmView::kMarkColumn, Value);
    ButtonsUpdate(0);
}

void TFormDRsm::BitBtnOKClick() {
    // Checked again here because Enter and a double click can reach this method by other paths.
    if (view_->Loading || view_->MarkedCount() == 0) return;
    Chosen = view_->MarkedNumbers();
    setModalResult(ui::mrOk);
}

void TFormDRsm::BitBtnCancelClick() {
    // When idle, Cancel simply closes the window. During a load it asks first, and a yes sets the
    // reader's Abort flag; the window stays open with the rows loaded so far.
    if (!view_->Loading) {
        setModalResult(ui::mrCancel);
        return;
    }
    if (om::MessageYesNo("Внимание!"_cp, "\rПрервать выполнение операции?\r"_cp, "Прервать"_cp, "Нет"_cp) == ui::mrYes)
        reader_->Abort = true;
}

// While the quick search has the keys, Enter and Esc are the search's.
void TFormDRsm::searching(bool On) {
    BitBtnCancel->setCancel(!On);
    BitBtnOK->setDefault(!On);
}

}  // namespace rost07a
