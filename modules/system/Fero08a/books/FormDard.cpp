/*
 * Builds and runs the pick windows of the code books. The constructor lays out a bottom panel
 * holding the choose and cancel buttons and a client panel for the list. TFormBook then calls
 * FormCreate, which takes ownership of the reader and list and routes every record the reader
 * delivers into the list. On the first activation of each showing, the list loads, the code passed
 * in is selected and the refresh timer starts; closing the window stops that timer. Card and View
 * set the list's mode, apply the texts and run the window modally, and the COD and MOD layers
 * first give the reader its file, starting code and, for dated books, the date.
 */
#include "FormDard.h"

#include "commands/CommandBar.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace fero {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// The buttons are placed from the panel's right edge with 8-pixel gaps. With a panel width W,
// choose spans W-256 to W-136 and cancel spans W-128 to W-8.
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 25;

}  // namespace

BookWindow BaseBookWindow() {
    // These are the same 500 by 320 design size as BookWindow's defaults, so a window built
    // without its own texts keeps the base layout.
    return {"Карточки"_cp, "Список карточек"_cp, "Выбрать карточку"_cp, "Отказаться от выбора карточки"_cp, 500, 320};
}

TFormDard::TFormDard(ui::Component* Owner, BookWindow Window) : om::TOmFormMain(Owner), window_(std::move(Window)) {
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setConstraints({.minWidth = 400, .minHeight = 200});
    setBounds(left(), top(), 500, 320);
    setKeyPreview(true);

    PanelResult = add<ui::Panel>("PanelResult");
    PanelResult->setAlign(ui::alBottom);
    PanelResult->setHeight(33);
    PanelResult->setBevelOuter(ui::bvNone);
    const int right = PanelResult->width();
    using fw::CommandPicture;
    BitBtnOK = fw::GlyphButtonAdd(*PanelResult, "BitBtnOK", "Выбор"_cp, fw::CommandPictureGet(CommandPicture::Choose));
    BitBtnOK->setBounds(right - 2 * (kButtonWidth + 8), 4, kButtonWidth, kButtonHeight);
    // Default and cancel let Enter and Esc press these buttons; FormCreate turns both off while
    // the list's quick search is open.
    BitBtnOK->setDefault(true);
    BitBtnCancel =
        fw::GlyphButtonAdd(*PanelResult, "BitBtnCancel", "Отмена"_cp, fw::CommandPictureGet(CommandPicture::Cancel));
    BitBtnCancel->setBounds(right - (kButtonWidth + 8), 4, kButtonWidth, kButtonHeight);
    BitBtnCancel->setCancel(true);
    for (ui::GlyphButton* b : {BitBtnOK, BitBtnCancel}) {
        b->setAnchors(ui::akTop | ui::akRight);
        b->setShowHint(true);
    }

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setHint("-");
    // The image set lives on the list's panel; FormCreate registers the list's image list into it.
    Images = fw::ListImagesMake(*PanelMain);
    TextsDefine();
    // The window takes its book's design size only after every control exists, so the anchored
    // buttons move with it.
    setBounds(left(), top(), window_.Width, window_.Height);

    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
    BitBtnCancel->onClick = [this] { BitBtnCancelClick(); };
    // Clearing the flag on every show makes each showModal reload the list at its first
    // activation.
    onShow = [this] { activated_ = false; };
    onActivate = [this] { FormActivate(); };
    // Stopping the timer on close keeps it from reloading a list that is no longer shown.
    onClose = [this](ui::CloseAction&) { FormClose(); };
}

void TFormDard::FormCreate(std::unique_ptr<TDardUse> Reader, std::unique_ptr<TDardView> View) {
    reader_ = std::move(Reader);
    view_ = std::move(View);
    TDardView* list = view_.get();
    // During a load, each record the reader reports becomes a row through the list's RowAdd; the
    // lambda holds the list's raw pointer, which view_ owns.
    reader_->OnRecord = [list](om::TOzBase& table) { list->RowAdd(table); };
    list->Reader = reader_.get();
    // While the quick search is open, Enter and Esc belong to it.
    list->OnSearchEnter = [this](fw::TOmColLi&) {
        BitBtnOK->setDefault(false);
        BitBtnCancel->setCancel(false);
    };
    list->OnSearchEnd = [this](fw::TOmColLi&) {
        BitBtnOK->setDefault(true);
        BitBtnCancel->setCancel(true);
    };
    fw::ListImagesRegister(Images, list->imageList());
    // Columns are set up after the list's images are registered with the window.
    list->ColumnsSetup();
}

void TFormDard::FormActivate() {
    // Activation comes again when a box of this window closes, also in the
    // middle of a load: the list is loaded once per showing.
    if (activated_ || !view_) return;
    activated_ = true;
    // During the load, the list and the choose button are disabled, while cancel stays enabled so
    // that BitBtnCancelClick can offer to abort the load.
    PanelMain->setEnabled(false);
    BitBtnOK->setEnabled(false);
    BitBtnCancel->setEnabled(true);
    view_->Reload(false);
    // With an empty ChosenCode, the selection stays as Reload left it.
    if (!reader_->ChosenCode.empty()) view_->CodeSelect(reader_->ChosenCode);
    PanelMain->setEnabled(true);
    // The list's click handling runs for the selection just made, as if the user had clicked it.
    view_->DoListClick();
    view_->listBox()->setFocus();
    // The disk check starts only after the first load has finished.
    view_->timer()->setEnabled(true);
}

void TFormDard::FormClose() {
    if (view_) view_->timer()->setEnabled(false);
}

// Mode is ignored: choose is enabled only when a list exists and has a selection.
void TFormDard::ButtonsUpdate(int) { BitBtnOK->setEnabled(view_ && view_->HasSelection()); }

void TFormDard::BitBtnOKClick() { view_->Choose(); }

void TFormDard::BitBtnCancelClick() {
    // When no load is running, cancel simply closes the window with mrCancel. During a load, the
    // window stays open and the user is asked whether to abort.
    if (!view_->Loading) {
        setModalResult(ui::mrCancel);
        return;
    }
    const int answer = om::MessageYesNo("Внимание!"_cp, "\rПрервать выполнение операции?\r"_cp, "Прервать"_cp,
                                        "Нет"_cp);
    // Any answer other than yes leaves the load running.
    if (answer == ui::mrYes) reader_->Abort = true;
}

void TFormDard::TextsDefine() {
    setCaption(window_.Caption);
    PanelMain->setHint(window_.ListHint);
    BitBtnOK->setHint(window_.OKHint);
    BitBtnCancel->setHint(window_.CancelHint);
}

bool TFormDard::Card() {
    view_->ChoiceMode = true;
    TextsDefine();
    // Only mrOk counts as a choice, so cancel or closing the window gives false.
    return showModal() == ui::mrOk;
}

int TFormDard::View() {
    view_->ChoiceMode = false;
    TextsDefine();
    return showModal();
}

bool TFormCOD_::Card(const std::string& FileName, std::string& Code) {
    Reader().FileNameSet(FileName);
    // The code passed in becomes ChosenCode, so activation preselects it. On false, Code is left
    // untouched; on true, the reader's chosen code is copied back.
    Reader().ChosenCode = Code;
    if (!TFormDard::Card()) return false;
    Code = Reader().ChosenCode;
    return true;
}

int TFormCOD_::View(const std::string& FileName) {
    Reader().FileNameSet(FileName);
    return TFormDard::View();
}

void TFormMOD_::dateSet(const std::string& Date) {
    // Both casts rely on TFormBook pairing TFormMOD_ only with TMOD_Use and TMOD_View subclasses.
    // The reader filters its records by the date and the list filters its rows by it.
    static_cast<TMOD_Use&>(Reader()).Date = Date;
    static_cast<TMOD_View&>(List()).Date = Date;
}

bool TFormMOD_::Card(const std::string& FileName, const std::string& Date, std::string& Code) {
    // The date is set before the file and code, so that the activation load already sees it.
    dateSet(Date);
    return TFormCOD_::Card(FileName, Code);
}

int TFormMOD_::View(const std::string& FileName, const std::string& Date) {
    dateSet(Date);
    return TFormCOD_::View(FileName);
}

namespace {

// Turns the views into owned strings for one book's window.
BookWindow sized(std::string_view caption, std::string_view listHint, std::string_view okHint,
                 std::string_view cancelHint, int width, int height) {
    return {std::string(caption), std::string(listHint), std::string(okHint), std::string(cancelHint), width, height};
}

// The books with generic element texts differ only in caption and size.
BookWindow element(std::string_view caption, int width, int height) {
    return sized(caption, "Список"_cpv, "Выбрать элемент"_cpv, "Отказаться от выбора"_cpv, width, height);
}

}  // namespace

// Each window passes its own texts and size; TFormBook's constructor then creates the matching
// reader and list.
TFormCDoc::TFormCDoc(ui::Component* Owner)
    : TFormBook(Owner, sized("Виды документов"_cpv, "Список видов документов"_cpv, "Выбрать вид документа"_cpv,
                             "Отказаться от выбора вида документа"_cpv, 480, 360)) {}
TFormCCzn::TFormCCzn(ui::Component* Owner)
    : TFormBook(Owner, sized("Гражданство"_cpv, "Список стран"_cpv, "Выбрать страну"_cpv,
                             "Отказаться от выбора страны"_cpv, 480, 360)) {}
TFormCSts::TFormCSts(ui::Component* Owner)
    : TFormBook(Owner, sized("Статус физического лица"_cpv, "Список"_cpv, "Выбрать статус"_cpv,
                             "Отказаться от выбора статуса"_cpv, 360, 240)) {}
TFormMDay::TFormMDay(ui::Component* Owner) : TFormBook(Owner, element("Дополнительные сведения"_cpv, 480, 360)) {}
TFormMTer::TFormMTer(ui::Component* Owner) : TFormBook(Owner, element("Территориальные условия"_cpv, 480, 360)) {}
TFormMLen::TFormMLen(ui::Component* Owner) : TFormBook(Owner, element("Дополнительные сведения"_cpv, 480, 360)) {}
TFormMCnd::TFormMCnd(ui::Component* Owner) : TFormBook(Owner, element("Особые условия труда"_cpv, 600, 400)) {}
TFormMLng::TFormMLng(ui::Component* Owner)
    : TFormBook(Owner, element("Основания исчисления выслуги лет"_cpv, 600, 400)) {}
TFormMPro::TFormMPro(ui::Component* Owner)
    : TFormBook(Owner, sized("Виды доходов"_cpv, "Список видов доходов"_cpv, "Выбрать вид дохода"_cpv,
                             "Отказаться от выбора вида дохода"_cpv, 540, 420)) {}
TFormMDed::TFormMDed(ui::Component* Owner)
    : TFormBook(Owner, sized("Виды вычетов"_cpv, "Список видов вычетов"_cpv, "Выбрать вид вычета"_cpv,
                             "Отказаться от выбора вида вычета"_cpv, 540, 420)) {}

}  // namespace fero
