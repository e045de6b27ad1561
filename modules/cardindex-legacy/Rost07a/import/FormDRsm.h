// TFormDRsm: the chooser of the employees to take over from the older
// payroll package. It lists Rostum.dbf, lets the user mark rows (Ins, a
// double click or "Отметить"; numpad + and - mark and unmark all) and
// hands over the marked tab numbers in file order. Its check box becomes
// the import's address-check option.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DRsmView.h"
#include "OldBases/OldBases.h"
#include "dialogs/OmForm.h"
#include "lists/ListPictures.h"

namespace rost07a {

class TFormDRsm : public om::TOmFormMain {
public:
    TFormDRsm(ui::Component* Owner, const oldbases::TOldBases& Bases);
    ~TFormDRsm() override;

    static std::unique_ptr<TFormDRsm> CreateForInstance(int Id, const oldbases::TOldBases& Bases);

    // The package's folders made sure of, then the list shown modally when
    // Rostum.dbf is there; the chosen numbers (none when cancelled).
    const std::vector<std::string>& ChooseRun();

    void ButtonsUpdate(int Mode) override;

    // Handlers.
    void FormActivate();
    void BitBtnSelectClick();
    void MarksSet(const std::string& Value);
    void BitBtnOKClick();
    void BitBtnCancelClick();

    TDRsmView& View() const { return *view_; }
    TDRsmUse& Reader() const { return *reader_; }

    std::vector<std::string> Chosen;

    ui::Panel *PanelMain, *PanelButtons, *PanelResult;
    fw::TListImages Images;
    ui::GlyphButton *BitBtnSelect, *BitBtnSelectAll, *BitBtnDeselectAll, *BitBtnOK, *BitBtnCancel;
    ui::CheckBox* CheckBoxARusViaForm;

private:
    void buttonsCreate();
    void resultCreate();
    void searching(bool On);

    const oldbases::TOldBases& bases_;
    std::unique_ptr<TDRsmView> view_;
    std::unique_ptr<TDRsmList> reader_;
    bool loaded_ = false;
};

}  // namespace rost07a
