// Card records for the tests of the card's mapping and job: property lists
// built and read whole, and a card that has every field of the dictionary.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/PropList.h"
#include "journal/GardUse.h"
#include "text/cp1251.h"

namespace card_test {

using om::operator""_cp;
using Props = std::vector<std::pair<std::string, std::string>>;

inline void propsSet(om::PropList& record, const Props& props) {
    record.PropClear();
    for (const auto& [name, value] : props) record.PropAdd(name, value);
}

inline Props propsOf(const om::PropList& record) {
    Props props;
    for (const om::Prop& p : record.props()) props.emplace_back(p.name, p.value);
    return props;
}

// The values of one field, in record order.
inline std::vector<std::string> valuesOf(const Props& props, const std::string& field) {
    std::vector<std::string> values;
    for (const auto& [name, value] : props)
        if (name == field) values.push_back(value);
    return values;
}

// The card's period groups, each column as the dictionary names it, in the
// dictionary's order.
inline const std::vector<std::vector<std::string>>& periodGroups() {
    static const std::vector<std::vector<std::string>> groups = {
        {"ФСк"_cp, "ФС1"_cp, "ФС2"_cp},
        {"иН"_cp, "иД"_cp, "иГ"_cp, "иДН"_cp, "иДК"_cp},
        {"ПКа"_cp, "ПК1"_cp, "ПК2"_cp},
        {"фВк"_cp, "фВ1"_cp, "фВ2"_cp, "фВп"_cp, "фВм"_cp, "фВс"_cp},
        {"С1"_cp, "С2"_cp, "СТ"_cp, "СО"_cp, "СС"_cp, "СС1"_cp, "СС2"_cp, "ССп"_cp, "СД"_cp, "СД1"_cp, "СД2"_cp,
         "СДс"_cp, "СДк"_cp},
        {"УВЕт"_cp, "УВЕф"_cp, "УВЕн"_cp, "УВЕд"_cp},
    };
    return groups;
}

inline const std::vector<std::string>* groupOf(const std::string& code) {
    for (const auto& group : periodGroups())
        for (const std::string& column : group)
            if (column == code) return &group;
    return nullptr;
}

// Dates are the fields whose caption says "(ГМД)".
inline bool isDate(const fw::GardField& field) { return field.caption.find("(ГМД)"_cp) != std::string::npos; }

inline bool isDateCode(const std::string& code) {
    for (const fw::GardField& field : fw::CardFields())
        if (field.code == code) return isDate(field);
    return false;
}

// Three rows of a group, its columns one after the other as the record
// writer groups them; the first row has only its first cell, so that the
// rows stand in the order the editor's lists sort them (an empty date
// first).
inline void groupAdd(Props& card, const std::vector<std::string>& group) {
    for (std::size_t c = 0; c < group.size(); ++c) {
        const bool date = isDateCode(group[c]);
        for (int row = 0; row < 3; ++row) {
            const std::string r = std::to_string(row + 1);
            const std::string cell = date ? "201" + r + "0" + r + "0" + r : "р"_cp + r + " " + group[c];
            card.emplace_back(group[c], row == 0 && c > 0 ? " " : cell);
        }
    }
}

inline std::string singleValue(const fw::GardField& field) {
    if (isDate(field)) return "19850314";
    if (field.code == "ФП"_cp || field.code == "ФС"_cp) return "2";
    if (field.code == "ЫВУ"_cp) return "1";
    if (field.code == "ФГ"_cp || field.code == "ЖС"_cp) return "840";
    return "знач "_cp + field.code;
}

// A card of a foreign citizen in group 20171 with every field of the card
// dictionary: single fields once, period groups in three rows with empty
// cells, the personal-card modules' fields (all after the notices) twice.
inline Props fullCard() {
    Props card = {{"К"_cp, "20172"}, {"П"_cp, "20171"}};
    std::set<const std::vector<std::string>*> written;
    bool personal = false;
    for (const fw::GardField& field : fw::CardFields()) {
        if (const auto* group = groupOf(field.code)) {
            if (written.insert(group).second) groupAdd(card, *group);
        } else if (personal) {
            card.emplace_back(field.code, "п1 "_cp + field.code);
            card.emplace_back(field.code, "п2 "_cp + field.code);
        } else {
            card.emplace_back(field.code, singleValue(field));
        }
        if (field.code == "ЖА"_cp) card.emplace_back("ЖИНН"_cp, "DE 12345");
        if (field.code == "УВЕд"_cp) personal = true;
    }
    return card;
}

}  // namespace card_test
