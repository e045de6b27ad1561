/*
 * Builds the pick window shared by the country, abbreviation and level lists, and the three
 * windows built on it. Each derived constructor creates a view in PanelMain and a reader bound to
 * that view, then hands both to ListCreate, which takes ownership. Choose points the reader at its
 * table and fills view settings, then ListShow runs the window modally. The first activation loads
 * the rows and selects the reader's ChosenCode. Typing opens the quick search, and Cancel during a
 * load asks before setting the reader's Abort.
 */
#include "FormDBF.h"

#include <array>
#include <utility>

#include "DbfList.h"
#include "commands/CommandBar.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace yepo08a {

namespace {

// Shared by resultButton, and by the constructor for the buttons' offsets from the right edge.
constexpr int kButtonWidth = 120, kButtonHeight = 25;

ui::Panel* bottomPanel(ui::WinControl* parent, const char* name, int height) {
    auto* p = parent->add<ui::Panel>(name);
    p->setBounds(0, 0, parent->clientWidth(), height);  // above the status bar
    p->setBevelOuter(ui::bvNone);
    p->setAlign(ui::alBottom);
    return p;
}

ui::GlyphButton* resultButton(ui::Panel* panel, const char* name, const std::string& caption,
                              fw::CommandPicture picture, int fromRight) {
    ui::GlyphButton* b = fw::GlyphButtonAdd(*panel, name, caption, fw::CommandPictureGet(picture));
    // The x is counted from the panel's right edge. OK at 2 * (120 + 8) = 256 spans width - 256 to
    // width - 136, and Cancel at 128 spans width - 128 to width - 8, leaving 8 pixels between
    // them.
    b->setBounds(panel->clientWidth() - fromRight, 4, kButtonWidth, kButtonHeight);
    b->setAnchors(ui::akTop | ui::akRight);
    return b;
}

struct TListTexts {
    std::string Caption, ListHint, OKHint, CancelHint;
    int Width, Height;
};

// Indexed by the level. The first entry is empty, and each other entry gives the captions, hints
// and window size of one level's list.
const TListTexts& levelTexts(TLevel level) {
    static const std::array<TListTexts, kLevelCount> texts = {{
        {},
        {"Регионы"_cp, "Список регионов"_cp, "Выбрать регион"_cp, "Отказаться от выбора региона"_cp, 360, 480},
        {"Районы"_cp, "Список районов"_cp, "Выбрать район"_cp, "Отказаться от выбора района"_cp, 360, 480},
        {"Города"_cp, "Список городов"_cp, "Выбрать город"_cp, "Отказаться от выбора города"_cp, 360, 520},
        {"Населенные пункты"_cp, "Список населенных пунктов"_cp, "Выбрать населенный пункт"_cp,
         "Отказаться от выбора населенного пункта"_cp, 360, 520},
        {"Улицы"_cp, "Список улиц"_cp, "Выбрать улицу"_cp, "Отказаться от выбора улицы"_cp, 400, 560},
    }};
    return texts[level];
}

}  // namespace

TFormDBF_::TFormDBF_(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormDBF_");
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    setConstraints({400, 200, 0, 0});
    setKeyPreview(true);
    setClientSize(392, 300);

    PanelResult = bottomPanel(this, "PanelResult", 33);
    PanelResult->setHint("Кнопки завершения"_cp);
    BitBtnOK = resultButton(PanelResult, "BitBtnOK", "Выбор"_cp, fw::CommandPicture::Choose, 2 * (kButtonWidth + 8));
    BitBtnOK->setHint("Выбрать карточку"_cp);
    BitBtnOK->setDefault(true);
    // view_ is only set later, by ListCreate, so the handler reads it at click time rather than
    // capturing it.
    BitBtnOK->onClick = [this] { view_->Choose(); };
    BitBtnCancel = resultButton(PanelResult, "BitBtnCancel", "Отмена"_cp, fw::CommandPicture::Cancel, kButtonWidth + 8);
    BitBtnCancel->setHint("Отказаться от выбора карточки"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->onClick = [this] { BitBtnCancelClick(); };

    // Whether PanelSearch is enabled is what FormKeyPress tests to know whether the search line is
    // open.
    PanelSearch = bottomPanel(this, "PanelSearch", 29);
    PanelSearch->hide();
    PanelSearch->setEnabled(false);
    LabelSearch = PanelSearch->add<ui::Label>("LabelSearch");
    LabelSearch->setBounds(8, 7, 90, 16);
    LabelSearch->setCaption("Быстрый поиск"_cp);
    EditSearch = PanelSearch->add<ui::Edit>("EditSearch");
    EditSearch->setBounds(104, 4, PanelSearch->clientWidth() - 112, 21);
    EditSearch->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    EditSearch->onChange = [this] { EditSearchChange(); };
    EditSearch->onExit = [this] { EditSearchExit(); };
    EditSearch->onKeyPress = [this](char& k) { EditSearchKeyPress(k); };

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setAlign(ui::alClient);
    PanelMain->onResize = [this] {
        // view_ is null until ListCreate runs, so resizes before then are ignored.
        if (view_) view_->ColumnsWidthCalc();
    };
    Images = fw::ListImagesMake(*PanelMain);

    onActivate = [this] { FormActivate(); };
    // The view's timer is stopped when the window closes, so it no longer fires for a window that
    // is done.
    onClose = [this](ui::CloseAction&) { view_->Timer->setEnabled(false); };
    onKeyPress = [this](char& k) { FormKeyPress(k); };
}

TFormDBF_::~TFormDBF_() {
    // The reader is released first because it was built over a reference to the view.
    reader_.reset();
    view_.reset();
}

void TFormDBF_::ListCreate(std::unique_ptr<TDBF_View> View, std::unique_ptr<TDBF_Use> Reader, int Width,
                           int Height) {
    view_ = std::move(View);
    reader_ = std::move(Reader);
    // The form keeps ownership of both objects; the view only gets a pointer to the reader.
    view_->Reader = reader_.get();
    fw::ListImagesRegister(Images, view_->imageList());
    view_->BeginUpdate();
    view_->ColumnsSetup();
    view_->EndUpdate();
    // Keeps the window's position and applies the size the derived window asked for.
    setBounds(left(), top(), Width, Height);
}

// OK is enabled only while the list has a selection; the mode is not used.
void TFormDBF_::ButtonsUpdate(int) { BitBtnOK->setEnabled(view_->HasSelection()); }

bool TFormDBF_::ListShow(const std::string& Caption, const std::string& ListHint, const std::string& CancelHint,
                         const std::string& OKHint) {
    setCaption(Caption);
    PanelMain->setHint(ListHint);
    BitBtnOK->setHint(OKHint);
    BitBtnCancel->setHint(CancelHint);
    // OK is taken as result 1, while Cancel sets result 2, so a cancelled window returns false.
    return showModal() == 1;
}

// Only the first activation loads: the form is activated again whenever a
// box it opened (the question before an abort) closes.
void TFormDBF_::FormActivate() {
    if (loaded_) return;
    loaded_ = true;
    BitBtnOK->setEnabled(false);
    BitBtnCancel->setEnabled(true);
    // Once the rows are loaded, the row of the reader's ChosenCode is selected if there is one,
    // and no row is selected otherwise.
    view_->LoadFirst(*PanelMain, [this] {
        const int row = view_->RowOfCode(reader_->ChosenCode);
        if (row >= 0) view_->RowSelect(row);
    });
}

// A character typed in the list opens the search line with it.
void TFormDBF_::FormKeyPress(char& Key) {
    // With the search line open, keys already go to the edit, so nothing is done here.
    if (PanelSearch->enabled()) return;
    EditSearchKeyPress(Key);
    // Control characters such as Enter or Escape keep their usual meaning and do not open the
    // search.
    if (static_cast<unsigned char>(Key) < ' ') return;
    PanelSearch->setEnabled(true);
    PanelSearch->show();
    EditSearch->setText(std::string(1, Key));
    EditSearch->setFocus();
    // The caret goes after the typed character, so further typing extends the search text.
    EditSearch->setSelStart(1);
    Key = 0;  // it is in the search line now
}

void TFormDBF_::EditSearchChange() { SearchFind(); }

void TFormDBF_::EditSearchExit() {
    PanelSearch->setEnabled(false);
    PanelSearch->hide();
    // Focus returns to the list, so typing there can open the search again.
    view_->listBox()->setFocus();
}

void TFormDBF_::SearchFind() { view_->SearchSelect(EditSearch->text()); }

void TFormDBF_::BitBtnCancelClick() {
    if (!view_->Loading) {
        // Outside a load, Cancel simply closes the window with result 2.
        setModalResult(2);
        return;
    }
    // During a load the question decides Abort. An answer of 6 sets it, and any other answer
    // clears it again.
    reader_->Abort = om::MessageYesNo("Внимание!"_cp, "\rПрервать выполнение операции?\r"_cp, "Прервать"_cp,
                                      "Нет"_cp) == 6;
}

// ---------------------------------------------------------------------------

TFormDCzn::TFormDCzn(ui::Component* Owner) : TFormDBF_(Owner) {
    auto view = std::make_unique<TDCznView>(PanelMain);
    // The reader is bound to the view at construction, so the view has to be made first.
    auto reader = std::make_unique<TDCznList>(*view);
    ListCreate(std::move(view), std::move(reader), 360, 480);
}

bool TFormDCzn::Choose(const std::string& Caption, const TARusPaths& Paths) {
    Reader().FileNameSet(Paths.CountryFile());
    return ListShow(Caption, "Список стран"_cp, "Отказаться от выбора страны"_cp, "Выбрать страну"_cp);
}

TFormDSht::TFormDSht(ui::Component* Owner) : TFormDBF_(Owner) {
    auto view = std::make_unique<TDShtView>(PanelMain);
    auto reader = std::make_unique<TDShtList>(*view);
    ListCreate(std::move(view), std::move(reader), 360, 480);
}

bool TFormDSht::Choose(int Level, const TARusPaths& Paths) {
    Reader().FileNameSet(Paths.AbbrFile());
    // The level is matched as decimal text against the LEVEL field, e.g. 3 becomes "3".
    static_cast<TDShtView&>(View()).LevelText = om::IntToText(Level);
    return ListShow("Сокращения"_cp, "Список сокращений"_cp, "Отказаться от выбора сокращения"_cp,
                    "Выбрать сокращение"_cp);
}

TFormDLevel::TFormDLevel(ui::Component* Owner, TLevel Level) : TFormDBF_(Owner), Level(Level) {
    const TListTexts& texts = levelTexts(Level);
    auto view = std::make_unique<TDLevelView>(PanelMain, Level);
    auto reader = std::make_unique<TDLevelList>(*view, Level);
    ListCreate(std::move(view), std::move(reader), texts.Width, texts.Height);
}

bool TFormDLevel::Choose(const TAddressCodes& Codes, const std::string& Abbr, const TARusPaths& Paths) {
    // The cast relies on the constructor having made a TDLevelList, which is built over TADR_Use.
    auto& reader = static_cast<TADR_Use&>(Reader());
    reader.FileNameSet(Paths.LevelFile(Level, Codes));
    // Only rows whose code begins with the joined higher codes are kept by
    // TDLevelView::RecordRowAdd.
    reader.PrefixSet(LevelPrefixOf(Level, Codes));
    auto& view = static_cast<TDLevelView&>(View());
    view.AbbrFilter = Abbr;
    view.Opened = Codes;
    // ReaderLoad appends a two-digit region and ".dbf" to this stem when no region is chosen.
    view.FileStem = Paths.ARusFolder + std::string(LevelBook(Level).FilePrefix) + Codes.Country();
    const TListTexts& texts = levelTexts(Level);
    return ListShow(texts.Caption, texts.ListHint, texts.CancelHint, texts.OKHint);
}

std::string LevelPrefixOf(TLevel Level, const TAddressCodes& Codes) {
    std::string prefix;
    // Walks from the level just above up to the region, prepending parts. Trailing zero parts are
    // dropped until the first part that is not zero, after which every part is kept. E.g. region
    // "50", district "000", city "001" and settlement "000" give "50000001" for a street, while
    // region "77" with all lower parts zero gives "77".
    for (int l = Level - 1; l >= lvRegion; --l)
        if (!prefix.empty() || !CodeIsZero(Codes.Code[l])) prefix = Codes.Code[l] + prefix;
    return prefix;
}

}  // namespace yepo08a
