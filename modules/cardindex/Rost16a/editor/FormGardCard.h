// TFormGardCard: the card editor of the card index. Its data (CardRecord.h)
// is what the card job loads and saves; the window's controls show that
// data and give it back on "Сохранить", so a card can be loaded, changed
// and saved by an editor that is never shown, through the same data.
//
// Nine tabs; the main one holds the person's main data with its live
// notes, the pickers of the system modules (document kind, countries,
// address) and the remembered main data of the year folder's Init.OmB.
// The form previews the keys: "+" moves the focus instead of being typed.
//
// A build's card (CardFeatures) decides which controls are made: without
// the name variants the editor has neither their buttons nor the foreign
// tax number; without the insured-person signs the contribution list has
// no columns for them; the category is shown and edited only where the
// build edits it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Rost16a/CardRecord.h"
#include "Rost16a/HeadVar.h"
#include "PeriodRules.h"
#include "cards/YearBook.h"
#include "document/LineList.h"
#include "journal/GardRob.h"

namespace rost16a {

class TFormGardCard : public fw::TFormGardRob {
public:
    explicit TFormGardCard(ui::Component* Owner = nullptr, const CardFeatures& Features = {});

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

    // The other tabs: the actual address of the pension-fund tab, the
    // category it keeps hidden, the notices and disability certificates.
    void ActualAddressEdit();
    void ActualAddressShow();
    void BitBtnSpecialPFARusClearClick();
    void CategoryShow();
    void ButtonSpecialPFCategoryClick();
    void NoticeAdd() { Notices->Add(); }
    void NoticeEdit() { Notices->Edit(); }
    void NoticeDelete() { Notices->Delete(); }
    void CertificateAdd() { Certificates->Add(); }
    void CertificateEdit() { Certificates->Edit(); }
    void CertificateDelete() { Certificates->Delete(); }

    // The lines of the list Name (CardRecord.h) in the order they were
    // entered; after a change the list's Show.
    std::vector<fw::Line>& ListLines(std::string_view Name);

    // Shows the tab that holds Control and focuses it.
    void FocusOn(ui::WinControl* Control);

    const CardFeatures Features;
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
    ui::Button* ButtonFIOforFNS = nullptr;  // with the name variants only
    ui::Button* ButtonFIOforPFR = nullptr;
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
    ui::Label* LabelINNOther = nullptr;  // with the name variants only
    ui::Edit* EditINNOther = nullptr;
    ui::Label* LabelINNOtherInfo = nullptr;

    ui::Edit* EditJobName;
    ui::Edit* EditJobDate;
    ui::Label* LabelJobDateInfo;
    ui::Edit* EditInvNum;
    ui::Edit* EditInvDate;
    ui::Label* LabelInvDateInfo;
    ui::Edit* EditInvGrp;
    ui::Edit* EditInvDate1;
    ui::Label* LabelInvDate1Info;
    ui::Edit* EditInvDate2;
    ui::Label* LabelInvDate2Info;
    ui::Edit* EditSpecialPFTel;
    ui::Edit* EditSpecialPFBornTown;
    ui::Edit* EditSpecialPFBornDistrict;
    ui::Edit* EditSpecialPFBornRegion;
    ui::Edit* EditSpecialPFBornCountry;
    ui::Button* ButtonSpecialPFARus;
    ui::Edit* EditSpecialPFARus;
    ui::GlyphButton* BitBtnSpecialPFARusClear;
    ui::Button* ButtonSpecialPFCategory;
    ui::Edit* EditSpecialPFCategory;
    ui::ComboBox* ComboBoxSpecialNL;

private:
    // Each list's table (the card's description with the editor's dialog
    // and rules) and its lines in the order entered, by list name; before
    // the lists, which refer to them.
    struct ListData {
        fw::LineTable Table;
        std::vector<fw::Line> Lines;
    };
    std::map<std::string, ListData, std::less<>> listData_;

public:
    std::unique_ptr<fw::TLineList> StatusPeriods;
    std::unique_ptr<fw::TLineList> ContributionPeriods;
    std::unique_ptr<fw::TLineList> ServicePeriods;
    std::unique_ptr<fw::TLineList> CategoryPeriods;
    std::unique_ptr<fw::TLineList> Notices;
    std::unique_ptr<fw::TLineList> Certificates;

private:
    void pagesCreate();
    void statusTabCreate();
    void contributionTabCreate();
    void serviceTabCreate();
    void pfrTabCreate();
    void categoryCreate(ui::WinControl* Tab);
    void noticeTabCreate();
    void invalidTabCreate();
    void specialTabCreate();
    // The lists by the names the data keeps their lines under.
    std::vector<std::pair<std::string_view, fw::TLineList*>> lists() const;
    // The list Name of the card's shape on Host, its row dialog made for the
    // editor's instance, or Ask where another module edits its lines (over
    // the line's values in column order; true when saved), and, for a
    // period list, the period rules.
    std::unique_ptr<fw::TLineList> listCreate(
        ui::WinControl* Host, std::string_view Name,
        std::function<bool(const std::string& Caption, fw::Line& Line)> Ask = nullptr);
    int year() const;
    // A panel along the top of Tab for the controls above a list.
    static ui::Panel* headPanel(ui::WinControl* Tab, const char* Name, int Height);
    // The caption on Head that focuses List.
    static void listCaption(ui::Panel* Head, const char* Name, const std::string& Text, fw::TLineList& List);
    // The panel of a list, filling what Tab leaves free.
    static ui::Panel* listPanel(ui::WinControl* Tab, std::string_view Name);
    // The reference book File of the instance's reference-book module and
    // working year.
    fw::YearBook yearBook(const std::string& File) const;
    void mainTabCreate();
    void leastWidthFit();
    void mainTabWire();
    // The length of the foreign tax number, where the card has one.
    void foreignInnNoteRefresh();
    void bottomPanelCreate();
    // The instance the editor works for: its folders, year, modules and
    // settings record; none without one.
    THeadVarItem* instance() const;
    std::string kept(std::string_view Field) const;
    void keptSet(std::string_view Field, std::string Value);
    // The picker of the reference book Book for the code kept in Field; on
    // a choice the code is kept and logged after Chosen. True when chosen.
    bool bookChoose(const std::string& Caption, const std::string& Book, std::string_view Field, std::string_view Chosen);
    // The country picker of the address module for the code kept in Field;
    // on a choice the code is kept, Show runs and Next gets the focus.
    void countryChoose(const std::string& Caption, std::string_view Field, void (TFormGardCard::*Show)(),
                       ui::WinControl* Next);
    fw::TAddress address(const std::array<fw::Field, 21>& Fields) const;
    void addressSet(const std::array<fw::Field, 21>& Fields, const fw::TAddress& Address);
    // The address dialog over the parts kept in Fields; true when confirmed.
    bool addressRun(const std::string& Caption, const std::array<fw::Field, 21>& Fields);
    void nameVariantEdit(const std::string& Caption, const std::string& Note, std::string_view Surname,
                         std::string_view Name, std::string_view Patronymic);
    void mainDataRemember();
    void addressRemember();
    void mainDataRestore(const fw::TIniDUse& Remembered);
    void addressRestore(const fw::TIniDUse& Remembered);
};

// A service line (its thirteen values) edited in the dialog of the
// instance's service-period module; true when saved.
bool ServiceLineEdit(int InstanceId, std::vector<std::string>& Line);

// The editor of the instance's cards, as its build has them.
std::unique_ptr<TFormGardCard> CardEditorCreate(int InstanceId);

}  // namespace rost16a
