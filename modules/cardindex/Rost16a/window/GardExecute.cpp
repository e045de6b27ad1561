/*
 * Shows the card-index window in two ways, once for browsing and once as a modal picker that reads
 * and rewrites a card reference. PickPathOf splits a reference at its last separator into group
 * path and card code. It moves the start to the card's first group when the card no longer lists
 * the path's last group. captionSet sets a caption only when the window has a schema, falling back
 * to the item word.
 */
#include "GardExecute.h"

#include "Gard.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

const std::string kRoot = " ";
const std::string kRootReference = "\\ \\";

void captionSet(TFormGard& window, const std::string& caption) {
    if (fw::TGardUse* schema = window.Schema()) window.setCaption(GardWindowCaption(caption, *schema));
}

}  // namespace

std::string GardWindowCaption(const std::string& Caption, fw::TGardUse& Schema) {
    if (!Caption.empty()) return Caption;
    // An empty caption gives the capitalised item word for kItemKind (with 256 as passed) plus the
    // fixed version suffix.
    return om::StrCapitalize(Schema.ItemWord(fw::kItemKind, 256)) + " (Версия 2018.06.19)"_cp;
}

std::string PickPathOf(fw::TGardUse& Schema, const std::string& Reference, std::string& Code) {
    const char s = Reference[0];
    std::string path = om::StrBeforeLastChar(Reference, s);
    Code = Reference.substr(Reference.rfind(s) + 1);
    std::string memberships = "\\";
    // An empty code or a failed read of the groups field keeps the reference's own path.
    if (Code.empty() || !Schema.ItemValuesGet(fw::kItemKind, Code, std::string(fw::kGroupsField), "\\", memberships))
        return path;
    const std::string last = path.substr(path.rfind(s) + 1);
    // A nonzero position means "\G1\" is among the memberships, so the path stands.
    if (om::StrPosOf(memberships, "\\" + last + "\\") != 0) return path;
    // A card without memberships stands in the root.
    const std::string first = om::StrBeforeChar(memberships.substr(1), '\\');
    const std::string root = std::string(1, s) + kRoot;
    return first.empty() || first == kRoot ? root : root + s + first;
}

bool GardExecute(std::int32_t Id, const std::string& Caption) {
    std::unique_ptr<TFormGard> window = GardFormCreate(Id);
    captionSet(*window, Caption);
    // Browsing always opens at the root with no card preselected.
    window->Chooser().Path = "\\" + kRoot;
    window->ItemKind = -1;
    window->ItemCode.clear();
    window->RunMaximized(true, true, true);
    return true;
}

bool GardExecuteCard(std::int32_t Id, const std::string& Caption, std::string& Reference) {
    const std::string reference = Reference.empty() ? kRootReference : Reference;
    std::unique_ptr<TFormGard> window = GardFormCreate(Id);
    fw::TGardUse* schema = window->Schema();
    // Without a schema the picker is not shown and Reference is left unchanged.
    if (!schema) return false;
    captionSet(*window, Caption);
    std::string code;
    window->Chooser().Path = PickPathOf(*schema, reference, code);
    window->ItemKind = fw::kItemKind;
    window->ItemCode = code;
    const bool picked = window->RunPick(true, true, false) && window->ItemKind == fw::kItemKind &&
                        !window->ItemCode.empty();
    // Reference is rebuilt from the group open at closing, the original separator and the chosen
    // code, so it may name a different group than it came in with.
    if (picked) Reference = window->Chooser().Path + reference[0] + window->ItemCode;
    return picked;
}

}  // namespace rost16a
