/*
 * This code is a dialog for choosing which card fields a printed list shows. Each entry of
 * kColumnKinds gets one row: a check box plus edits for the column's order number, width and font
 * size. Ticking a row fills in the next free number and the kind's default width and font size,
 * and unticking clears them. The width total is recomputed as widths change and turns red above
 * kPortraitWidthMax. Document turns the ticked rows into a ListDocument ordered by number, and
 * BitBtnPrintClick passes it to ListPrint with the instance item, the list view and the list
 * sources.
 */
#include "FormPrnList.h"

#include <algorithm>
#include <cmath>

#include "ListPrint.h"
#include "Rost16a/HeadVar.h"
#include "dialogs/OmEvent.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// The width and font size are the defaults written into a row's edits when it is ticked. Width is
// in the units the width group shows, centimetres.
struct ColumnKind {
    const char* key;
    const char* caption;  // UTF-8
    const char* head;     // UTF-8
    int width;
    int fontSize;
};

const ColumnKind kColumnKinds[] = {
    {"Npp", "Номер п/п", "N п/п", 1, 8},
    {"TN", "Табельный номер", "Таб. номер", 1, 8},
    {"Name0", "Фамилия", "Фамилия", 3, 8},
    {"Name1", "Имя", "Имя", 3, 8},
    {"Name2", "Отчество", "Отчество", 3, 8},
    {"Sex", "Пол", "Пол", 1, 8},
    {"INN", "ИНН", "ИНН", 2, 8},
    {"PFN", "Номер свид. ПФ", "N ПФР", 2, 8},
    {"DateBorn", "Дата рождения", "Дата рождения", 2, 8},
    {"Doc", "Документ", "Документ", 5, 6},
    {"SpecialPFCategory", "Категория ПФ", "Категория", 2, 7},
    {"Job", "Должность", "Должность", 2, 7},
};
constexpr int kColumnCount = int(std::size(kColumnKinds));
// This is the upper bound of firstFreeNumber's search.
constexpr int kNumberMax = 99;

constexpr int kRowTop = 20, kRowHeight = 22, kGroupTop = 8;
// With twelve kinds this is 20 + 12 × 22 + 24 = 308, which leaves room for the width total below
// the last row.
constexpr int kGroupHeight = kRowTop + kColumnCount * kRowHeight + 24;

// An edit's text as a whole number: read as a number and rounded; empty
// gives 0.
int whole(const ui::Edit& edit) { return int(std::llround(om::StrToFloatVal(edit.text()))); }

}  // namespace

TFormPrnList::TFormPrnList(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormPrnList");
    setCaption("Печать списка..."_cp);
    setPosition(ui::poScreenCenter);
    setClientSize(640, 420);
    setConstraints({.minWidth = 620, .minHeight = 415});
    bottomCreate();
    columnsCreate();
    onActivate = [this] { FormActivate(); };
}

ui::GroupBox* TFormPrnList::groupCreate(const char* Name, const std::string& Caption, int Left, int Width) {
    auto* group = add<ui::GroupBox>(Name);
    group->setCaption(Caption);
    group->setBounds(Left, kGroupTop, Width, kGroupHeight);
    return group;
}

ui::Edit* TFormPrnList::editCreate(ui::GroupBox& Group, const std::string& Name, int Row) {
    auto* edit = Group.add<ui::Edit>(Name);
    // The edit's top matches row Row of the check boxes, so each column's edits line up with its
    // check box.
    edit->setBounds(8, kRowTop + Row * kRowHeight, Group.width() - 16, 21);
    return edit;
}

void TFormPrnList::columnsCreate() {
    GroupBoxColumns = groupCreate("GroupBoxColumns", " Столбцы таблицы "_cp, 8, 260);
    GroupBoxN = groupCreate("GroupBoxN", " N ", 276, 60);
    GroupBoxN->setHint("Номер столбца в таблице"_cp);
    GroupBoxWidth = groupCreate("GroupBoxWidth", " См. "_cp, 344, 60);
    GroupBoxWidth->setHint("Ширина столбцов в см."_cp);
    GroupBoxFS = groupCreate("GroupBoxFS", " Шрифт "_cp, 412, 70);
    GroupBoxFS->setHint("Размер шрифта"_cp);
    for (int row = 0; row < kColumnCount; ++row) {
        const std::string key = kColumnKinds[row].key;
        auto* box = GroupBoxColumns->add<ui::CheckBox>("CheckBox" + key);
        box->setBounds(12, kRowTop + 2 + row * kRowHeight, 236, 17);
        box->setCaption(om::utf8ToCp1251(kColumnKinds[row].caption));
        // Every box shares one handler, which finds its row by comparing the sender with each
        // Columns entry.
        box->onClick = [this, box] { CheckBoxNppClick(box); };
        ColumnControls c{box, editCreate(*GroupBoxN, "EditN" + key, row),
                         editCreate(*GroupBoxWidth, "EditWidth" + key, row),
                         editCreate(*GroupBoxFS, "EditFS" + key, row)};
        // The key filter is applied to all three edits of the row.
        for (ui::Edit* digits : {c.Number, c.Width, c.FontSize})
            digits->onKeyPress = [digits](char& Key) { om::DigitEditKeyPress(digits, Key); };
        // Only the width edits drive the total, since the number and font edits don't affect it.
        c.Width->onChange = [this] { EditWidthTNChange(); };
        Columns.push_back(c);
    }
    LabelWidth = GroupBoxWidth->add<ui::Label>("LabelWidth");
    // The label sits under the last row, at 20 + 12 × 22 + 4 = 288.
    LabelWidth->setBounds(8, kRowTop + kColumnCount * kRowHeight + 4, 44, 16);
    LabelWidth->setAlignment(ui::taRightJustify);
}

void TFormPrnList::bottomCreate() {
    auto* panel = add<ui::Panel>("PanelDown");
    panel->setAlign(ui::alBottom);
    panel->setBounds(0, 0, clientWidth(), 37);
    BitBtnPrint = panel->add<ui::GlyphButton>("BitBtnPrint");
    BitBtnPrint->setBounds(8, 6, 120, 25);
    BitBtnPrint->setCaption("Пе&чать"_cp);
    BitBtnPrint->setHint("Формирование и просмотр документа"_cp);
    BitBtnPrint->onClick = [this] { BitBtnPrintClick(); };
    LabelProgress = panel->add<ui::Label>("LabelProgress");
    LabelProgress->setBounds(140, 10, 200, 16);
    BitBtnCancel = panel->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(clientWidth() - 128, 6, 120, 25);
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
}

// Every showing, also when a box of the dialog's own closes: the ticked
// columns keep the numbers and widths the user gave them.
void TFormPrnList::FormActivate() {
    EditWidthTNChange();
    for (const ColumnControls& c : Columns) {
        editsEnable(c);
        // An unticked row never keeps values, so its width can't count in the total.
        if (!c.Box->checked())
            for (ui::Edit* edit : {c.Number, c.Width, c.FontSize}) edit->setText({});
    }
    LabelProgress->setCaption({});
}

void TFormPrnList::editsEnable(const ColumnControls& C) const {
    // Print stays enabled while any row is ticked, and this is recomputed on every call.
    BitBtnPrint->setEnabled(std::any_of(Columns.begin(), Columns.end(), [](const ColumnControls& c) {
        return c.Box->checked();
    }));
    for (ui::Edit* edit : {C.Number, C.Width, C.FontSize}) edit->setEnabled(C.Box->checked());
}

void TFormPrnList::CheckBoxNppClick(ui::Component* Sender) {
    const auto it = std::find_if(Columns.begin(), Columns.end(),
                                 [Sender](const ColumnControls& c) { return c.Box == Sender; });
    if (it == Columns.end()) return;
    editsEnable(*it);
    const ColumnKind& kind = kColumnKinds[it - Columns.begin()];
    const bool ticked = it->Box->checked();
    // The row's own number edit is empty when it gets ticked, so it doesn't block its own number.
    // For example, if numbers 1, 2 and 4 are held, the new row gets 3.
    it->Number->setText(ticked ? om::IntToText(firstFreeNumber()) : std::string());
    it->Width->setText(ticked ? om::IntToText(kind.width) : std::string());
    it->FontSize->setText(ticked ? om::IntToText(kind.fontSize) : std::string());
}

// The smallest number from 1 that no number edit holds.
int TFormPrnList::firstFreeNumber() const {
    // Twelve edits can hold at most twelve numbers, so a free one is found by 13 at the latest.
    for (int n = 1; n <= kNumberMax; ++n) {
        const std::string text = om::IntToText(n);
        if (std::none_of(Columns.begin(), Columns.end(),
                         [&text](const ColumnControls& c) { return c.Number->text() == text; }))
            return n;
    }
    return 0;
}

int TFormPrnList::WidthTotal() const {
    int total = 0;
    for (const ColumnControls& c : Columns) total += om::StrToIntLead(c.Width->text());
    return total;
}

void TFormPrnList::EditWidthTNChange() {
    const int total = WidthTotal();
    LabelWidth->setCaption(om::IntToText(total));
    ui::Font font = LabelWidth->font();
    // This uses the same test that Document uses to choose landscape, so red means the list will
    // print in landscape.
    font.color = total > kPortraitWidthMax ? ui::clRed : ui::clBtnFace;
    LabelWidth->setFont(font);
}

ListDocument TFormPrnList::Document() const {
    struct Ticked {
        int number;
        ListColumn column;
    };
    std::vector<Ticked> ticked;
    int largest = 0;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const ColumnControls& c = Columns[i];
        if (!c.Box->checked()) continue;
        // Negative numbers are clamped to 0. The largest number sets the pad width used below.
        const int number = std::max(0, whole(*c.Number));
        largest = std::max(largest, number);
        ticked.push_back({number, {kColumnKinds[i].key, om::utf8ToCp1251(kColumnKinds[i].head), {},
                                   double(whole(*c.Width)), whole(*c.FontSize)}});
    }
    // Columns of one number keep the order of the table.
    std::stable_sort(ticked.begin(), ticked.end(), [](const Ticked& a, const Ticked& b) { return a.number < b.number; });
    // For example, a largest number of 12 gives 2 digits, so column 3 becomes "03" and the numbers
    // compare in order as text.
    const int digits = int(om::IntToText(largest).size());
    ListDocument document;
    document.Landscape = WidthTotal() > kPortraitWidthMax;
    for (Ticked& t : ticked) {
        t.column.Number = om::StrPadLeft(om::IntToText(t.number), '0', digits);
        document.Columns.push_back(std::move(t.column));
    }
    return document;
}

void TFormPrnList::BitBtnPrintClick() {
    LabelProgress->setCaption({});
    // Disabling the button blocks a second print while one is running.
    BitBtnPrint->setEnabled(false);
    // The button comes back however the print ends.
    struct Restore {
        ui::GlyphButton& button;
        ~Restore() { button.setEnabled(true); }
    } restore{*BitBtnPrint};
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (!item || !ListView) return;
    std::unique_ptr<ListSources> own;
    // A source set is made for this one print only when none was provided, and it is released when
    // the click ends.
    if (!Sources) own = ListSourcesOf(item);
    ListPrint(Document(), {*item, *ListView, Sources ? *Sources : *own, *LabelProgress});
}

std::unique_ptr<TFormPrnList> PrnListCreate(int InstanceId) {
    // The form is made with no owner, for the given instance, and the caller owns it through the
    // returned pointer.
    return om::CloneFormCreate<TFormPrnList>(nullptr, InstanceId);
}

}  // namespace rost16a
