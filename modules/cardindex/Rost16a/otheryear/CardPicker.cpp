/*
 * This code lets the user pick one card from the card base of another year. The base's path is
 * built from the instance's data root, the year, the file name and its extension. A missing file
 * is reported and nothing is opened. Otherwise CardSchemaNew opens a schema for that year, and
 * cardChosen shows the card-journal window over it in pick mode and reads the chosen record. Each
 * run writes a start and an end line to the log, with the chosen card's tab number, name parts and
 * K code logged between them.
 */
#include "CardPicker.h"

#include <filesystem>

#include "Rost16a/CardSchema.h"
#include "Rost16a/HeadVar.h"
#include "Rost16a/window/CardJournal.h"
#include "journal/Gard.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// This value is handed to ItemWord for the word form used in the default caption.
constexpr int kPluralNominative = 256;

// The result is true only for OK with the item kind unchanged, a code picked, and that code's
// record read into Record.
bool cardChosen(int InstanceId, const std::string& Caption, fw::TGardUse& Schema, om::TOmBase& Record) {
    auto window = fw::GardFormCreate<fw::TFormGard>(CardJournal(), &Schema, InstanceId, "", 0);
    window->setCaption(Caption.empty() ? om::StrCapitalize(Schema.ItemWord(fw::kItemKind, kPluralNominative))
                                       : Caption);
    window->Chooser().Path = "\\ ";
    window->ItemKind = fw::kItemKind;
    // The code is cleared before Run so that a leftover code can't count as a choice.
    window->ItemCode.clear();
    window->View().PickMode = true;
    window->Run(true, true, false);
    return window->modalResult() == ui::mrOk && window->ItemKind == fw::kItemKind && !window->ItemCode.empty() &&
           Schema.ItemRecordGet(fw::kItemKind, window->ItemCode, Record);
}

}  // namespace

bool ImpoExecute(int InstanceId, const std::string& Caption, const std::string& Year, om::TOmBase& Record) {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (!item) return false;
    om::LogWrite(0, "- Выбор карточки из картотеки за "_cp + Year + " год..."_cp);
    // Nothing is inserted between DataRoot and Year, so DataRoot must end in a separator. For
    // example, "D:/data/" with "2015", "cards" and ".db" gives "D:/data/2015/cards.db".
    const std::string file = item->DataRoot + Year + "/" + item->FileName + item->FileExt;
    bool chosen = false;
    if (!std::filesystem::is_regular_file(file)) {
        om::MessageCancel("Внимание!"_cp, "\rНет картотеки за "_cp + Year + " год!\r"_cp, "Отмена"_cp);
    } else {
        std::unique_ptr<fw::TGardUse> schema = CardSchemaNew(om::StrToIntLead(Year), file);
        // The schema gets the instance id before the window is created over it.
        schema->InstanceId = InstanceId;
        chosen = cardChosen(InstanceId, Caption, *schema, Record);
    }
    if (chosen)
        om::LogWrite(0, "- Выбрана карточка: ("_cp + Record.ValueGet(fw::kTabNumberField, "") + ") " +
                            Record.ValueGet("ФФ"_cpv, "") + " " + Record.ValueGet("ФИ"_cpv, "") + " " +
                            Record.ValueGet("ФО"_cpv, "") + " (К="_cp + Record.ValueGet(om::kCodeField, "") + ")");
    om::LogWrite(0, "- Выбор карточки из картотеки за "_cp + Year + " год завершен"_cp);
    return chosen;
}

}  // namespace rost16a
