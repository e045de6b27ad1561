// The employee card between its record in the year's card base and the
// card editor. The editor's data (fw::EditorData) holds every value as the
// editor's controls show it, by control name, the values the editor keeps
// without a control (codes of the document kind, the citizenship and the
// countries, both addresses, the name variants) by field code, and the six
// period lists by the name of the panel that hosts each. The card editor
// shows this data in its controls and takes it back on "Сохранить"; the
// bulk setters and the copy from another year change the data alone and
// save it by the same code.
//
// The fields themselves and their captions are the card dictionary of the
// journal framework (fw::CardFields()). The fields of the personal-card
// modules are bound nowhere here, so an edit in the card index leaves them
// as they are.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CardFeatures.h"
#include "db/PropList.h"
#include "document/EditorData.h"

namespace rost16a {

// The lists of the card editor, named by their host panels.
inline constexpr std::string_view kStatusList = "PanelStatus";        // ФС1 ФС2 ФСк
inline constexpr std::string_view kInvalidList = "PanelInv";          // иН иД иГ иДН иДК
inline constexpr std::string_view kCategoryList = "PanelCategory";    // ПК1 ПК2 ПКа
inline constexpr std::string_view kContributionList = "PanelNBFv";    // фВ1 фВ2 фВк фВп фВм фВс
inline constexpr std::string_view kServiceList = "PanelStaj";         // С1 ... СДк
inline constexpr std::string_view kNoticeList = "PanelUved";          // УВЕт УВЕф УВЕн УВЕд

// The card's code, shown read-only; a silent add or edit takes a code set here.
inline constexpr std::string_view kCodeControl = "EditCode";

// The single fields, in the order a save writes them, and the card's lists
// as line tables, each with its columns in the order of a row
// (CardLists.cpp).
const std::vector<fw::FieldBinding>& CardBindings();
const std::vector<fw::LineTable>& CardTables();
// The 21 parts of the address in Russia, in their one order (card,
// settings record, address dialog).
const std::array<fw::Field, 21>& CardAddressFields();
// The 21 parts of the actual address, in the same order.
const std::array<fw::Field, 21>& CardActualAddressFields();

// The fields of a build's card: the bindings and tables above less those
// the build lacks. A field outside its card is neither loaded nor written,
// so the save leaves it as it stands and logs nothing of it.
struct CardShape {
    std::vector<fw::FieldBinding> Bindings;
    std::vector<fw::LineTable> Tables;
    bool Binds(std::string_view Code) const;
};
const CardShape& CardShapeOf(const CardFeatures& Features);
// The card's list Name (kStatusList ...) in a build's shape.
const fw::LineTable& CardTableOf(std::string_view Name, const CardFeatures& Features = {});

struct TCardData {
    const CardShape* Shape = &CardShapeOf({});
    fw::EditorData Editor;
    // By field code, what the editor showed or held at load: the personnel
    // number, the names, the name variants and the birth date. A save logs
    // the changes against these.
    std::map<std::string, std::string, std::less<>> AtLoad;
};

// Record -> editor (CardFormFill). A period group whose columns differ in
// length is read with its missing cells empty, after a warning in the log.
void CardFormFill(TCardData& Data, const om::PropList& Record);

// Editor -> record, with the log lines of the save. The card keeps its own
// code; Auto (a silent add or edit) lets a code in EditCode replace it. ЖИНН
// is kept only for a citizenship other than Russia's; notices without data
// are left out. Fields the card editor does not know, and those outside the
// data's shape, stay untouched.
void CardRecordFill(const TCardData& Data, om::PropList& Record, bool Auto);

}  // namespace rost16a
