// The card record of T-2 moved between a card and the editor's data,
// without windows: its fields in their save order, the fields of T-2GS(MS)
// it leaves alone, and the education document that is also the first row
// of the record card's education table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../tests/CardRecordData.h"
#include "db/PropList.h"
#include "document/DocumentCheck.h"
#include "document/EditorData.h"
#include "personalcard/CardTables.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using fw::operator""_fld;

const fw::DocumentModule& recordCard() { return personalcard::ThisVariant().Document; }

fw::EditorData loaded(const om::PropList& Record) { return card_test::recordLoaded(recordCard(), Record); }
void saved(const fw::EditorData& Data, om::PropList& Record) { card_test::recordSaved(recordCard(), Data, Record); }
using card_test::valuesOf;

std::vector<std::string> codesOf(const om::PropList& Record) {
    std::vector<std::string> codes;
    for (const om::Prop& prop : Record.props()) codes.emplace_back(prop.name);
    return codes;
}

TEST(CardRecordTest, DescriptionIsSoundAgainstTheCardDictionary) {
    EXPECT_EQ(fw::DocumentCheck(recordCard()), std::vector<std::string>{});
}

// Every field the form writes, written into an empty card: the profession
// follows ДС, the service for the allowance the continuous service.
TEST(CardRecordTest, SavedInTheFormOrder) {
    om::PropList record;
    fw::EditorData data = loaded(record);
    for (const fw::FieldBinding& binding : recordCard().Bindings)
        if (binding.Kind == fw::BindKind::Text) data.Set(binding, "1");
    saved(data, record);
    const std::vector<std::string> codes = codesOf(record);
    auto runAfter = [&codes](fw::Field First, std::vector<fw::Field> Next) {
        auto at = std::find(codes.begin(), codes.end(), First.text());
        ASSERT_NE(at, codes.end()) << om::cp1251ToUtf8(First.code());
        for (fw::Field code : Next) {
            ASSERT_NE(++at, codes.end());
            EXPECT_EQ(*at, code.text()) << "after " << om::cp1251ToUtf8(First.code());
        }
    };
    runAfter("ДС"_fld, {"ПФО"_fld, "ПФД"_fld, "ПФК1"_fld, "ПФК2"_fld, "СГ"_fld});
    runAfter("СНГ"_fld, {"СПД"_fld, "СПМ"_fld, "СПГ"_fld, "РХ"_fld});
    runAfter("ОД"_fld, {"ОДС"_fld, "ОДН"_fld, "ОДд"_fld});
}

TEST(CardRecordTest, FieldsOfTheCivilServantsFormAreKept) {
    card_test::expectOtherFormKept(recordCard(), {"ЗД"_fld, "ЗН"_fld, "ЗР"_fld, "ЗО"_fld, "НАДД"_fld, "НАДМ"_fld,
                                            "НАДГ"_fld, "ДОПД"_fld, "ДОПМ"_fld, "ДОПГ"_fld, "ОДс"_fld, "ОДн"_fld});
}

// Twelve tables: those of T-2GS(MS) without the class ranks.
TEST(CardRecordTest, NoClassRanks) {
    std::vector<std::string> panels;
    for (const fw::LineTable& table : recordCard().Tables) panels.push_back(table.Name);
    EXPECT_EQ(panels, (std::vector<std::string>{"PanelInv", "PanelObrazov1", "PanelObrazov2", "PanelFamily",
                                                "PanelAttestat", "PanelKvalifik", "PanelPrPerepodg", "PanelNagr",
                                                "PanelSocLg", "PanelPriPere", "PanelOtp", "PanelStag"}));
}

// ОДС and ОДН are also the series and number of the record card's
// education rows: an empty one saved on a card with more than one value
// writes a blank into the first, so no later row moves up.
TEST(CardRecordTest, EmptySeriesKeepsTheRecordCardsRowsInPlace) {
    struct Case {
        std::vector<std::string> before;
        std::string typed;
        std::vector<std::string> after;
    } cases[] = {
        {{"АБ", "ВГ"}, "", {" ", "ВГ"}},
        {{"АБ", "ВГ", "ДЕ"}, "  ", {" ", "ВГ", "ДЕ"}},
        {{"АБ", "ВГ"}, "ЖЗ", {"ЖЗ", "ВГ"}},
        {{"АБ"}, "", {}},
        {{}, "", {}},
        {{}, "ЖЗ", {"ЖЗ"}},
    };
    for (const auto& [control, code] : {std::pair{"EditDoDocSeria", "ОДС"_fld}, std::pair{"EditDoDocNum", "ОДН"_fld}})
        for (const Case& c : cases) {
            om::PropList record;
            for (const std::string& value : c.before) record.PropAdd(code.text(), value);
            fw::EditorData data = loaded(record);
            data.Values[control] = c.typed;
            saved(data, record);
            EXPECT_EQ(valuesOf(record, code), c.after) << control << " " << c.before.size() << " \"" << c.typed << "\"";
        }
}

// A card with two education rows of the record card T-4: T-2 shows the
// first row's document, the user clears it, and both rows stay aligned.
TEST(CardRecordTest, TwoRecordCardEducationRowsStayAligned) {
    fw::LineTable t4Education = personalcard::HigherEducationLines();
    t4Education.Columns = {{"ОНУ"_fld}, {"ОДм"_fld}, {"ОДС"_fld}, {"ОДН"_fld}, {"ОДО"_fld}};
    om::PropList record;
    fw::LinesWrite(record, t4Education,
                   {{"Техникум"_cp, "Диплом"_cp, "СПО"_cp, "1111", "19990630"},
                    {"Институт"_cp, "Диплом"_cp, "ВСА"_cp, "2222", "20040630"}});
    fw::EditorData data = loaded(record);
    EXPECT_EQ(data.Value("EditDoDocSeria"), "СПО"_cp);
    EXPECT_EQ(data.Value("EditDoDocNum"), "1111");
    data.Values["EditDoDocSeria"] = "";
    data.Values["EditDoDocNum"] = "";
    saved(data, record);
    EXPECT_EQ(fw::LinesRead(record, t4Education),
              (std::vector<fw::Line>{{"Техникум"_cp, "Диплом"_cp, "", "", "19990630"},
                                     {"Институт"_cp, "Диплом"_cp, "ВСА"_cp, "2222", "20040630"}}));
}

}  // namespace
