/*
 * Builds the address dialog and gives it the behaviour that needs no classifier; the classifier
 * work is reached through virtual hooks (LevelShow, LevelPick, AbbrCodeFind, AbbrPick,
 * LevelCleared) that do nothing here. Each level row is built from a table of texts indexed by the
 * level, and the handlers find their controls in per-level arrays. Codes holds the level codes.
 * The lock_ counter lets the dialog fill edits without their change events clearing those codes.
 * Typing in a name or abbreviation and each pick or clear reset the codes of the levels below. The
 * checks end in AcceptCheck, which decides whether OK closes the dialog.
 */
#include "FormOmARus.h"

#include "dbflists/Finally.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace yepo08a {

namespace {

// Captions, hints and message nouns for one level; one entry per level in texts().
struct TLevelTexts {
    std::string_view Name;  // of the level's controls: "Edit" + Name, "Button" + Name ...
    std::string PickCaption;
    std::string PickHint;
    std::string NameHint;
    std::string Genitive;
    std::string Accusative;
    std::string Manual;      // "Регион указан вручную"
    std::string ManualHint;  // what the warning advises
};

// Entries must stay in the order of TLevel, country first, because the level is the array index;
// the table is built on the first call.
const TLevelTexts& texts(TLevel level) {
    static const std::array<TLevelTexts, kLevelCount> all = {{
        {"Country", "&Страна"_cp, "Выбор страны из справочника"_cp, "Наименование страны"_cp, "страны"_cp,
         "страну"_cp, "Страна указана вручную"_cp, "Нужно выбрать из справочника."_cp},
        {"Region", "&7. Регион"_cp, "Выбор региона из справочника"_cp, "Наименование региона"_cp, "региона"_cp,
         "регион"_cp, "Регион указан вручную"_cp, "Предпочтительно выбрать его из справочника."_cp},
        {"District", "&6. Район"_cp, "Выбор района из справочника"_cp, "Наименование района"_cp, "района"_cp,
         "район"_cp, "Район указан вручную"_cp, "Предпочтительно выбрать его из справочника."_cp},
        {"City", "&5. Город"_cp, "Выбор города из справочника"_cp, "Наименование города"_cp, "города"_cp,
         "город"_cp, "Город указан вручную"_cp, "Предпочтительно выбрать его из справочника."_cp},
        {"Town", "&4. Нас. пункт"_cp, "Выбор населенного пункта из справочника"_cp,
         "Наименование населенного пункта"_cp, "населенного пункта"_cp, "населенный пункт"_cp,
         "Населенный пункт указан вручную"_cp, "Предпочтительно выбрать его из справочника."_cp},
        {"Street", "&3. Улица"_cp, "Выбор улицы из справочника"_cp, "Наименование улицы"_cp, "улицы"_cp,
         "улицу"_cp, "Улица указана вручную"_cp, "Предпочтительно выбрать ее из справочника."_cp},
    }};
    // No range check: Level must be below kLevelCount.
    return all[level];
}

// Control names are built from the level, e.g. named("Edit", lvRegion, "Code") gives
// "EditRegionCode"; ControlsEnable depends on the "Clear" in these names.
std::string named(std::string_view kind, TLevel level, std::string_view suffix = {}) {
    return std::string(kind) + std::string(texts(level).Name) + std::string(suffix);
}

// Geometry of the group box rows.
constexpr int kRowTop = 18, kRowStep = 26, kRowHeight = 21;
// Columns from left to right: pick button, abbreviation edit and its "..." button (124+58+2 = 184,
// ending at 206, before the name at 208), name, code and clear button (472+24 = 496).
constexpr int kPickLeft = 8, kPickWidth = 112;
constexpr int kAbbrLeft = 124, kAbbrWidth = 58, kAbbrPickWidth = 22;
constexpr int kNameLeft = 208, kNameWidth = 200;
constexpr int kCodeLeft = 412, kCodeWidth = 56;
constexpr int kClearLeft = 472, kClearWidth = 24;

// Leaves Position untouched and returns 0 when no character of chars occurs; otherwise Position is
// 1-based, e.g. "12-A" finds '-' at index 2, so Position becomes 3.
char firstOf(const std::string& text, std::string_view chars, int& position) {
    const std::size_t at = text.find_first_of(chars);
    if (at == std::string::npos) return 0;
    position = int(at) + 1;
    return text[at];
}

}  // namespace

const std::string& LevelGenitive(TLevel Level) { return texts(Level).Genitive; }
const std::string& LevelAccusative(TLevel Level) { return texts(Level).Accusative; }

// Forbidden in a house number: blank, double and single quote, brackets, comma, hyphen and
// semicolon.
char HouseForbidden(const std::string& House, int& Position) { return firstOf(House, " \"'(),-;", Position); }
char FlatForbidden(const std::string& Flat, int& Position) { return firstOf(Flat, ",-", Position); }

// The dialog may be closed only while Cancel is enabled, so it stays open during the check that
// FormActivate runs with both buttons disabled.
TFormOmARus::TFormOmARus(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormOmARus");
    build();
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool& can) { can = BitBtnCancel->enabled(); };
    onKeyPress = [this](char& k) { FormKeyPress(k); };
}

void TFormOmARus::build() {
    setCaption("Адрес в России"_cp);
    setBorderStyle(ui::bsSizeable);
    setBounds(0, 0, 520, 380);
    // The house row and the codes beside the names need the designed width:
    // narrower, they would be cut off.
    setConstraints({520, 380, 0, 380});
    setPosition(ui::poScreenCenter);
    // Key preview lets FormKeyPress see '+' before the focused control does.
    setKeyPreview(true);
    PopupMenu1 = make<ui::PopupMenu>("PopupMenu1");
    setPopupMenu(PopupMenu1);

    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, 0, clientWidth(), 33);  // above the status bar
    PanelDown->setBevelOuter(ui::bvNone);
    PanelDown->setAlign(ui::alBottom);
    BitBtnOK = PanelDown->add<ui::Button>("BitBtnOK");
    // OK and Cancel are placed from the right edge, each 100 wide with an 8-pixel gap, and stay
    // there when the form is resized because of their top-right anchors.
    BitBtnOK->setBounds(PanelDown->clientWidth() - 216, 4, 100, 25);
    BitBtnOK->setCaption("Принять"_cp);
    BitBtnOK->setHint("Завершить и принять изменения"_cp);
    BitBtnOK->setDefault(true);
    BitBtnCancel = PanelDown->add<ui::Button>("BitBtnCancel");
    BitBtnCancel->setBounds(PanelDown->clientWidth() - 108, 4, 100, 25);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);
    BitBtnCancel->setCancel(true);
    for (ui::Button* b : {BitBtnOK, BitBtnCancel}) b->setAnchors(ui::akTop | ui::akRight);
    // The modal result is set to 1 only when AcceptCheck passes; Run treats 1 as accepted.
    BitBtnOK->onClick = [this] {
        if (AcceptCheck()) setModalResult(1);
    };
    BitBtnCancel->onClick = [this] { setModalResult(2); };

    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setBevelOuter(ui::bvNone);
    PanelMain->setAlign(ui::alClient);
    PanelMain->setHint("Адрес в России"_cp);
    GroupBox = PanelMain->add<ui::GroupBox>("GroupBox");
    // Nine rows: 18 + 9*26 = 252 high, from the country row down to the house row.
    GroupBox->setBounds(4, 0, PanelMain->clientWidth() - 8, kRowTop + 9 * kRowStep);
    GroupBox->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    GroupBox->setHint("Адрес"_cp);

    buildLevelRow(lvCountry, kRowTop);
    EditPostind = buildCounted("EditPostind", "LabelPostind", "&8. Индекс"_cp, "Почтовый индекс"_cp, kPickLeft,
                               kPickWidth, 64, kRowTop + kRowStep);
    // The postcode uses row 1, so level l goes to row l+1, one row below the index it would
    // otherwise have.
    for (int l = lvRegion; l <= lvStreet; ++l) buildLevelRow(TLevel(l), kRowTop + (l + 1) * kRowStep);
    // Row 8: 18 + 8*26 = 226.
    const int houseTop = kRowTop + 8 * kRowStep;
    EditHouse = buildCounted("EditHouse", "LabelHouse", "&2 Дом"_cp, "Дом"_cp, kPickLeft, kPickWidth, 56, houseTop);
    EditBuilding =
        buildCounted("EditBuilding", "LabelBuilding", "Корпус"_cp, "Корпус (строение и пр.)"_cp, 240, 48, 48, houseTop);
    EditFlat = buildCounted("EditFlat", "LabelFlat", "Квартира"_cp, "Квартира"_cp, 372, 60, 40, houseTop);

    const int buttonsTop = GroupBox->top() + GroupBox->height() + 6;
    // Three equal buttons under the group box, each a third of its width less 8, spaced 4 apart.
    const int third = (GroupBox->width() - 8) / 3;
    auto button = [&](const char* name, const std::string& caption, const std::string& hint, int n) {
        auto* b = PanelMain->add<ui::Button>(name);
        b->setBounds(GroupBox->left() + n * (third + 4), buttonsTop, third, 25);
        b->setCaption(caption);
        b->setHint(hint);
        return b;
    };
    BitBtnLoad = button("BitBtnLoad", "&1. Восстановить адрес"_cp, "Восстановить ранее запомненный адрес"_cp, 0);
    BitBtnCheck = button("BitBtnCheck", "&9. Проверить адрес"_cp, "Проверить адрес"_cp, 1);
    BitBtnSave = button("BitBtnSave", "&0. Запомнить адрес"_cp, "Запомнить адрес для последующего восстановления"_cp, 2);
    BitBtnLoad->onClick = [this] { BitBtnLoadClick(); };
    BitBtnCheck->onClick = [this] { BitBtnCheckClick(); };
    BitBtnSave->onClick = [this] { BitBtnSaveClick(); };
}

// The country row has no abbreviation edit, no abbreviation button and no clear menu item, and its
// name edit is read-only, so only its pick button changes it.
void TFormOmARus::buildLevelRow(TLevel Level, int Top) {
    const TLevelTexts& t = texts(Level);
    auto* pick = GroupBox->add<ui::Button>(named("Button", Level));
    pick->setBounds(kPickLeft, Top - 1, kPickWidth, kRowHeight + 2);
    pick->setCaption(t.PickCaption);
    pick->setHint(t.PickHint);
    pick->onClick = [this, Level] { LevelButtonClick(Level); };
    pick_[Level] = pick;

    if (Level != lvCountry) {
        auto* abbr = GroupBox->add<ui::Edit>(named("Edit", Level, "Short"));
        abbr->setBounds(kAbbrLeft, Top, kAbbrWidth, kRowHeight);
        abbr->setHint("Сокращенное наименование типа адресного элемента"_cp);
        abbr->setCharCase(ui::ecUpperCase);
        // Typing an abbreviation clears this level's code and the codes below it, as typing the
        // name does.
        abbr->onChange = [this, Level] { LevelCodeReset(Level); };
        abbr_[Level] = abbr;
        auto* abbrPick = GroupBox->add<ui::Button>(named("Button", Level, "Short"));
        abbrPick->setBounds(kAbbrLeft + kAbbrWidth + 2, Top, kAbbrPickWidth, kRowHeight);
        abbrPick->setCaption("...");
        abbrPick->setHint("Выбор сокращения из справочника"_cp);
        abbrPick->onClick = [this, Level] { AbbrButtonClick(Level); };
        abbrPick_[Level] = abbrPick;
    }

    auto* name = GroupBox->add<ui::Edit>(named("Edit", Level));
    const int nameLeft = Level == lvCountry ? kAbbrLeft : kNameLeft;
    // The country name starts at the abbreviation column, so it is 208+200-124 = 284 wide, while
    // the other names are 200.
    name->setBounds(nameLeft, Top, kNameLeft + kNameWidth - nameLeft, kRowHeight);
    name->setHint(t.NameHint);
    name->setCharCase(ui::ecUpperCase);
    if (Level == lvCountry) {
        name->setReadOnly(true);
    } else {
        name->onChange = [this, Level] { LevelCodeReset(Level); };
    }
    name_[Level] = name;

    auto* code = GroupBox->add<ui::Edit>(named("Edit", Level, "Code"));
    code->setBounds(kCodeLeft, Top, kCodeWidth, kRowHeight);
    code->setReadOnly(true);
    // The code edit is display only; LevelNormalize writes Codes into it.
    code->setTabStop(false);
    code->setColor(ui::clBtnFace);
    code_[Level] = code;

    auto* clear = GroupBox->add<ui::Button>(named("BitBtn", Level, "Clear"));
    clear->setBounds(kClearLeft, Top, kClearWidth, kRowHeight);
    clear->setCaption("X");
    clear->setHint("Убрать значение адресного элемента"_cp);
    clear->onClick = [this, Level] { LevelClearClick(Level); };
    clear_[Level] = clear;

    if (Level != lvCountry) {
        auto* item = PopupMenu1->items().addItem(named("Menu", Level, "Clear"), "Очистить поле "_cp + t.Genitive);
        // The shortcut digit is the same as in the caption: region gets '7', then one less for
        // each level down to '3' for the street.
        item->setShortCut({ui::Key('7' - (Level - lvRegion)), {false, true, false}});
        item->onClick = [this, Level] { LevelClearClick(Level); };
        clearMenu_[Level] = item;
    }
}

// The info label is named Label + "Info", e.g. "LabelHouseInfo". EditTextChange finds it by
// removing "Edit" from the edit's name, so Name and Label must end alike.
ui::Edit* TFormOmARus::buildCounted(const char* Name, const char* Label, const std::string& Caption,
                                    const std::string& Hint, int Left, int LabelWidth, int Width, int Top) {
    auto* label = GroupBox->add<ui::Label>(Label);
    label->setBounds(Left, Top + 3, LabelWidth - 4, 16);
    label->setCaption(Caption);
    auto* edit = GroupBox->add<ui::Edit>(Name);
    edit->setBounds(Left + LabelWidth, Top, Width, kRowHeight);
    edit->setHint(Hint);
    edit->setCharCase(ui::ecUpperCase);
    edit->onChange = [this, edit] { EditTextChange(edit); };
    label->setFocusControl(edit);
    auto* info = GroupBox->add<ui::Label>(std::string(Label) + "Info");
    info->setBounds(Left + LabelWidth + Width + 4, Top + 3, 48, 16);
    info->setCaption("_______");
    label->centreOn(*edit);
    info->centreOn(*edit);
    return edit;
}

// ---------------------------------------------------------------------------

void TFormOmARus::AddressSet(const fw::TAddress& Address) {
    // While locked, the name and abbreviation change events do not clear the codes that this loop
    // sets.
    UpdateLock();
    fw::Finally unlock([this] { UpdateUnlock(); });
    // For each level, the name is the field after its code and the abbreviation the one after
    // that; the country has no abbreviation edit, so its third field is not read.
    static constexpr std::array<int, kLevelCount> kCodeField = {fw::afCountryCode,  fw::afRegionCode,
                                                                fw::afDistrictCode, fw::afCityCode,
                                                                fw::afSettlementCode, fw::afStreetCode};
    for (int l = lvCountry; l <= lvStreet; ++l) {
        const int field = kCodeField[std::size_t(l)];
        Codes.Code[std::size_t(l)] = Address[std::size_t(field)];
        name_[l]->setText(Address[std::size_t(field + 1)]);
        if (abbr_[l]) abbr_[l]->setText(Address[std::size_t(field + 2)]);
    }
    EditPostind->setText(Address[fw::afIndex]);
    EditHouse->setText(Address[fw::afHouse]);
    EditBuilding->setText(Address[fw::afBuilding]);
    EditFlat->setText(Address[fw::afFlat]);
}

// The levels from region to street are written in triplets (code, name, abbreviation) that start
// at afRegionCode.
fw::TAddress TFormOmARus::AddressGet() const {
    fw::TAddress a;
    a[fw::afCountryCode] = Codes.Country();
    a[fw::afCountry] = name_[lvCountry]->text();
    a[fw::afIndex] = EditPostind->text();
    for (int l = lvRegion; l <= lvStreet; ++l) {
        const std::size_t field = fw::afRegionCode + 3 * std::size_t(l - lvRegion);
        a[field] = Codes.Code[std::size_t(l)];
        a[field + 1] = name_[l]->text();
        a[field + 2] = abbr_[l]->text();
    }
    a[fw::afHouse] = EditHouse->text();
    a[fw::afBuilding] = EditBuilding->text();
    a[fw::afFlat] = EditFlat->text();
    return a;
}

// Shows the country when it has a code, pads the codes and trims the edits, and refreshes the
// character counts before showing the dialog.
bool TFormOmARus::Run(const std::string& Caption) {
    setCaption(Caption);
    LevelChanged(lvCountry);
    AddressNormalize();
    for (ui::Edit* e : {EditPostind, EditHouse, EditBuilding, EditFlat}) EditTextChange(e);
    return showModal() == 1;
}

// The full check, with its boxes, as soon as the dialog shows; only once,
// since the dialog is activated again whenever one of those boxes closes.
void TFormOmARus::FormActivate() {
    if (checkedOnShow_) return;
    checkedOnShow_ = true;
    setActiveControl(EditHouse);
    // Both buttons are off during the first check, so the dialog cannot be closed; Finally
    // re-enables them even if the check throws.
    BitBtnOK->setEnabled(false);
    BitBtnCancel->setEnabled(false);
    fw::Finally enable([this] {
        BitBtnOK->setEnabled(true);
        BitBtnCancel->setEnabled(true);
    });
    AddressCheck();
}

// '+' moves the focus forward like Tab, and clearing Key stops the edit from receiving it.
void TFormOmARus::FormKeyPress(char& Key) {
    if (Key != '+') return;
    selectNext(activeControl(), true, true);
    Key = 0;
}

// substr(4) removes "Edit", e.g. "EditFlat" gives "LabelFlatInfo". An edit that has no such label
// is skipped.
void TFormOmARus::EditTextChange(ui::Edit* Sender) {
    const std::string name = Sender->name();
    if (auto* info = dynamic_cast<ui::Label*>(findComponent("Label" + name.substr(4) + "Info")))
        info->setCaption(om::IntToText(int(Sender->text().size())));
}

void TFormOmARus::BitBtnCheckClick() {
    if (AddressCheck()) om::MessageOK("Сообщение"_cp, "\rАдрес проверен. Ошибок нет.\r"_cp, "OK");
}

// Recurses through child controls; a control whose name contains "Clear" keeps its state but its
// children are still visited.
void TFormOmARus::ControlsEnable(ui::Control* Control, bool Enabled) {
    if (Control->name().find("Clear") == std::string::npos) Control->setEnabled(Enabled);
    if (auto* w = dynamic_cast<ui::WinControl*>(Control))
        for (ui::Control* c : w->controls()) ControlsEnable(c, Enabled);
}

// The focus is taken before anything is disabled. Finally re-enables both panels and restores the
// focus even when Body throws.
void TFormOmARus::WithPanelsDisabled(const std::function<ui::WinControl*()>& Body) {
    ui::WinControl* focus = activeControl();
    ControlsEnable(PanelMain, false);
    ControlsEnable(PanelDown, false);
    fw::Finally enable([&] {
        ControlsEnable(PanelMain, true);
        ControlsEnable(PanelDown, true);
        if (focus) focus->setFocus();
    });
    if (ui::WinControl* target = Body()) focus = target;
}

// ---------------------------------------------------------------------------
// Levels

int TFormOmARus::LevelNormalize(TLevel Level) {
    // The trimmed code is read as its leading number, then padded with zeros to the level width,
    // e.g. 5 with a width of 3 gives "005"; a missing country code becomes 643.
    int value = om::StrToIntLead(om::StrTrim(Codes.Code[Level]));
    if (Level == lvCountry && value == 0) value = 643;
    Codes.Code[Level] = om::StrPadLeft(om::IntToText(value), '0', LevelWidth(Level));
    if (abbr_[Level]) abbr_[Level]->setText(om::StrTrim(abbr_[Level]->text()));
    name_[Level]->setText(om::StrTrim(name_[Level]->text()));
    code_[Level]->setText(Codes.Code[Level]);
    // For the country the first test is true, so the missing abbreviation edit is never read.
    const bool clearable = Level == lvCountry || value != 0 || !name_[Level]->text().empty() ||
                           !abbr_[Level]->text().empty();
    clear_[Level]->setEnabled(clearable);
    // The country has no clear menu item.
    if (clearMenu_[Level]) clearMenu_[Level]->setEnabled(clearable);
    return value;
}

void TFormOmARus::AddressNormalize() {
    LevelNormalize(lvCountry);
    EditPostind->setText(om::StrTrim(EditPostind->text()));
    for (int l = lvRegion; l <= lvStreet; ++l) LevelNormalize(TLevel(l));
    for (ui::Edit* e : {EditHouse, EditBuilding, EditFlat}) e->setText(om::StrTrim(e->text()));
}

void TFormOmARus::LevelChanged(TLevel Level) {
    // A zero code means nothing to show. The lock keeps the edits that LevelShow fills from
    // clearing the code again.
    if (LevelNormalize(Level) == 0) return;
    UpdateLock();
    fw::Finally unlock([this] { UpdateUnlock(); });
    LevelShow(Level);
}

// Recurses down to the street, so typing in the region clears every code from region to street;
// each of these levels normalises to zero and LevelShow is not called for it.
void TFormOmARus::LevelCodeReset(TLevel Level) {
    if (lock_ > 0) return;
    Codes.Code[Level].clear();
    LevelChanged(Level);
    if (Level < lvStreet) LevelCodeReset(TLevel(Level + 1));
}

ui::WinControl* TFormOmARus::NextOf(TLevel Level) const {
    // After a pick the focus goes to the next level's pick button, or to the house after the
    // street.
    return Level < lvStreet ? static_cast<ui::WinControl*>(pick_[Level + 1]) : EditHouse;
}

void TFormOmARus::LevelButtonClick(TLevel Level) {
    WithPanelsDisabled([&]() -> ui::WinControl* {
        // Any level below the country needs a country code first; the focus then goes to the
        // country pick.
        if (Level != lvCountry && CodeIsZero(Codes.Country())) {
            om::MessageOK("Внимание!"_cp, "\rСтрана не указана!\r"_cp, "OK");
            return pick_[lvCountry];
        }
        // nullptr when the pick was cancelled, which keeps the previous focus. After a pick the
        // lower levels are reset.
        if (!LevelPick(Level)) return nullptr;
        if (Level < lvStreet) LevelCodeReset(TLevel(Level + 1));
        return NextOf(Level);
    });
}

void TFormOmARus::LevelClearClick(TLevel Level) {
    WithPanelsDisabled([&]() -> ui::WinControl* {
        // Clears the code and text, normalises the code to zeros, calls the LevelCleared hook,
        // resets the levels below and focuses the level's pick button.
        Codes.Code[Level].clear();
        name_[Level]->setText({});
        if (abbr_[Level]) abbr_[Level]->setText({});
        LevelChanged(Level);
        LevelCleared(Level);
        if (Level < lvStreet) LevelCodeReset(TLevel(Level + 1));
        return pick_[Level];
    });
}

// The current abbreviation's code is looked up for the level number as text; AbbrPick may change
// both, and the chosen abbreviation is written back.
void TFormOmARus::AbbrChoose(ui::Edit* Edit, int Level) {
    std::string abbr = om::StrTrim(Edit->text());
    std::string code = AbbrCodeFind(om::IntToText(Level), abbr, {});
    AbbrPick(Level, code, abbr);
    Edit->setText(abbr);
}

void TFormOmARus::AbbrButtonClick(TLevel Level) {
    // In this class AbbrLevelOf(Level + 2) gives Level back; the reset then clears this level's
    // code and the codes below.
    AbbrChoose(abbr_[Level], AbbrLevelOf(Level + 2));
    LevelCodeReset(Level);
}

// ---------------------------------------------------------------------------
// Checks

bool TFormOmARus::AskBack(const std::string& Text) {
    // Button 1 is "Вернуться", so true means the user went back.
    return om::MessageOKCancel("Внимание!"_cp, Text, "Вернуться"_cp, "Оставить так"_cp) == 1;
}

// Typed means a name, or an abbreviation where the level has one, with a zero code.
bool TFormOmARus::LevelManual(TLevel Level) const {
    return CodeIsZero(Codes.Code[Level]) &&
           (!name_[Level]->text().empty() || (abbr_[Level] && !abbr_[Level]->text().empty()));
}

int TFormOmARus::ManualLevel() {
    for (int l = lvCountry; l <= lvStreet; ++l)
        if (LevelManual(TLevel(l))) return l;
    return -1;
}

// Normalises first, so codes and texts are current. Only the first level typed without a code is
// reported; choosing "Оставить так" goes on to the character checks.
bool TFormOmARus::AddressCheckAsk() {
    AddressNormalize();
    if (const int level = ManualLevel(); level >= 0) {
        const TLevelTexts& t = texts(TLevel(level));
        if (AskBack("\r" + t.Manual + "!\r" + t.ManualHint + "\r")) {
            pick_[level]->setFocus();
            return false;
        }
    }
    int position = 0;
    for (auto [edit, forbidden, where] : {std::tuple{EditHouse, &HouseForbidden, " в номере дома!\r"_cp},
                                          std::tuple{EditFlat, &FlatForbidden, " в номере квартиры!\r"_cp}}) {
        const char c = forbidden(edit->text(), position);
        if (c == 0) continue;
        if (AskBack("\rНедопустимый символ "_cp + om::StrQuoted(std::string(1, c)) + where)) {
            edit->setFocus();
            // Position is 1-based. For "12 A", the blank at index 2 gives Position 3 and a
            // selection from 2.
            edit->setSelStart(position - 1);
            edit->setSelLength(1);
            return false;
        }
    }
    return true;
}

bool TFormOmARus::AddressCheckList(std::vector<std::string>& List) {
    // Appends to List without clearing it; the result is true only when this call added nothing.
    const std::size_t before = List.size();
    AddressNormalize();
    for (int l = lvCountry; l <= lvStreet; ++l)
        if (LevelManual(TLevel(l))) List.push_back(texts(TLevel(l)).Manual);
    int position = 0;
    if (const char c = HouseForbidden(EditHouse->text(), position))
        List.push_back("Недопустимый символ "_cp + om::StrQuoted(std::string(1, c)) + " в номере дома"_cp);
    if (const char c = FlatForbidden(EditFlat->text(), position))
        List.push_back("Недопустимый символ "_cp + om::StrQuoted(std::string(1, c)) + " в номере квартиры"_cp);
    return List.size() == before;
}

// The virtual AddressCheck runs first. Then a street without a code and an empty house are each
// reported, and either can be left as it is.
bool TFormOmARus::AcceptCheck() {
    if (!AddressCheck()) return false;
    const std::string leave = "нажмите кнопку "_cp + om::StrQuoted("Оставить так"_cp) + ".\r";
    if (CodeIsZero(Codes.Code[lvStreet]) &&
        AskBack("\rНе указана улица!\rПредпочтительно выбрать ее из справочника.\r\rЕсли в справочнике нет улиц,\r"_cp +
                leave)) {
        pick_[lvStreet]->setFocus();
        return false;
    }
    if (EditHouse->text().empty() &&
        AskBack("\rНе указан дом!\rНомер дома указывается вручную.\r\rЕсли в населенном пункте нет нумерации домов,\r"_cp +
                leave)) {
        EditHouse->setFocus();
        return false;
    }
    return true;
}

}  // namespace yepo08a
