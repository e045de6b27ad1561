/*
 * Runs the card-index window's import command. It goes ahead only when the window's card job is
 * the bridge's TGardRob. With the window's view held, it shows the chooser and, if any numbers
 * come back, the protocol window that adds them. Log lines bracket each step.
 */
#include "ImportCommand.h"

#include "FormDRsm.h"
#include "FormGardImp.h"
#include "OldBases/OldGardRob.h"
#include "Rost16a/window/Gard.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;

namespace {

// The chosen employees added through the job, in a protocol window.
void chosenImport(int Id, oldbases::TGardRob& Rob, const TFormDRsm& Chooser) {
    om::LogWrite(0, "- Выбор списка личных карточек выполнен"_cp);
    auto protocol = om::CloneFormCreate<TFormGardImp>(nullptr, Id);
    // The protocol points into the chooser's own Chosen, so the chooser must live until
    // DiskMenuFill returns, which holds inside WhileHeld.
    protocol->Chosen = &Chooser.Chosen;
    protocol->Rob = &Rob;
    // The chooser's address option is copied to the job before any card is added.
    Rob.AddressCheck = Chooser.CheckBoxARusViaForm->checked();
    om::LogWrite(0, "- Выполнение импорта..."_cp);
    protocol->DiskMenuFill();
    om::LogWrite(0, "- Выполнение импорта завершено"_cp);
}

}  // namespace

void ImportCommand(rost16a::THeadVarItem& Item, rost16a::TFormGard& Window) {
    // Only the bridge's job can fill a card from the package's row.
    auto* rob = dynamic_cast<oldbases::TGardRob*>(&Window.View().Rob());
    // With any other job the command returns without even logging.
    if (!rob) return;
    om::LogWrite(0, "Импорт..."_cp);
    // The test sees the view's lock count at 1 while the chooser is up and back at 0 afterwards.
    Window.View().WhileHeld([&] {
        auto chooser = TFormDRsm::CreateForInstance(Item.Id, rob->Bases());
        om::LogWrite(0, "- Выбор списка личных карточек..."_cp);
        if (!chooser->ChooseRun().empty()) chosenImport(Item.Id, *rob, *chooser);
        else om::LogWrite(0, "- Выбор списка личных карточек отменен"_cp);
    });
    om::LogWrite(0, "Импорт завершен"_cp);
}

}  // namespace rost07a
