// TFormGard: the window of one working year's card index. On the journal
// window of the framework it adds the card index's own commands: a card
// from another year, the documents of the selected employee (one entry per
// bound document module), the service commands, the selected employee's
// address and name variants under the list, and the run that brings the
// system modules and the year's card base to order before the window shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CardJournal.h"
#include "Rost16a/HeadVar.h"
#include "cards/AddressPanel.h"
#include "journal/Gard.h"

namespace rost16a {

class TFormGard;

// A window a service command shows modally for the card-index window; none
// when the command is not part of this build.
using ServiceWindowMake = std::function<std::unique_ptr<ui::Form>(TFormGard& Window)>;

// The windows of the commands that other parts of the card index provide.
struct TServiceWindows {
    ServiceWindowMake OtherYear;  // a card from another year
    ServiceWindowMake FindErr;    // the whole-index check
    ServiceWindowMake SetStag, SetNBFv, SetCategory, SetStatus;  // the common-data setters
    ServiceWindowMake PrnList, PrnSBMIR;                         // the printed lists
};
TServiceWindows& ServiceWindows();

class TFormGard : public fw::TFormGard {
public:
    explicit TFormGard(ui::Component* Owner = nullptr, const fw::GardJournal& Journal = CardJournal());

    // The instance the window works for (set by GardFormCreate).
    THeadVarItem* Item() const;

    // Loads and activates the system modules, prepares and converts the
    // year's card base, reads the open group and shows the window; releases
    // the modules again.
    void Run(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) override;
    // The picker: the address panel hidden; true when a card was chosen.
    bool RunPick(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown);
    bool BaseReady() override;
    void ControlsUpdate(int Kind, bool Shortcuts) override;

    // The picture of a name-variant mark after the framework's row pictures,
    // for a build whose cards have the name variants.
    void variantPictureAdd();

    // Handlers.
    void MenuServARusEnableClick();
    void PanelARusResize();
    void BitBtnDocClick();
    void BitBtnSetClick();
    // The document entry Entry ("За текущий год" or "Все").
    void DocumentRun(std::string_view Module, bool ThisYear);

    ui::MenuItem *MenuEditOtherYear, *MainMenuDoc;
    ui::MenuItem *MenuServFindErr, *MenuServSet, *MenuServSetStag, *MenuServSetNBFv, *MenuServSetCategory,
        *MenuServSetStatus, *MenuServPrnList, *MenuServPrnSBMIR, *MenuServARusEnable;
    ui::MenuItem *PopupMenuOtherYear, *PopupMenuDoc;
    ui::PopupMenu *PopupDoc, *PopupMenuSet;
    ui::MenuItem *PopupMenuSetStag, *PopupMenuSetNBFv, *PopupMenuSetCategory, *PopupMenuSetStatus;
    ui::ToolButton *ToolButtonOtherYear, *ToolButtonDoc;
    ui::GlyphButton *BitBtnOtherYear, *BitBtnFindErr, *BitBtnSet, *BitBtnDoc;
    ui::Panel *PanelFIOforFNSPFR, *PanelARus, *PanelARus1, *PanelARus2;
    ui::Label *LabelFIOforFNS, *LabelFIOforPFR;
    ui::Label* LabelProgress;
    ui::Edit *EditARusCntr, *EditARusRegn, *EditARusCity, *EditARusStrt, *EditARusPost, *EditARusDist,
        *EditARusTown, *EditARusHous, *EditARusBldn, *EditARusFlat;

private:
    // A service command: its controls, its window and its log lines.
    struct Service {
        std::vector<ui::MenuItem*> items;
        std::vector<ui::Control*> controls;
        std::string hint;
        ServiceWindowMake TServiceWindows::*window;
        std::string opening, closing;
    };
    // The three menu items of a document entry.
    struct DocItems {
        std::string_view module;
        std::vector<ui::MenuItem*> items;
    };

    void editBuild();
    void docsBuild();
    ui::MenuItem* docMenuBuild(ui::MenuItem& Parent, const std::string& Prefix, bool Popup, std::size_t Index);
    void servicesBuild();
    void sideButtonsBuild();
    void panelsBuild();
    void servicesUpdate(bool On);
    void serviceRun(const Service& S);
    // The address and the name variants of the selected card.
    void panelsUpdate(int Kind);
    void addressShow(const om::TOmBase* Card);
    void variantsShow(const om::TOmBase* Card, bool Fns, bool Pfr);
    bool selectedCard(std::string& Code) const;

    std::vector<Service> services_;
    std::vector<DocItems> docs_;
    std::unique_ptr<fw::TAddressPanel> address_;
};

// The window for instance Id, its list and chooser on the instance's card
// base.
std::unique_ptr<TFormGard> GardFormCreate(std::int32_t Id);

}  // namespace rost16a
