#include "FormFindErr.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "Rost16a/HeadVar.h"
#include "Rost16a/window/StopPanel.h"
#include "document/DocumentPrint.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/application.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr int kMemberKind = 0;

// The cards of the list's rows in the list's order, out of one walk of the
// card base: reading them one by one by code would cost a find each. A
// card the walk meets at its row's turn is tested from the record as read;
// one met before its turn is kept until then. The first record of a code
// counts, as a find by code meets it first.
class ListCards {
public:
    ListCards(fw::TGardUse* Cards, const std::vector<std::string>& Codes) : codes_(Codes) {
        keptOf_.assign(Codes.size(), -1);
        nextRow_.assign(Codes.size(), Codes.size());
        firstRow_.reserve(Codes.size());
        for (std::size_t row = Codes.size(); row-- > 0;)
            if (!Codes[row].empty())
                if (auto [at, added] = firstRow_.try_emplace(Codes[row], row); !added) {
                    nextRow_[row] = at->second;
                    at->second = row;
                }
        if (!Cards || Cards->FileName().empty() || firstRow_.empty()) return;
        base_.FileNameSet(Cards->FileName());
        codeField_ = Cards->CodeField(kMemberKind);
        open_ = base_.BaseOpen();
        walking_ = open_ && base_.RecordGo(Cards->SystemCount);
    }
    ~ListCards() {
        if (open_) base_.BaseClose();
    }

    // The card of Row, which comes after the rows asked before; null when
    // the base has none for the row.
    const CheckedCard* Card(std::size_t Row) {
        if (codes_[Row].empty()) return nullptr;
        while (keptOf_[Row] < 0) {
            if (!walking_ || firstRow_.empty() || !base_.RecordNext()) {
                walking_ = false;
                return nullptr;
            }
            if (!base_.RecordRead() || !codeRead()) continue;
            const auto found = firstRow_.find(code_);
            if (found == firstRow_.end()) continue;
            const std::size_t first = found->second;
            firstRow_.erase(found);
            if (first == Row && nextRow_[Row] == codes_.size()) {
                card_.Fill(base_);  // good until the next read
                return &card_;
            }
            const auto index = int(kept_.Add(base_));
            for (std::size_t row = first; row < codes_.size(); row = nextRow_[row]) keptOf_[row] = index;
        }
        kept_.Get(std::size_t(keptOf_[Row]), card_);
        return &card_;
    }

private:
    // The code of the record read into code_ as a read of its field gives
    // it: the values of the field's first run, zero-separated; false when
    // the record has none.
    bool codeRead() {
        code_.clear();
        bool named = false;
        for (const om::Prop& p : base_.props()) {
            if (p.name != codeField_) {
                if (named) break;
                continue;
            }
            if (named) code_ += '\0';
            code_ += p.value;
            named = true;
        }
        return named;
    }

    const std::vector<std::string>& codes_;
    // The first row of each code not met yet, and the next row of the same
    // code.
    std::unordered_map<std::string_view, std::size_t> firstRow_;
    std::vector<std::size_t> nextRow_;
    std::vector<int> keptOf_;  // the kept card of each row, -1 for none yet
    om::TOmBase base_;
    std::string codeField_, code_;
    bool open_ = false, walking_ = false;
    CheckedCards kept_;
    CheckedCard card_;
};

// A line of the report made at its full length at once.
std::string lineOf(std::initializer_list<std::string_view> Pieces) {
    std::size_t size = 0;
    for (std::string_view p : Pieces) size += p.size();
    std::string line;
    line.reserve(size);
    for (std::string_view p : Pieces) line += p;
    return line;
}

struct KindBox {
    ui::CheckBox* TFormFindErr::*box;
    const char* name;
    const char* caption;  // UTF-8
    bool enabled;
    const char* logged;  // UTF-8; null for none
    bool FindErrKinds::*kind;
};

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
        box->setBounds(12 + (i % 3) * 205, 20 + (i / 3) * 26, 200, 20);
        box->setCaption(om::utf8ToCp1251(k.caption));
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

FindErrKinds TFormFindErr::Kinds() const {
    FindErrKinds kinds;
    for (const KindBox& k : kKindBoxes)
        if (k.kind) kinds.*k.kind = (this->*k.box)->checked();
    return kinds;
}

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

void TFormFindErr::cardsTest(FindErrCard& Tests) {
    THeadVarItem* item = HeadVarItemGet(InstanceId);
    fw::TGardUse* cards = item ? item->GardUse.get() : nullptr;
    const int rows = ListView ? ListView->itemCode().Count() : 0;
    Gauge1->setMaxValue(rows);
    Gauge1->setProgress(0);
    std::vector<std::string> members(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        int kind = -1;
        if (!ListView->itemCode().ItemGet(row, kind, members[row]) || kind != kMemberKind) members[row].clear();
    }
    ListCards listed(cards, members);
    // Room for the report of an index with a few findings on every card:
    // the lines are not moved as the report grows.
    MemoErr->lines().reserve(rows * 16);
    Tests.Expect(std::size_t(rows));
    // The log takes each line as it is found, when it is kept at all.
    const bool logged = om::LogLevelOn(0);
    for (int row = 0; row < rows && !Stop; ++row) {
        if (const CheckedCard* found = listed.Card(std::size_t(row))) {
            const CheckedCard& card = *found;
            Tests.Test(card);
            if (Tests.FoundCount() > 0) {
                const std::initializer_list<std::string_view> heading = {
                    "(", card[csNumber], ") ", card[csSurname], " ", card[csName], " ", card[csPatronymic]};
                MemoErr->lines().add(lineOf(heading));
                if (logged) {
                    std::string text = "  ";
                    for (std::string_view p : heading) text += p;
                    om::LogWrite(0, text);
                }
                for (std::size_t i = 0; i < Tests.FoundCount(); ++i) {
                    MemoErr->lines().add(lineOf({"  ", Tests.Found(i)}));
                    if (logged) om::LogWrite(0, "  - " + std::string(Tests.Found(i)));
                }
            }
        }
        Gauge1->addProgress(1);
        ui::application().processMessages();
    }
}

void TFormFindErr::BitBtnOKClick() {
    running(true);
    MemoErr->lines().clear();
    // The report is shown once at the end of the run: shown line by line, a
    // memo joins its whole text again for every line. The window is usable
    // again however the run ends.
    MemoErr->lines().beginUpdate();
    struct Restore {
        TFormFindErr& form;
        ~Restore() {
            form.MemoErr->lines().endUpdate();
            form.running(false);
        }
    } restore{*this};
    kindsLog();
    Stop = false;
    const FindErrKinds kinds = Kinds();
    std::unique_ptr<CardCheckSources> own;
    if (!Sources) own = CardCheckSourcesOf(HeadVarItemGet(InstanceId));
    FindErrCard tests(kinds, Sources ? *Sources : *own);
    cardsTest(tests);
    if (MemoErr->lines().empty()) {
        om::LogWrite(0, "  Нет сообщений!"_cp);
        MemoErr->lines().add("Нет сообщений!"_cp);
    }
    om::LogWrite(0, "  ::::::::::::::::::::::");
}

void TFormFindErr::BitBtnPrnClick() {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (!item) return;
    std::string text;
    for (int i = 0; i < MemoErr->lines().size(); ++i) text += MemoErr->lines()[i] + "\r\n";
    const std::string file = item->YearFolder + "FindErr.txt";
    if (fw::PrintFileWrite(file, text)) fw::PrintFileOpen(item->PrnApp, file);
}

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
