/*
 * This code shows a modal list of the working years found as digit-named folders under the
 * instance's data root. YearFoldersOf reads those names, YearsSet fills the list and preselects
 * the current choice, and Selected reads the year cell of the selected row. The OK button is
 * enabled only while a row is selected, and both OK and a double click go through ChooseClick.
 * ImpYExecute ties these together and changes Year only when the dialog closes with OK and a year
 * selected.
 */
#include "FormImpY.h"

#include <algorithm>
#include <filesystem>

#include "Rost16a/HeadVar.h"
#include "lists/ColumnPresets.h"
#include "lists/ListPictures.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Column 0 is the icon column made in the constructor, so the year text sits in column 1.
constexpr int kYearColumn = 1;

// A double click chooses.
class YearList : public fw::TOmColLi {
public:
    YearList(ui::WinControl* Host, std::function<void()> Chosen) : fw::TOmColLi(Host), chosen_(std::move(Chosen)) {}
    void ListDblClick() override { chosen_(); }

private:
    std::function<void()> chosen_;
};

}  // namespace

std::vector<std::string> YearFoldersOf(const std::string& DataRoot) {
    std::vector<std::string> years;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable DataRoot from throwing: the loop
    // yields no entries and the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(DataRoot, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error) && !name.empty() && name[0] >= '0' && name[0] <= '9') years.push_back(name);
    }
    // The sort is by string. "2015" comes before "2016", but "999" sorts after "2016" because '9'
    // is greater than '2'.
    std::sort(years.begin(), years.end());
    return years;
}

TFormImpY::TFormImpY(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormImpY");
    setPosition(ui::poScreenCenter);
    setClientSize(400, 300);
    setConstraints({400, 200, 0, 0});
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBounds(0, 0, clientWidth(), 37);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(clientWidth() - 256, 5, 120, 27);
    BitBtnOK->setCaption("Да"_cp);
    BitBtnOK->setHint("Выбрать год"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->onClick = [this] { ChooseClick(); };
    BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(clientWidth() - 128, 5, 120, 27);
    BitBtnCancel->setCaption("Отмена"_cp);
    BitBtnCancel->setHint("Отказаться от выбора карточки"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setHint("Список карточек"_cp);
    list_ = std::make_unique<YearList>(PanelMain, [this] { ChooseClick(); });
    fw::ListImagesRegister(fw::ListImagesMake(*PanelMain), list_->imageList());
    list_->ColumnsMake({fw::ColumnIcon(-1), fw::Sorted(fw::ColumnText("Год"_cp, 80), fw::ColSort::On),
                        fw::ColumnFiller()});
    list_->TotalsHide();
    // Each click re-evaluates the OK button against the new selection.
    list_->OnListClick = [this](fw::TOmColLi&) { buttonsRefresh(); };
    buttonsRefresh();
}

TFormImpY::~TFormImpY() { list_.reset(); }

void TFormImpY::YearsSet(const std::vector<std::string>& Years, const std::string& Year) {
    {
        // The bracket's scope closes before RowSelect, so the rows are complete and sorted before
        // anything is selected.
        fw::TOmColLi::UpdateBracket bracket(*list_);
        list_->RowsClear();
        for (const std::string& year : Years) {
            list_->CellAdd(kYearColumn, year);
            list_->RowAdd();
        }
        list_->RowsSort();
    }
    const auto chosen = std::find(Years.begin(), Years.end(), Year);
    // The position is taken in Years' own order, with -1 when Year isn't listed. Selecting nothing
    // leaves OK disabled.
    list_->RowSelect(chosen == Years.end() ? -1 : int(chosen - Years.begin()));
    buttonsRefresh();
}

std::string TFormImpY::Selected() const {
    const int row = list_->RowSelected();
    return row < 0 ? std::string() : list_->CellGet(kYearColumn, row);
}

void TFormImpY::ChooseClick() {
    // With nothing selected the form stays open.
    if (!Selected().empty()) setModalResult(ui::mrOk);
}

void TFormImpY::buttonsRefresh() { BitBtnOK->setEnabled(!Selected().empty()); }

bool ImpYExecute(int InstanceId, const std::string& Caption, std::string& Year) {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (!item) return false;
    om::LogWrite(0, "- Работа со списком годов..."_cp);
    auto form = om::CloneFormCreate<TFormImpY>(nullptr, InstanceId);
    form->setCaption(Caption.empty() ? "Годы"_cp : Caption);
    form->YearsSet(YearFoldersOf(item->DataRoot), Year);
    // The selection is checked again after closing, since OK alone doesn't prove that a year was
    // chosen.
    const bool chosen = form->showModal() == ui::mrOk && !form->Selected().empty();
    if (chosen) Year = form->Selected();
    // The form is destroyed before the closing log line is written.
    form.reset();
    om::LogWrite(0, "- Работа со списком годов завершена"_cp);
    return chosen;
}

}  // namespace rost16a
