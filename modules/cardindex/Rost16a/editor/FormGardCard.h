// TFormGardCard: the card editor of the card index. Its data (CardRecord.h)
// is what the card job loads and saves; the window's controls show that
// data and give it back on "Сохранить", so a card can be loaded, changed
// and saved by an editor that is never shown, through the same data.
//
// Nine tabs; the main one holds the person's main data with its live
// notes, the pickers of the system modules (document kind, countries,
// address) and the remembered main data of the year folder's Init.OmB.
// The form previews the keys: "+" moves the focus instead of being typed.
#pragma once

#include <string>

#include "Rost16a/CardRecord.h"
#include "Rost16a/HeadVar.h"
#include "journal/GardRob.h"

namespace rost16a {

class TFormGardCard : public fw::TFormGardRob {
public:
    explicit TFormGardCard(ui::Component* Owner = nullptr);

    // Data -> controls, then every note and display refreshed: the end of
    // each load.
    void DataShow();
    // Controls -> data.
    void DataTake();

    void DocKindShow();
    void CitizenShow();
    void AddressShow();
    void OtherCountryShow();
    void AddressEdit();
    // Takes the controls into the data, runs the card check and closes
    // with OK when it passes.
    void BitBtnOKClick();
    // The card check (check/CardCheck.h) on the data just taken.
    bool EditorCheck() override;

    // The main tab's handlers.
    void EditNumberExit();
    void EditName2Exit();
    void ButtonNumberClick();
    void ButtonDocClick();
    void ButtonCitizenClick();
    void ButtonAOtherCountryClick();
    void BitBtnAOtherCountryClearClick();
    void ButtonFIOforFNSClick();
    void ButtonFIOforPFRClick();
    void BitBtnMainSaveClick();
    void BitBtnMainLoadClick();
    void InfoLabelsRefresh();
    // What "+" does from the focused control.
    void PlusKeyFocus();

    // Shows the tab that holds Control and focuses it.
    void FocusOn(ui::WinControl* Control);

    TCardData Data;

    ui::PageControl* PageControl;
    ui::TabSheet* TabSheetGroup;
    ui::TabSheet* TabSheetMain;
    ui::TabSheet* TabSheetStatus;
    ui::TabSheet* TabSheetFNS;
    ui::TabSheet* TabSheetPFR;
    ui::TabSheet* TabSheetNBF;
    ui::TabSheet* TabSheetStaj;
    ui::TabSheet* TabSheetInv;
    ui::TabSheet* TabSheetSpecial;
    ui::Panel* PanelGroup;
    ui::Panel* PanelDown;
    ui::Edit* EditCode;

    ui::GlyphButton* BitBtnMainLoad;
    ui::Edit* EditNumber;
    ui::Button* ButtonNumber;
    ui::Edit* EditName;
    ui::Edit* EditName1;
    ui::Edit* EditName2;
    ui::Button* ButtonFIOforFNS;
    ui::Button* ButtonFIOforPFR;
    ui::ComboBox* ComboBoxSex;
    ui::Edit* EditINN;
    ui::Label* LabelINNInfo;
    ui::Edit* EditPFN;
    ui::Label* LabelPFNInfo;
    ui::Edit* EditDateBorn;
    ui::Label* LabelDateBornInfo;
    ui::Button* ButtonDoc;
    ui::Edit* EditDoc;
    ui::Edit* EditDocSer;
    ui::Edit* EditDocNum;
    ui::Label* LabelDocNumInfo;
    ui::Edit* EditDocDate;
    ui::Label* LabelDocDateInfo;
    ui::Edit* EditDocGive;
    ui::ComboBox* ComboBoxStatus;
    ui::Button* ButtonCitizen;
    ui::Edit* EditCitizen;
    ui::Button* ButtonARus;
    ui::Edit* EditARus;
    ui::Button* ButtonAOtherCountry;
    ui::Edit* EditAOtherCountry;
    ui::GlyphButton* BitBtnAOtherCountryClear;
    ui::Edit* EditAOther;
    ui::GlyphButton* BitBtnMainSave;
    ui::Edit* EditStatusDoc;
    ui::Label* LabelINNOther;
    ui::Edit* EditINNOther;
    ui::Label* LabelINNOtherInfo;

private:
    void pagesCreate();
    void mainTabCreate();
    void mainTabWire();
    void bottomPanelCreate();
    // The instance the editor works for: its folders, year, modules and
    // settings record; none without one.
    THeadVarItem* instance() const;
    std::string kept(std::string_view Field) const;
    void keptSet(std::string_view Field, std::string Value);
    // The country picker of the address module for the code kept in Field;
    // on a choice the code is kept, Show runs and Next gets the focus.
    void countryChoose(const std::string& Caption, std::string_view Field, void (TFormGardCard::*Show)(),
                       ui::WinControl* Next);
    fw::TAddress address() const;
    void addressSet(const fw::TAddress& Address);
    void nameVariantEdit(const std::string& Caption, const std::string& Note, std::string_view Surname,
                         std::string_view Name, std::string_view Patronymic);
    void mainDataRemember();
    void addressRemember();
    void mainDataRestore(const fw::TIniDUse& Remembered);
    void addressRestore(const fw::TIniDUse& Remembered);
};

}  // namespace rost16a
