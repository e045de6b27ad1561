/*
 * Maps each list column key to a function that builds that column's text from one card record, and
 * ListCellText looks the key up. A Card bundles the record, the card's running number in the list
 * and the name sources, so every cell function takes one argument. Most cells are a stored field
 * as it is; others trim fields, reformat dates or join several fields. The key table is built
 * once, on first use, and shared by every call.
 */
#include "ListCells.h"

#include <functional>
#include <initializer_list>
#include <map>

#include "Rost16a/CardRecord.h"
#include "Rost16a/HeadVar.h"
#include "fields/Field.h"
#include "document/FieldBinding.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace rost16a {

using fw::operator""_fld;
using om::operator""_cp;

namespace {

class InstanceListSources : public ListSources {
public:
    // Item may be null and is only pointed to, so it must outlive this object.
    explicit InstanceListSources(const THeadVarItem* Item) : item_(Item) {}

    std::string CategoryName(const std::string& Code) const override {
        // Both the item and the module pointer are checked, so a missing item or module gives an
        // empty name instead of a call.
        return item_ && item_->Zami08a ? item_->Zami08a->FindNameOf(Code, "") : std::string();
    }
    std::string CountryName(const std::string& Code) const override {
        return item_ && item_->Yepo08a ? item_->Yepo08a->CountryNameOfKod(Code, "") : std::string();
    }

private:
    const THeadVarItem* item_;
};

// Holds references only: a Card lives for one ListCellText call, and the record and sources belong
// to the caller.
struct Card {
    const om::PropList& Record;
    int Number;
    const ListSources& Sources;

    // A field the record lacks reads as the empty default.
    std::string operator[](fw::Field Code) const { return Record.ValueGet(Code, ""); }
    std::string trimmed(fw::Field Code) const { return om::StrTrim((*this)[Code]); }
    std::string date(fw::Field Code) const { return om::YMDToDMY((*this)[Code], ""); }
    // Name and abbreviation of an address part.
    std::string pair(fw::Field Name, fw::Field Abbreviation) const {
        // Trimmed again after joining, so an empty part leaves no stray space: name "Lenina" with
        // an empty abbreviation gives "Lenina".
        return om::StrTrim(trimmed(Name) + " " + trimmed(Abbreviation));
    }
};

// The parts that are not empty, joined by ", ".
std::string joined(std::initializer_list<std::string> parts) {
    // Example: parts {"A", "", "B"} give "A, B"; all empty parts give an empty text.
    std::string out;
    for (const std::string& part : parts)
        if (!part.empty()) out += (out.empty() ? "" : ", ") + part;
    return out;
}

// As the card record reads the sex: no value is the first choice, male.
bool male(const Card& c) {
    // The sex field's binding is looked up among the card bindings and the card's value is mapped
    // through it before the comparison with "0".
    for (const fw::FieldBinding& b : CardBindings())
        if (b.Code.code() == "ФП"_fld.code()) return fw::BindingValueOf(b, c["ФП"_fld]) == "0";
    // With no binding for the field, every card counts as not male.
    return false;
}

// Fields are joined without trimming and with fixed separators, so the brackets, spaces and label
// stay even when every field is empty.
std::string document(const Card& c) {
    return "(" + c["ФМ"_fld] + ") " + c["ФМс"_fld] + " " + c["ФМн"_fld] + " Выдан: "_cp + c["ФМв"_fld] + " " +
           c.date("ФМд"_fld);
}

std::string category(const Card& c) {
    // An empty name from the sources falls back to the stored code, so the cell still shows
    // something when the module does not know the code.
    const std::string code = c["ПКат"_fld];
    const std::string name = c.Sources.CategoryName(code);
    return name.empty() ? code : name;
}

std::string house(const Card& c) {
    // The building gets its prefix only when present; joined then drops it with its comma: house
    // "5" with building "2" gives "5, Корп. 2", house "5" alone gives "5".
    const std::string building = c.trimmed("РО"_fld);
    return joined({c.trimmed("РД"_fld), building.empty() ? std::string() : "Корп. "_cp + building});
}

using CellOf = std::function<std::string(const Card&)>;

CellOf value(fw::Field Code) {
    // Code is captured by value, so the cell function stays valid after the call returns.
    return [Code](const Card& c) { return c[Code]; };
}

const std::map<std::string, CellOf, std::less<>>& cells() {
    // std::less<> lets find take the string_view key without building a std::string.
    static const std::map<std::string, CellOf, std::less<>> table = {
        {"Npp", [](const Card& c) { return om::IntToText(c.Number); }},
        {"TN", value("ФН"_fld)},
        {"Name0", value("ФФ"_fld)},
        {"Name1", value("ФИ"_fld)},
        {"Name2", value("ФО"_fld)},
        {"Sex", [](const Card& c) { return male(c) ? "Муж."_cp : "Жен."_cp; }},
        {"INN", value("ФИНН"_fld)},
        {"PFN", value("ФПФН"_fld)},
        {"DateBorn", [](const Card& c) { return c.date("ФДр"_fld); }},
        {"Doc", document},
        {"SpecialPFCategory", category},
        {"Job", value("ДН"_fld)},
        {"PlaceBorn",
         [](const Card& c) {
             // Four trimmed parts; the empty ones are skipped along with their separators.
             return joined({c.trimmed("ПМСН"_fld), c.trimmed("ПМРН"_fld), c.trimmed("ПМЙН"_fld),
                            c.trimmed("ПМПН"_fld)});
         }},
        {"Citizen", [](const Card& c) { return c.Sources.CountryName(c["ФГ"_fld]); }},
        {"ARusPostind", value("РИ"_fld)},
        {"ARusReg", [](const Card& c) { return c.pair("РРН"_fld, "РРС"_fld); }},
        {"ARusGorod",
         [](const Card& c) { return joined({c.pair("РГН"_fld, "РГС"_fld), c.pair("РПН"_fld, "РПС"_fld)}); }},
        {"ARusStreet", [](const Card& c) { return c.pair("РУН"_fld, "РУС"_fld); }},
        {"ARusHouse", house},
        {"ARusKvartira", value("РК"_fld)},
        {"DocSer", value("ФМс"_fld)},
        {"DocNum", value("ФМн"_fld)},
        {"DocDMY", [](const Card& c) { return c.date("ФМд"_fld); }},
        {"DocKem", value("ФМв"_fld)},
    };
    return table;
}

}  // namespace

// A source is made even for a null Item; its names are then all empty.
std::unique_ptr<ListSources> ListSourcesOf(const THeadVarItem* Item) {
    return std::make_unique<InstanceListSources>(Item);
}

std::string ListCellText(std::string_view Key, const om::PropList& Card, int Number, const ListSources& Sources) {
    const auto it = cells().find(Key);
    // An unknown key gives an empty cell; the Card is a temporary that only refers to the caller's
    // objects.
    return it != cells().end() ? it->second({Card, Number, Sources}) : std::string();
}

}  // namespace rost16a
