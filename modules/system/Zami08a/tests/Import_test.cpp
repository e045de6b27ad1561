// The import of CATEGORY.MOD into the category book.
#include <filesystem>

#include "Zami08a/book/CategoryImport.h"
#include "ZamiFixture.h"

namespace zami_test {
namespace {

// SetUp points the schema at the test's book and requires BaseControl on it to succeed before any
// test body runs, so each import goes into a book that already exists.
class ImportTest : public ZamiTest {
protected:
    void SetUp() override {
        ZamiTest::SetUp();
        schema.FileNameSet(book());
        ASSERT_TRUE(schema.BaseControl(true, true, false));
    }

    // The schema, a null second argument and the temp folder, which also holds CATEGORY.MOD; the
    // result is the number of categories added, as the tests check it (3 for kFourRows, 0 when a
    // question is cancelled).
    int import() { return zami::CategoryImport(schema, nullptr, dir.path()); }

    zami::TMainUse schema;
};

// Four records, the second marked by its trailing true as not live; only the other three become
// categories, and their К run 0, 1, 2 in record order.
const std::vector<Row> kFourRows = {
    {{"20010101", "", "01", "Первая"_cp, "Комментарий"_cp}},
    {{"", "", "02", "Удалённая"_cp, ""}, true},
    {{"", "20101231", "03", "Третья"_cp, ""}},
    {{"", "", "04", "Четвёртая"_cp, "  с пробелами  "_cp}},
};

// Each card reads К|КК|Н|НК|П1|П2: START goes to П1, FINISH to П2 and MSG to НК, empty fields stay
// absent ("-"), and "  с пробелами  " is kept trimmed.
TEST_F(ImportTest, EveryLiveRecordBecomesACategory) {
    ASSERT_TRUE(textTableWrite(table(), kAllFields, kFourRows));
    SeenBox question;
    answerBox("Импорт"_cp, &question);
    EXPECT_EQ(import(), 3);
    EXPECT_EQ(question.caption, "Внимание!"_cp);
    EXPECT_EQ(question.text, "\rВыполнять импорт справочника\rиз файла \"CATEGORY.MOD\"?\r"_cp);
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Импорт"_cp, "Отмена"_cp}));
    EXPECT_EQ(cardsOf(book()), (std::vector<std::string>{
                                   "0|01|Первая|Комментарий|20010101|-"_cp,
                                   "1|03|Третья|-|-|20101231"_cp,
                                   "2|04|Четвёртая|с пробелами|-|-"_cp,
                               }));
}

// In place of a box per record, one log line per record.
TEST_F(ImportTest, EachRecordLeavesALogLineAndNoBox) {
    ASSERT_TRUE(textTableWrite(table(), kAllFields, kFourRows));
    std::filesystem::create_directories(dir.path() + "log");
    {
        // The scope ends before the lines are read, so the log is off by then; each line starts
        // with the prefix and the default level shows as "(20)".
        LogScope log(dir.path() + "log/", "Tamo[0]: ");
        answerBox("Импорт"_cp);
        EXPECT_EQ(import(), 3);
    }
    std::vector<std::string> lines;
    // Only lines naming the table are kept; the numbers in parentheses are record positions 1, 3
    // and 4, and the deleted second record leaves no line.
    for (const std::string& line : logLines(dir.path() + "log/"))
        if (line.find("CATEGORY.MOD") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Tamo[0]: (20) Импорт CATEGORY.MOD (1): sP1:=20010101 sP2:= sCode:=01 "
                         "sName:=Первая sMsg:=Комментарий"_cp,
                         "Tamo[0]: (20) Импорт CATEGORY.MOD (3): sP1:= sP2:=20101231 sCode:=03 sName:=Третья sMsg:="_cp,
                         "Tamo[0]: (20) Импорт CATEGORY.MOD (4): sP1:= sP2:= sCode:=04 sName:=Четвёртая "
                         "sMsg:=с пробелами"_cp,
                     }));
}

TEST_F(ImportTest, AFieldTheTableLacksStaysAbsent) {
    // The table has no MSG column at all, so the card gets no НК rather than an empty one.
    ASSERT_TRUE(textTableWrite(table(), {"CODE", "NAME", "START", "FINISH"}, {{{"05", "Без комментария"_cp, "", ""}}}));
    answerBox("Импорт"_cp);
    EXPECT_EQ(import(), 1);
    EXPECT_EQ(cardsOf(book()), (std::vector<std::string>{"0|05|Без комментария|-|-|-"_cp}));
}

// A book with categories is added to only after a second question, and
// categories equal in code, name and period are not added again.
TEST_F(ImportTest, ASecondImportAddsNothing) {
    ASSERT_TRUE(textTableWrite(table(), kAllFields, kFourRows));
    answerBox("Импорт"_cp);
    // Asserted because the second import is judged against the cards of the first.
    ASSERT_EQ(import(), 3);
    const std::vector<std::string> once = cardsOf(book());

    SeenBox again;
    answerBox("Импорт"_cp);
    // Two answers queued in order: the usual question first, then the question for a book that
    // already has categories, captured in again.
    answerBox("Импорт"_cp, &again);
    // Every row matches a card in code, name and period, so nothing is added and the book is
    // unchanged.
    EXPECT_EQ(import(), 0);
    EXPECT_EQ(again.text, "\rСправочник уже содержит категории.\r"
                          "\rКатегории с теми же кодом, наименованием\rи периодом действия будут пропущены.\r"
                          "\rПродолжить импорт?\r"_cp);
    EXPECT_EQ(cardsOf(book()), once);

    // Another period of a known code is another category.
    ASSERT_TRUE(textTableWrite(table(), kAllFields, {{{"20110101", "", "03", "Третья"_cp, ""}}, {{"", "", "01", "Первая"_cp}}}));
    answerBox("Импорт"_cp);
    answerBox("Импорт"_cp);
    EXPECT_EQ(import(), 2);
    EXPECT_EQ(cardsOf(book()).back(), "4|01|Первая|-|-|-"_cp);
}

// No table: the table layer's Retry/Cancel box, then nothing is added.
TEST_F(ImportTest, AMissingTableAddsNothing) {
    answerBox("Импорт"_cp);
    // With no table file, the table layer's box about CATEGORY.MOD is answered Отмена.
    answerBoxExpect("", "CATEGORY.MOD", "Отмена"_cp);
    EXPECT_EQ(import(), 0);
    EXPECT_TRUE(cardsOf(book()).empty());
}

TEST_F(ImportTest, CancelledQuestionsAddNothing) {
    ASSERT_TRUE(textTableWrite(table(), kAllFields, kFourRows));
    answerBox("Отмена"_cp);
    EXPECT_EQ(import(), 0);
    EXPECT_TRUE(cardsOf(book()).empty());

    // With one card present, the first question is answered Импорт and the second, about a book
    // that already has categories, Отмена; the book keeps its one card.
    bookWrite(book(), {{"99", "Своя"_cp}});
    answerBox("Импорт"_cp);
    answerBox("Отмена"_cp);
    EXPECT_EQ(import(), 0);
    EXPECT_EQ(cardsOf(book()).size(), 1u);
}

}  // namespace
}  // namespace zami_test
