/*
 * Is the window of the whole-index check: tick boxes built from a table, a run button, a progress
 * panel with a stop button, a read-only memo, and print and exit buttons. A click on the run
 * button reads the ticked kinds and takes the given sources or builds its own, then restarts the
 * reused FindErrCard. cardsTest then walks the list's rows, gets each card through listed_, tests
 * it, and appends a heading and its findings to report_, writing them to the log too when the log
 * is kept. The report goes into the memo in one swap when the click's handler ends. Printing
 * writes the memo's text, or the report so far during a run, to a file and opens it.
 */
#include "FormFindErr.h"

#include <string_view>

#include "Rost16a/HeadVar.h"
#include "Rost16a/window/StopPanel.h"
#include "document/DocumentPrint.h"
#include "files/OmFile.h"
#include "os/memory.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/application.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// A row binds the form's field for its box and the test flag it sets. A null kind means the box
// sets no test, and a null logged means the box is never logged.
struct KindBox {
    ui::CheckBox* TFormFindErr::*box;
    const char* name;
    const char* caption;  // UTF-8
    bool enabled;
    const char* logged;  // UTF-8; null for none
    bool FindErrKinds::*kind;
};

// The order here is the boxes' order on screen, three to a row.
const KindBox kKindBoxes[] = {
    {&TFormFindErr::CheckBoxINN, "CheckBoxINN", "Отсутствие ИНН", true, "  - Отсутствие ИНН", &FindErrKinds::Inn},
    {&TFormFindErr::CheckBoxINNBad, "CheckBoxINNBad", "Неправильный ИНН", true, "  - Неправильный ИНН",
     &FindErrKinds::InnBad},
    {&TFormFindErr::CheckBoxPFN, "CheckBoxPFN", "Отсутствие СНИЛС", true, "  - Отсутствие ПФН", &FindErrKinds::Pfn},
    {&TFormFindErr::CheckBoxPFNBad, "CheckBoxPFNBad", "Неправильный СНИЛС", true, "  - Неправильный ПФН",
     &FindErrKinds::PfnBad},
    {&TFormFindErr::CheckBoxCtgr, "CheckBoxCtgr", "Отсутствие категории", false, nullptr, nullptr},
    {&TFormFindErr::CheckBoxCtgrBad, "CheckBoxCtgrBad", "Несуществующая категория", false, nullptr, nullptr},
    {&TFormFindErr::CheckBoxFIOBad, "CheckBoxFIOBad", "Недопустимые символы в ФИО", true,
     "  - Недопустимые символы в ФИО", &FindErrKinds::FioBad},
    {&TFormFindErr::CheckBoxStagNull, "CheckBoxStagNull", "Нет записи о стаже", true, "  - Нет записи о стаже",
     &FindErrKinds::StagNull},
    {&TFormFindErr::CheckBoxStag, "CheckBoxStag", "Ошибки в стаже", true, "  - Ошибки в стаже", &FindErrKinds::Stag},
    {&TFormFindErr::CheckBoxDoc, "CheckBoxDoc", "Ошибки в документе", true, "  - Ошибки в документе",
     &FindErrKinds::Doc},
    {&TFormFindErr::CheckBoxAddr, "CheckBoxAddr", "Ошибки в адресе", true, "  - Ошибки в адресе", &FindErrKinds::Addr},
    {&TFormFindErr::CheckBoxDouble, "CheckBoxDouble", "Дубликаты", true, "  - Дубликаты", &FindErrKinds::Double},
    {&TFormFindErr::CheckBoxStatus, "CheckBoxStatus", "Ошибки в статусе", true, "  - Ошибки в статусе",
     &FindErrKinds::Status},
    // Offered only where the build tests the category periods.
    {&TFormFindErr::CheckBoxCategory, "CheckBoxCategory", "Ошибки в ПФР \"Категории\"", false,
     "  - Ошибки в ПФР \"Категории\"", &FindErrKinds::Category},
    {&TFormFindErr::CheckBoxNBFv, "CheckBoxNBFv", "Коды взносов внеб.фондов", true, "  - Коды взносов внеб.фондов",
     &FindErrKinds::NBFv},
};

}  // namespace

TFormFindErr::TFormFindErr(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormFindErr");
    setCaption("Проверка картотеки на наличие ошибок"_cp);
    setPosition(ui::poScreenCenter);
    setClientSize(640, 520);
    bottomCreate();
    kindsCreate();
    progressCreate();
    MemoErr = add<ui::Memo>("MemoErr");
    MemoErr->setAlign(ui::alClient);
    MemoErr->setScrollBars(ui::ssBoth);
    MemoErr->setReadOnly(true);
    setActiveControl(BitBtnOK);
}

void TFormFindErr::kindsCreate() {
    GroupBoxKinds = add<ui::GroupBox>("GroupBoxKinds");
    GroupBoxKinds->setCaption(" &1. Разрешенные сообщения "_cp);
    GroupBoxKinds->setAlign(ui::alTop);
    GroupBoxKinds->setBounds(0, 0, clientWidth(), 200);
    int i = 0;
    for (const KindBox& k : kKindBoxes) {
        auto* box = GroupBoxKinds->add<ui::CheckBox>(k.name);
        // For example, box 4 goes to column 1, row 1, at x 217 and y 46. Fifteen boxes fill rows 0
        // to 4, and the last row sits at y 124, above the button at 160.
        box->setBounds(12 + (i % 3) * 205, 20 + (i / 3) * 26, 200, 20);
        box->setCaption(om::utf8ToCp1251(k.caption));
        // A box that starts disabled also starts unticked. FindErrCreate enables and ticks the
        // category box where the rules test category periods.
        box->setChecked(k.enabled);
        box->setEnabled(k.enabled);
        this->*k.box = box;
        ++i;
    }
    BitBtnOK = GroupBoxKinds->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(12, 160, 120, 27);
    BitBtnOK->setCaption("Выполнить"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
}

void TFormFindErr::progressCreate() {
    const TStopPanel progress = StopPanelCreate(*this, 120, 25);
    PanelProgress = progress.Panel;
    Gauge1 = progress.Gauge;
    BitBtnStop = progress.Stop;
    BitBtnStop->onClick = [this] { BitBtnStopClick(); };
}

void TFormFindErr::bottomCreate() {
    auto* panel = add<ui::Panel>("PanelDown");
    panel->setAlign(ui::alBottom);
    panel->setBounds(0, 0, clientWidth(), 37);
    BitBtnPrn = panel->add<ui::GlyphButton>("BitBtnPrn");
    BitBtnPrn->setBounds(clientWidth() - 256, 6, 120, 25);
    BitBtnPrn->setCaption("Печать"_cp);
    BitBtnPrn->onClick = [this] { BitBtnPrnClick(); };
    BitBtnCancel = panel->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(clientWidth() - 128, 6, 120, 25);
    BitBtnCancel->setCaption("Выход"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
}

// Boxes without a flag are skipped, and any flag not in the table keeps its default from
// FindErrKinds.
FindErrKinds TFormFindErr::Kinds() const {
    FindErrKinds kinds;
    for (const KindBox& k : kKindBoxes)
        if (k.kind) kinds.*k.kind = (this->*k.box)->checked();
    return kinds;
}

// During a run the stop button takes the cancel key; otherwise the exit button has it.
void TFormFindErr::running(bool On) {
    BitBtnOK->setEnabled(!On);
    BitBtnCancel->setEnabled(!On);
    BitBtnCancel->setCancel(!On);
    BitBtnStop->setCancel(On);
    PanelProgress->setVisible(On);
    PanelProgress->setEnabled(On);
    GroupBoxKinds->setEnabled(!On);
}

void TFormFindErr::kindsLog() const {
    om::LogWrite(0, "  Разрешенные сообщения:"_cp);
    for (const KindBox& k : kKindBoxes)
        if (k.logged && (this->*k.box)->checked()) om::LogWrite(0, om::utf8ToCp1251(k.logged));
    om::LogWrite(0, "  ......................");
}

void TFormFindErr::lineAdd(std::initializer_list<std::string_view> Pieces) {
    for (std::string_view p : Pieces) report_ += p;
    report_ += "\r\n";
}

// A row whose item cannot be read, or is not of kMemberKind, gets an empty code. listed_ is
// started with every row's code, and a row it gives no card for is skipped but still moves the
// gauge.
void TFormFindErr::cardsTest(FindErrCard& Tests) {
    THeadVarItem* item = HeadVarItemGet(InstanceId);
    fw::TGardUse* cards = item ? item->GardUse.get() : nullptr;
    const int rows = ListView ? ListView->itemCode().Count() : 0;
    Gauge1->setMaxValue(rows);
    Gauge1->setProgress(0);
    codes_.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        int kind = -1;
        // kind starts at -1, so a failed read never leaves it looking like a member.
        if (!ListView->itemCode().ItemGet(row, kind, codes_[row]) || kind != kMemberKind) codes_[row].clear();
    }
    listed_.Start(cards, codes_);
    // Room for the report of an index with a few findings on every card, so
    // that a long report is not copied as it grows.
    os::largeReserve(report_, std::size_t(rows) * 512);
    // The log takes each line as it is found, when it is kept at all.
    const bool logged = om::LogLevelOn(0);
    // Stop is checked before each row, and processMessages lets clicks, the stop button's among
    // them, be handled during the loop.
    for (int row = 0; row < rows && !Stop; ++row) {
        if (const CheckedCard* found = listed_.Card(std::size_t(row))) {
            const CheckedCard& card = *found;
            Tests.Test(card);
            // A card gets a heading only when it has findings, so a report left empty means no
            // card had any.
            if (Tests.FoundCount() > 0) {
                const std::initializer_list<std::string_view> heading = {
                    "(", card[csNumber], ") ", card[csSurname], " ", card[csName], " ", card[csPatronymic]};
                lineAdd(heading);
                report_ += Tests.FoundLines();
                if (logged) {
                    std::string text = "  ";
                    for (std::string_view p : heading) text += p;
                    om::LogWrite(0, text);
                    for (std::size_t i = 0; i < Tests.FoundCount(); ++i)
                        om::LogWrite(0, "  - " + std::string(Tests.Found(i)));
                }
            }
        }
        Gauge1->addProgress(1);
        ui::application().processMessages();
    }
    // Finish is called after the loop even when the run was stopped.
    listed_.Finish();
}

void TFormFindErr::BitBtnOKClick() {
    running(true);
    // The memo is empty while the run lasts and takes the report in one
    // piece at the end, however the run ends; the buffer of its text before
    // takes the report. The window is usable again then.
    report_.clear();
    MemoErr->swapText(report_);
    report_.clear();
    struct Restore {
        TFormFindErr& form;
        ~Restore() {
            // Each line ends in a break while the run lasts; the memo's last does not.
            if (form.report_.ends_with("\r\n")) form.report_.resize(form.report_.size() - 2);
            form.MemoErr->swapText(form.report_);
            form.running(false);
        }
    } restore{*this};
    kindsLog();
    Stop = false;
    const FindErrKinds kinds = Kinds();
    // When no sources are given, own holds the ones built here until the click's handler ends.
    std::unique_ptr<CardCheckSources> own;
    if (!Sources) own = CardCheckSourcesOf(HeadVarItemGet(InstanceId));
    const CardCheckSources& sources = Sources ? *Sources : *own;
    const std::size_t rows = ListView ? std::size_t(ListView->itemCode().Count()) : 0;
    // tests_ is made on the first run and kept, so that Restart can reuse its buffers.
    if (!tests_) tests_.emplace(kinds, sources);
    tests_->Restart(kinds, sources, rows);
    cardsTest(*tests_);
    if (report_.empty()) {
        om::LogWrite(0, "  Нет сообщений!"_cp);
        lineAdd({"Нет сообщений!"_cpv});
    }
    om::LogWrite(0, "  ::::::::::::::::::::::");
}

void TFormFindErr::BitBtnPrnClick() {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (!item) return;
    std::string text;
    // The run button is disabled only while a run lasts. Otherwise the memo's lines are joined,
    // each ended with "\r\n".
    if (!BitBtnOK->enabled()) {
        // During a run the memo is empty: the findings so far are saved.
        text = report_;
    } else {
        for (int i = 0; i < MemoErr->lines().size(); ++i) text += MemoErr->lines()[i] + "\r\n";
    }
    const std::string file = item->YearFolder + "FindErr.txt";
    // The file is opened only when it was written.
    if (fw::PrintFileWrite(file, text)) fw::PrintFileOpen(item->PrnApp, file);
}

// The category box starts disabled and unticked in the table, and only here is it offered, when
// the instance's rules test category periods.
std::unique_ptr<TFormFindErr> FindErrCreate(ui::Component* Owner, int InstanceId) {
    auto form = om::CloneFormCreate<TFormFindErr>(Owner, InstanceId);
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (item && item->CheckRules().CategoryPeriods) {
        form->CheckBoxCategory->setEnabled(true);
        form->CheckBoxCategory->setChecked(true);
    }
    return form;
}

}  // namespace rost16a
