/*
 * Runs the program's main window. The constructor builds the controls, then runs the start-up
 * under a title window: parameters and folders, logging, the instance block number, the update
 * version, the settings store, the older package's year and a check for data, with a first-run
 * copy of the template year when none is found. Any failure leaves the window not ready, and its
 * first activation then closes it. Each button's work goes through OperationRun, which disables
 * the controls and pauses the refresh timer, then restores both. Each timer tick redraws the
 * warning about other running copies and decides again which year commands are allowed.
 */
#include "Lord.h"

#include <algorithm>
#include <cstdio>

#include "CardIndex.h"
#include "Coordination.h"
#include "Docums.h"
#include "OldPackage.h"
#include "StartY.h"
#include "TamoVar.h"
#include "Titul.h"
#include "Years.h"
#include "db/OmBase.h"
#include "dbf/OzBase.h"
#include "files/OmDir.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "os/local_time.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

constexpr std::string_view kVersionLabel = " Версия 2018.06.19 "_cpv;
// Compared as text with the eight characters of the update marker; both are fixed-width digit
// strings, so text order is numeric order.
constexpr std::string_view kVersion = "20180619";
// The folder under Path1st whose tree the first run copies into the new year's folder.
constexpr std::string_view kTemplateYear = "2017";
constexpr std::string_view kSettingsKey = "Настройки базы данных"_cpv;
constexpr std::string_view kYearField = "Год"_cpv;

constexpr int kLordMargin = 12;
constexpr int kLordButtonHeight = 28;
// A button's 28 pixels plus a 4-pixel gap.
constexpr int kRow = 32;
constexpr int kStripHeight = 16;

std::string thisYear() { return om::StrPadLeft(om::IntToText(os::localNow().year), '0', 4); }

// The first run suggests today's year, or the nearest year the program works
// with: a suggestion that the dialog itself refuses would only be in the way.
std::string startYearSuggested() { return om::IntToText(std::clamp(os::localNow().year, kYearFirst, kYearLast)); }

}  // namespace

TFormLord::TFormLord(ui::Component* Owner) : om::TOmFormMain(Owner) {
    // controlsMake must come first: the start-up writes EditYear, and FormCreate's closing
    // ControlsEnable touches every button and the warning label.
    controlsMake();
    yearArcWire();
    FormCreate();
}

TFormLord::~TFormLord() { FormDestroy(); }

// ---------------------------------------------------------------------------
// The window

void TFormLord::controlsMake() {
    setCaption("Сотрудия"_cp);
    setBorderStyle(ui::bsSingle);
    setBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
    setPosition(ui::poScreenCenter);
    setBounds(0, 0, 400, 400);
    setConstraints({.minWidth = 400, .minHeight = 400, .maxWidth = 400, .maxHeight = 400});

    LabelYear = add<ui::Label>("LabelYear");
    LabelYear->setBounds(kLordMargin + 80, 15, 100, 16);
    LabelYear->setCaption("Рабочий год"_cp);
    EditYear = add<ui::Edit>("EditYear");
    EditYear->setBounds(kLordMargin + 190, 12, 60, 21);
    EditYear->setReadOnly(true);
    EditYear->setColor(ui::clBtnFace);
    // Only the year operations change it: the focus starts on the card
    // index's button, and Enter there opens it.
    EditYear->setTabStop(false);
    EditYear->setHint("Рабочий год"_cp);
    EditYear->setShowHint(true);
    LabelYear->setFocusControl(EditYear);

    // Rows stack from top 44: a bevel, then buttons at 52, 84 and 116; each later bevel sits 34
    // below the last button (150, 256, 298) with its buttons 8 lower, so Exit spans 306 to 334.
    int top = 44;
    bevelAdd("Bevel1", top);
    BitBtnOpen = buttonAdd("BitBtnOpen", top += 8, "&2. Картотека отдела кадров"_cp,
                           "Работа с картотекой отдела кадров"_cp);
    BitBtnOpen->setDefault(true);
    BitBtnOpen->onClick = [this] { BitBtnOpenClick(); };
    BitBtnZOtp = buttonAdd("BitBtnZOtp", top += kRow, "&3. Документы"_cp,
                           "Первичная учетная документация по учету труда"_cp);
    BitBtnZOtp->onClick = [this] { BitBtnZOtpClick(); };
    BitBtnDocumsA = buttonAdd("BitBtnDocumsA", top += kRow, "&4. Документы (по спискам)"_cp,
                              "Первичная учетная документация по учету труда"_cp);
    BitBtnDocumsA->onClick = [this] { BitBtnDocumsAClick(); };

    bevelAdd("Bevel2", top += kRow + 2);
    BitBtnYearChange = buttonAdd("BitBtnYearChange", top += 8, "Изменить рабочий год"_cp, "");
    BitBtnYear = buttonAdd("BitBtnYear", top += kRow, "Установка нового года"_cp, "");
    BitBtnYearArc = buttonAdd("BitBtnYearArc", top += kRow, "Установка архивного года"_cp, "");

    bevelAdd("Bevel3", top += kRow + 2);
    BitBtnOptions = buttonAdd("BitBtnOptions", top += 8, "Настро&йка"_cp, "Настройка параметров работы"_cp);
    BitBtnOptions->setEnabled(false);

    bevelAdd("Bevel4", top += kRow + 2);
    BitBtnCancel = buttonAdd("BitBtnCancel", top += 8, "Выход"_cp, "Завршение работы приложения"_cp);
    // Esc presses Exit, which closes the window.
    BitBtnCancel->setCancel(true);
    BitBtnCancel->onClick = [this] { close(); };

    // The bottom line, just above the status bar.
    LabelYMDBlock = add<ui::Label>("LabelYMDBlock");
    LabelYMDBlock->setAutoSize(false);
    // The 16-pixel height set here is what the bottom alignment keeps; the strip sits just above
    // StatusBarOm, which must already exist.
    LabelYMDBlock->setBounds(0, StatusBarOm->top() - kStripHeight, clientWidth(), kStripHeight);
    LabelYMDBlock->setAlign(ui::alBottom);
    LabelYMDBlock->setLayout(ui::tlCenter);
    LabelYMDBlock->setAlignment(ui::taCenter);
    LabelYMDBlock->setColor(ui::clAqua);
    ui::Font warning = font();
    warning.bold = true;
    warning.color = ui::clBlue;
    LabelYMDBlock->setFont(warning);
    LabelYMDBlock->setCaption("Одновременная работа нескольких экземпляров программы!"_cp);
    // Hidden until YMDBlockShow finds a block count other than 1.
    LabelYMDBlock->hide();

    PopupMenuYear = make<ui::PopupMenu>("PopupMenuYear");
    MenuYear2008 = PopupMenuYear->items().addItem("MenuYear2008", "Установка нового 2008 года"_cp);
    MenuYearNNNN = PopupMenuYear->items().addItem("MenuYearNNNN", "Установка нового года"_cp);
    yearHandlersWire();

    TimerYMDBlock = make<ui::Timer>("TimerYMDBlock");
    // Three seconds between ticks once enabled; FormCreate's TimerYMDBlockOn and each activation
    // switch it on.
    TimerYMDBlock->setInterval(3000);
    TimerYMDBlock->setEnabled(false);
    TimerYMDBlock->onTimer = [this] { TimerYMDBlockTimer(); };

    setActiveControl(BitBtnOpen);
    onShow = [this] { FormShow(); };
    onActivate = [this] { FormActivate(); };
    onDeactivate = [] {
        om::LogWrite(10, "FormLord: FormDeactivate...");
        om::LogWrite(10, "FormLord: FormDeactivate Done");
    };
    onHide = [] {
        om::LogWrite(10, "FormLord: FormHide...");
        om::LogWrite(10, "FormLord: FormHide Done");
    };
    // Closing stops the refresh, so no tick works on a window that is going away.
    onClose = [this](ui::CloseAction&) { TimerYMDBlock->setEnabled(false); };
}

ui::GlyphButton* TFormLord::buttonAdd(std::string name, int top, std::string caption, std::string hint) {
    auto* b = add<ui::GlyphButton>(std::move(name));
    b->setBounds(kLordMargin, top, clientWidth() - 2 * kLordMargin, kLordButtonHeight);
    b->setCaption(std::move(caption));
    b->setHint(std::move(hint));
    // Only buttons with a hint show one; the three year buttons get none.
    b->setShowHint(!b->hint().empty());
    return b;
}

void TFormLord::bevelAdd(std::string name, int top) {
    auto* bevel = add<ui::Bevel>(std::move(name));
    bevel->setShape(ui::bsTopLine);
    bevel->setBounds(kLordMargin / 2, top, clientWidth() - kLordMargin, 2);
}

int TFormLord::WorkingYear() const { return om::StrToIntLead(EditYear->text()); }

void TFormLord::ControlsDisable() {
    // BitBtnCancel is disabled with the rest: TimerYMDBlockTimer reads its enabled state as the
    // sign that no operation is running.
    const std::initializer_list<ui::Control*> controls = {EditYear,      LabelYear,        BitBtnOpen, BitBtnZOtp,
                                                          BitBtnDocumsA, BitBtnOptions,    BitBtnYear, BitBtnYearChange,
                                                          BitBtnYearArc, BitBtnCancel};
    for (ui::Control* c : controls) c->setEnabled(false);
}

void TFormLord::ControlsEnable() {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{BitBtnCancel, EditYear, LabelYear, BitBtnOpen, BitBtnZOtp, BitBtnDocumsA})
        c->setEnabled(true);
    BitBtnOptions->setEnabled(false);
    // YMDBlockShow also refreshes the warning; while other copies run, no year command is offered.
    const bool alone = !YMDBlockShow();
    const int year = WorkingYear();
    BitBtnYearChange->setEnabled(alone);
    // The archive year needs the older package's year and a working year inside the old range; a
    // new year needs a working year below kYearLast.
    BitBtnYearArc->setEnabled(alone && !oldYear_.empty() && year >= kYearFirst && year <= kOldYearLast);
    BitBtnYear->setEnabled(alone && year < kYearLast);
}

bool TFormLord::YMDBlockShow() {
    const int count = HV_YMDBlockCount();
    // Any count but 1 shows the warning: 2 running copies and a count of 0 both give true and lock
    // the year commands.
    const bool others = count != 1;
    LabelYMDBlock->setCaption(HV_YMDBlockText(count));
    LabelYMDBlock->setEnabled(others);
    LabelYMDBlock->setVisible(others);
    return others;
}

// A counter of -1 or below keeps the timer off until as many "on" follow.
void TFormLord::TimerYMDBlockOff() {
    if (--timerCount_ == 0) TimerYMDBlock->setEnabled(false);
}

// From 0 the counter reaches 1 and the timer runs; after two Offs from 1 (down to -1) it takes two
// Ons to restart it.
void TFormLord::TimerYMDBlockOn() {
    if (++timerCount_ == 1) TimerYMDBlock->setEnabled(true);
}

void TFormLord::TimerYMDBlockTimer() {
    // Off then On pauses the timer for the refresh and, from a counter of 1, brings it back to 1
    // and enables it again.
    TimerYMDBlockOff();
    YMDBlockShow();
    if (BitBtnCancel->enabled()) ControlsEnable();  // idle, not inside an operation
    TimerYMDBlockOn();
}

void TFormLord::OperationRun(const std::function<ui::WinControl*()>& Operation) {
    // Frame's destructor restores the window even when Operation throws: controls back on, the
    // timer resumed, and the focus on the control the operation asked for, else on the one active
    // before.
    struct Frame {
        TFormLord& lord;
        ui::WinControl* before;
        ui::WinControl* next = nullptr;
        ~Frame() {
            lord.ControlsEnable();
            lord.TimerYMDBlockOn();
            if (next && next->canFocus())
                next->setFocus();
            else if (before && before->canFocus())
                before->setFocus();
        }
    } frame{*this, activeControl()};
    // The timer is paused before the controls are disabled, so no tick enables them again during
    // the operation.
    TimerYMDBlockOff();
    ControlsDisable();
    // next is set only when Operation returns; after an exception the focus falls back to before.
    frame.next = Operation();
}

void TFormLord::CommandRefuse(const std::string& Command, const std::string& Reason, const std::string& Text) {
    om::LogWrite(0, "Команда "_cp + om::StrQuoted(Command) + " НЕ выполнена ("_cp + Reason + ")");
    om::MessageCancelTextLast(
        "Внимание!"_cp, "Отмена"_cp,
        "\rКоманду "_cp + om::StrQuoted(Command) + "\rвыполнить НЕВОЗМОЖНО!\r\r"_cp + Text + "\r");
}

void TFormLord::StartDefineRefuse(const std::string& Reason, const std::string& Text) {
    om::LogWrite(0, "Стартовое определение БД НЕ выполнено ("_cp + Reason + ")");
    om::MessageCancelTextLast("Внимание!"_cp, "Отмена"_cp,
                              "\rСтартовое определение Баз Данных\rвыполнить НЕВОЗМОЖНО!\r\r"_cp + Text + "\r");
}

void TFormLord::UpdateVersionRead() {
    om::TOmFile file;
    file.FileNameSet(Layout().PathDll + "_Ver_._OK");
    if (!file.FileExists()) return;
    file.FileOpenRead();
    const std::string date = file.StrRead(8);
    file.FileClose();
    if (date.empty()) return;
    om::LogWrite(0, "Версия обновления="_cp + date);
    // An update no newer than this build adds nothing to the label.
    if (date <= kVersion) return;
    ui::Label* label = titul_->LabelVersion;
    // The std::min bounds keep substr from throwing when fewer than eight characters were read:
    // five characters give the first four, a dot, the fifth and a dot.
    const std::string dotted = om::StrLeft(date, 4) + "." + date.substr(std::min<std::size_t>(4, date.size()), 2) +
                               "." + date.substr(std::min<std::size_t>(6, date.size()), 2);
    // Appended before startUp copies the label's trimmed caption into the application title.
    label->setCaption(label->caption() + "- " + dotted + " ");
    label->invalidate();
}

// ---------------------------------------------------------------------------
// Start-up

void TFormLord::FormCreate() {
    // notReady_ stays true unless dataCheck or startDefine sets it false; startUp's result is not
    // consulted, because FormActivate closes a window that is not ready.
    notReady_ = true;
    oldYear_.clear();
    timerCount_ = 0;
    titleShow();
    ini_ = std::make_unique<om::TOmIni>();
    startUp();
    // Runs whether the start-up succeeded or not.
    titul_->BlendClose();
    ControlsEnable();
    TimerYMDBlockOn();
    om::LogWrite(10, "FormLord: FormCreate Done");
}

void TFormLord::titleShow() {
    titul_ = std::make_unique<TFormTitul>();
    titul_->LabelVersion->setCaption(std::string(kVersionLabel));
    titul_->show();
    titul_->BlendHold();
}

// The steps that may end the start-up early; the window stays not ready then.
bool TFormLord::startUp() {
    TLayout& L = Layout();
    // A failure with FolderFailed set is reported on stderr as UTF-8 and in a message; any other
    // failure ends the start-up without a word.
    if (!HV_ParamsDefine()) {
        if (!L.FolderFailed.empty()) {
            // The program cannot work without its folders: say which one.
            const std::string told = "невозможно создать папку "_cp + L.FolderFailed;
            std::fprintf(stderr, "Tamo: %s\n", om::cp1251ToUtf8(told).c_str());
            om::MessageCancel("Внимание! Ошибка!"_cp,
                              "\rНевозможно создать папку:\r"_cp + L.FolderFailed +
                                  "\r\rСообщите об этом обслуживающему персоналу!\r"_cp,
                              "Закрыть"_cp);
        }
        return false;
    }
    // Logging starts with an empty instance tag; it is set up again with the number once
    // HV_YMDBlockSet has given one.
    om::LogSetup(L.LogPath, "Tamo[]: ", 0, L.LogLevel);
    om::LogOn();
    om::LogWrite(0, om::StrOfChar('-', 30) + " Версия="_cp + std::string(kVersion));
    om::LogWrite(10, "FormLord: FormCreate...");
    if (!StartupWait()) return false;
    HV_YMDBlockSet(true);
    // An empty block number means this copy got no block, and the start-up ends.
    if (HV_YMDBlockNum().empty()) {
        om::LogWrite(0, "НЕВОЗМОЖНО ЗАПУСТИТЬ ПРОГРАММУ!"_cp);
        om::MessageCancel("Внимание! Ошибка!"_cp,
                          "\rНЕВОЗМОЖНО ЗАПУСТИТЬ ПРОГРАММУ!\r\rСообщите об этом обслуживающему персоналу!\r"_cp,
                          "Закрыть"_cp);
        return false;
    }
    om::LogSetup(L.LogPath, "Tamo[" + HV_YMDBlockNum() + "]: ", 0, L.LogLevel);
    logPathsWrite();
    UpdateVersionRead();
    // The title uses the label's caption after UpdateVersionRead may have extended it.
    ui::application().setTitle("Сотрудия ("_cp + om::StrTrim(titul_->LabelVersion->caption()) + ")");
    setCaption(ui::application().title());
    // The handlers must be in place before the store is controlled and read.
    settingsDefine();
    if (!ini_->BaseControl(true, true, false)) return false;
    // Runs before dataCheck, which compares the working year with the older package's year.
    oldYearRead();
    ini_->Read();
    om::LogWrite(0, "Рабочий год = "_cp + om::StrQuoted(EditYear->text()));
    dataCheck();
    return true;
}

void TFormLord::logPathsWrite() {
    const TLayout& L = Layout();
    const std::pair<const char*, std::string> lines[] = {
        {"PathDefault", L.PathDefault}, {"PathOmBase", L.PathOmBase}, {"PathBD", L.PathBD},
        {"PathSys", L.PathSys},         {"PathExp", L.PathExp},       {"PathApp", L.PathApp},
        {"PathData", L.PathData},       {"PathLocal", L.PathLocal},   {"PathDll", L.PathDll},
        {"PathSystem", L.PathSystem},   {"PathARus", L.PathARus},     {"PathCorix", L.PathCorix},
        {"Path1st", L.Path1st},         {"PathIniM", L.PathIniM},     {"PathIniD", L.PathIniD},
        {"FileIniM", L.FileIniM},       {"FileIniD", L.FileIniD},     {"LogPath", L.LogPath},
        {"LogLevel", om::IntToText(L.LogLevel)}, {"PrnPath", L.PrnPath},
    };
    // Each path is logged at level 1 as one name=value line.
    for (const auto& [name, value] : lines) om::LogWrite(1, std::string(name) + "=" + value);
}

// The older payroll package keeps its year in the first live record of its
// settings table.
void TFormLord::oldYearRead() {
    const std::string path = RostumFilePath("Rostum.ini");
    // No settings file of the older package means no old year.
    if (path.empty()) return;
    om::TOzBase table;
    table.FileNameSet(path);
    if (!table.Open()) return;
    // Records are numbered from 1; the loop also stops as soon as RecordGo fails.
    for (int n = 1; n <= table.RecordCount && table.RecordGo(n); ++n) {
        // A record flagged '*' is passed over; the first other record that reads gives the year.
        if (table.RecordRead() && table.Flag != '*') {
            oldYear_ = table.ValueGetByName("YEAR");
            om::LogWrite(0, "Год в старых БД = "_cp + om::StrQuoted(oldYear_));
            break;
        }
        // Messages are processed between skipped records, keeping the window responsive on a long
        // table.
        ui::application().processMessages();
    }
    table.Close();
}

void TFormLord::dataCheck() {
    const int year = WorkingYear();
    // With a working year in the old range and an old year known, the old year replaces the
    // working year, is written to the store, and no data check runs.
    if (!oldYear_.empty() && year >= kYearFirst && year <= kOldYearLast) {
        EditYear->setText(oldYear_);
        ini_->Write();
        om::LogWrite(0, "Фиксированный год = "_cp + om::StrQuoted(oldYear_));
        notReady_ = false;
        return;
    }
    om::LogWrite(1, "Проверка наличия БД..."_cp);
    std::string found;
    // FolderFindFirst returns 0 when some entry under PathData starting with 2 exists; startDefine
    // names its folder by the year, so such a year folder counts as data present.
    if (om::FolderFindFirst(Layout().PathData + "2*.*", true, found) == 0) {
        om::LogWrite(0, "Проверка наличия БД выполнена = "_cp + om::StrQuoted(Layout().PathData + found));
        notReady_ = false;
        return;
    }
    om::LogWrite(0, "Проверка наличия БД выполнена = ТРЕБУЕТСЯ стартовое определение"_cp);
    // The first-run definition runs through ServiceRun, with StartDefineRefuse reporting any
    // refusal.
    ServiceRun([this](const std::string& reason, const std::string& text) { StartDefineRefuse(reason, text); },
               [this] { startDefine(); });
}

// The first run: the template year becomes the first year of the data.
void TFormLord::startDefine() {
    const Refusal refuse = [this](const std::string& reason, const std::string& text) {
        StartDefineRefuse(reason, text);
    };
    const std::string question =
        "\rПри первом запуске программы необходимо\rвыполнить стартовое определение\rБаз Данных.\r"_cp
        "\rНажмите \"Выполнить\" (рекомендуется), чтобы\rскопировать установочные файлы Базы Данных,"_cp
        "\rили \"Нет\", чтобы закрыть программу.\r"_cp;
    // Any answer but Execute leaves the window not ready, so its first activation closes it.
    if (om::MessageOKCancel("Внимание!"_cp, question, "Выполнить"_cp, "Нет"_cp) != ui::mrOk) {
        om::LogWrite(0, "Стартовое определение БД НЕ выполнено (отказ пользователя)"_cp);
        return;
    }
    // The single-copy check runs before the dialog and again after it, since the dialog can stay
    // open for any length of time.
    if (!SoleInstance(refuse)) return;
    TFormStartY dialog;
    dialog.EditYear->setText(startYearSuggested());
    // Cancelling the year dialog also leaves the window not ready.
    if (dialog.showModal() != ui::mrOk) {
        om::LogWrite(0, "Стартовое определение БД НЕ выполнено (год не указан)"_cp);
        return;
    }
    if (!SoleInstance(refuse)) return;
    const std::string year = dialog.EditYear->text();
    EditYear->setText(year);
    ini_->Write();
    om::LogWrite(0, "Стартовый год = "_cp + om::StrQuoted(year));

    std::string source = Layout().Path1st;
    std::string target = Layout().PathData;
    // Both calls join the year names onto the base paths and rewrite source and target as full
    // folders ending in a backslash; the target is tried only if the template folder exists or
    // could be made.
    const bool sourceMade = om::FolderEnsure(source, kTemplateYear, true, true);
    const bool targetMade = sourceMade && om::FolderEnsure(target, year, true, true);
    om::LogWrite(0, "Стартовое определение БД..."_cp);
    om::LogWrite(0, " " + om::StrQuoted(source) + " => " + om::StrQuoted(target));
    // The marker says the year is complete: only after the whole copy.
    if (targetMade && om::FolderCopyTree(source, target, " ") && YearCardIndexEnsure(target, year) &&
        YearMarkerWrite(target, "Стартовое определение БД выполнено"_cp)) {
        om::LogWrite(0, "Стартовое определение БД завершено"_cp);
        notReady_ = false;
        return;
    }
    // A half-made first year would pass for a made one at the next start.
    if (targetMade) om::FolderDelete(target, " ");
    StartDefineRefuse("СБОЙ КОПИРОВАНИЯ"_cp, "Сбой копирования установочных файлов!"_cp);
}

// ---------------------------------------------------------------------------
// Settings

void TFormLord::settingsDefine() {
    // The year lives in FileIniD under kSettingsKey, as the field kYearField.
    ini_->FileNameSet(Layout().FileIniD);
    ini_->Key = std::string(kSettingsKey);
    // A newly defined store describes its year field.
    ini_->OnSystemDefine = [](om::TOmIni&, om::TOmBase& Base) { Base.ValueSet(kYearField, "Рабочий год"_cp); };
    // Today's year until the store says otherwise.
    ini_->OnReadBegin = [this](om::TOmIni&) { EditYear->setText(thisYear()); };
    ini_->OnReadDo = [this](om::TOmIni&, om::TOmBase& Base) {
        // The current text, today's year from OnReadBegin, is passed to ValueGet with the field;
        // the result is trimmed.
        EditYear->setText(om::StrTrim(Base.ValueGet(kYearField, EditYear->text())));
    };
    ini_->OnWriteDo = [this](om::TOmIni&, om::TOmBase& Base) {
        Base.ValueSet(kYearField, om::StrTrim(EditYear->text()));
    };
}

// ---------------------------------------------------------------------------
// Events

void TFormLord::FormShow() {
    om::LogWrite(10, "FormLord: FormShow...");
    // Controls are enabled only for a ready window.
    if (Ready()) ControlsEnable();
    om::LogWrite(10, "FormLord: FormShow Done");
}

void TFormLord::FormActivate() {
    om::LogWrite(10, "FormLord: FormActivate...");
    // A failed start-up ends here: the first activation closes the window.
    if (!Ready())
        close();
    else
        TimerYMDBlock->setEnabled(true);
    om::LogWrite(10, "FormLord: FormActivate Done");
}

void TFormLord::FormDestroy() {
    om::LogWrite(10, "FormLord: FormDestroy...");
    om::LogWrite(1, "Освобождение ресурсов..."_cp);
    // The title window and the settings store go first; the block is freed and the log closed
    // last, so every step is still logged.
    titul_.reset();
    ini_.reset();
    om::LogWrite(0, "Освобождение ресурсов завершено"_cp);
    HV_YMDBlockFree(true);
    om::LogWrite(10, "FormLord: FormDestroy Done");
    om::LogWrite(0, om::StrOfChar('=', 30));
    om::LogOff();
}

void TFormLord::BitBtnOpenClick() {
    OperationRun([this]() -> ui::WinControl* {
        // A year without installed data moves the focus to the new-year button afterwards.
        return CardIndexRun(EditYear->text()) == CardIndexEnd::YearNotInstalled ? BitBtnYear : nullptr;
    });
}

void TFormLord::BitBtnZOtpClick() { documsShow(Docums); }

void TFormLord::BitBtnDocumsAClick() { documsShow(DocumsA); }

void TFormLord::documsShow(TFormDocumsBase* Window) {
    OperationRun([&]() -> ui::WinControl* {
        // A missing window leaves nothing to show; OperationRun still restores the controls.
        if (!Window) return nullptr;
        const int year = WorkingYear();
        Window->YearSet(year);
        // A year that cannot be opened sends the focus to the new-year button instead of showing
        // the window.
        if (!YearOpenCheck(year)) return BitBtnYear;
        Window->showModal();
        return nullptr;
    });
}

}  // namespace tamo
