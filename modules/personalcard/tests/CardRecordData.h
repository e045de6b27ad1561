// A card module's record moved between a card and the editor's data,
// without windows; and what both card modules owe each other on the same
// employee's card: a save of one form leaves the fields only the other form
// writes as they were, whatever the user did to its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/PropList.h"
#include "document/DocumentModule.h"
#include "document/EditorData.h"
#include "text/cp1251.h"

namespace card_test {

inline fw::EditorData recordLoaded(const fw::DocumentModule& Card, const om::PropList& Record) {
    fw::EditorData data;
    fw::EditorDataLoad(data, Record, Card.Bindings, Card.Tables);
    return data;
}

inline void recordSaved(const fw::DocumentModule& Card, const fw::EditorData& Data, om::PropList& Record) {
    fw::EditorDataFill(Data, Record, Card.Bindings, Card.Tables);
}

// The values of Code in the record, in order.
inline std::vector<std::string> valuesOf(const om::PropList& Record, fw::Field Code) {
    std::vector<std::string> values;
    for (const om::Prop& prop : Record.props())
        if (prop.name == Code.code()) values.emplace_back(prop.value);
    return values;
}

// A card holding two values of each of Codes beside the form's own fields;
// saved once with every own value and line changed, once with them cleared.
inline void expectOtherFormKept(const fw::DocumentModule& Card, const std::vector<fw::Field>& Codes) {
    using om::operator""_cp;
    for (const bool cleared : {false, true}) {
        om::PropList record;
        for (const fw::FieldBinding& binding : Card.Bindings) record.PropAdd(binding.Code.text(), "1");
        for (fw::Field code : Codes)
            for (const char* value : {"первое", "второе"}) record.PropAdd(code.text(), om::utf8ToCp1251(value));
        fw::EditorData data = recordLoaded(Card, record);
        for (const fw::FieldBinding& binding : Card.Bindings) data.Set(binding, cleared ? "" : "Новое"_cp);
        for (const fw::LineTable& table : Card.Tables)
            data.Lines[table.Name] = cleared ? std::vector<fw::Line>{}
                                             : std::vector<fw::Line>{fw::Line(table.Columns.size(), "1")};
        recordSaved(Card, data, record);
        for (fw::Field code : Codes) {
            EXPECT_EQ(valuesOf(record, code), (std::vector<std::string>{"первое"_cp, "второе"_cp}))
                << om::cp1251ToUtf8(code.code()) << (cleared ? " after clearing" : " after changing");
        }
    }
}

}  // namespace card_test
