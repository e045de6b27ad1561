// The printed contract read back by the tests' reader: of the kind, the
// probation and the working time only the chosen option, the memos line by
// line, the signature table, and the file named by the number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DocumentEditor.h"
#include "Office.h"
#include "Pado09a/Contract.h"
#include "RtfCells.h"
#include "RtfReader.h"
#include "TempFolder.h"
#include "document/DocumentPrint.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class PrintedContractTest : public EditorTestOf<pado09a::Contract> {
protected:
    void choose(const char* radio) { control<ui::RadioButton>(radio).setChecked(true); }
    // The printed text in UTF-8.
    std::string plainText() { return om::cp1251ToUtf8(rtfPlainText(printed())); }
    static bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
};

// The options typed beside every choice, but only the chosen ones printed.
TEST_F(PrintedContractTest, OnlyTheChosenOptionsPrint) {
    set("EditSrochPrich", "сезонная работа"_cp);
    set("EditRabota", "ремонт цеха"_cp);
    set("EditProdolj", "3 месяца"_cp);
    set("EditNepolnDay", "6 часов"_cp);
    set("EditNepolnWeek", "4 дня"_cp);
    set("EditHour", "по графику"_cp);
    struct Case {
        std::vector<const char*> chosen;
        std::vector<const char*> shown, hidden;
    };
    const std::vector<Case> cases{
        {{},
         {"4. Вид договора:\n5. Срок", "6. Срок испытания:\n(продолжительность", "10. Особенности режима рабочего времени:\n\n11."},
         {"бессрочный", "срочный", "ремонт цеха", "а) без", "б) ", "6 часов", "4 дня", "по графику"}},
        {{"RadioButtonSroch", "RadioButtonBezIsp", "RadioButtonNepolnWeek"},
         {"на определенный срок (срочный) сезонная работа", "(указать причину заключения договора)",
          "а) без испытания; (продолжительность испытательного срока)", "неполная рабочая неделя 4 дня"},
         {"бессрочный)", "ремонт цеха", "(указать какой)", "б) ", "6 часов", "по графику"}},
        {{"RadioButtonRabota", "RadioButtonIsp", "RadioButtonHour"},
         {"на время выполнения определенной работы  ремонт цеха", "(указать какой)", "б) 3 месяца",
          "почасовая работа по графику"},
         {"срочный", "а) без", "6 часов", "4 дня"}},
        {{"RadioButtonBesSroch", "RadioButtonNepolnDay"},
         {"на неопределенный срок (бессрочный)\n5.", "неполный рабочий день 6 часов"},
         {"сезонная работа", "ремонт цеха", "почасовая", "4 дня"}},
    };
    for (const Case& c : cases) {
        for (const char* radio : c.chosen) choose(radio);
        const std::string text = plainText();
        for (const char* part : c.shown) EXPECT_TRUE(has(text, part)) << part << "\n" << text;
        for (const char* part : c.hidden) EXPECT_FALSE(has(text, part)) << part << "\n" << text;
    }
}

// A memo's lines stay lines; the kind of contract prints as its item.
TEST_F(PrintedContractTest, MemoLinesAndTheComboPrintAsShown) {
    set("MemoRabObz", "Первая строка\r\nВторая строка"_cp);
    const std::string text = plainText();
    EXPECT_TRUE(has(text, "Первая строка\nВторая строка")) << text;
    EXPECT_TRUE(has(text, "3. Договор является:\nДоговор по основной работе")) << text;
}

// The parties' names, trimmed, and the worker's post and document in the
// signature table of three cells: employer, gap, worker.
TEST_F(PrintedContractTest, SignatureTable) {
    set("EditOrgName", "ООО \"Ромашка\""_cp);
    set("EditOrgDep", "Директор"_cp);
    set("EditRabName0", "Иванов  "_cp);
    set("EditRabName1", "Пётр"_cp);
    set("EditRabName2", "Сергеевич"_cp);
    set("EditJob", "Инженер"_cp);
    set("EditDocSer", "45 08");
    set("EditDocNum", "123456");
    set("EditDocDate", "05.03.2010");
    set("EditPreDate", "01.02.2017");
    const RtfTables t = rtfTables(printed());
    ASSERT_TRUE(t.Balanced);
    ASSERT_EQ(t.Rows.size(), 9u);
    for (const auto& row : t.Rows) {
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0].Right, 4763 - 57);
        EXPECT_EQ(row[1].Right, 4763 + 113 - 57);
        EXPECT_EQ(row[2].Right, 2 * 4763 + 113 - 57);
    }
    EXPECT_EQ(om::cp1251ToUtf8(t.Rows[1][0].Text), "ООО \"Ромашка\" Директор");
    EXPECT_EQ(om::cp1251ToUtf8(t.Rows[1][2].Text), "Иванов Пётр Сергеевич Инженер 45 08 123456 05.03.2010");
    EXPECT_EQ(om::cp1251ToUtf8(t.Rows[7][0].Text), "01.02.2017");
    EXPECT_EQ(om::cp1251ToUtf8(t.Rows[8][2].Text), "(дата)");
}

// The word processor's header of the template: its two faces, its plain
// styles, A4 with 2 cm margins all round.
TEST_F(PrintedContractTest, HeaderOfTheWordProcessorsTemplate) {
    const std::string text = printed();
    const std::vector<std::string> fonts = rtfTableEntries(text, "fonttbl");
    ASSERT_EQ(fonts.size(), 18u);
    EXPECT_EQ(fonts[0], "Times New Roman;");
    EXPECT_EQ(fonts[1], "Arial;");
    EXPECT_EQ(rtfTableEntries(text, "stylesheet").at(1), "heading 3;");
    EXPECT_NE(text.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"), std::string::npos);
    EXPECT_NE(text.find("\\viewscale80"), std::string::npos);
}

TEST_F(PrintedContractTest, FileNamedByTheNumber) {
    for (const auto& [number, file] : std::vector<std::pair<std::string, std::string>>{
             {"15", "Trud0015.rtf"}, {"", "Trud0000.rtf"}, {"12345", "Trud2345.rtf"}})
        EXPECT_EQ(std::filesystem::path(fw::PrintFileName("/rtf/", "Trud", number)).filename().string(), file);
}

// The signature table stays whole on one page: a contract whose every edit
// holds a short value and every memo one line puts the table's start at
// the foot of the first page, and the table moves whole to the second.
TEST_F(PrintedContractTest, SignatureTableStaysOnOnePage) {
    if (!OfficeInstalled() || !PdfTextInstalled()) GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    for (ui::Component* c : editor->components()) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(c);
        if (!edit) continue;
        std::string line;
        while (ui::application().textExtent(edit->font(), line + "слово ").width < edit->width()) line += "слово ";
        edit->setText(dynamic_cast<ui::Memo*>(edit) ? om::utf8ToCp1251(line) : "Значение"_cp);
    }
    for (const char* radio : {"RadioButtonSroch", "RadioButtonIsp", "RadioButtonNepolnDay"}) choose(radio);
    TempFolder dir;
    const std::string rtf = dir.path() + "Trud0001.rtf";
    std::ofstream(rtf, std::ios::binary) << printed();
    ASSERT_TRUE(OfficeConvert({rtf}, dir.path(), "pdf"));
    const std::vector<std::string> pages = PdfPages(dir.path() + "Trud0001.pdf");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].find("Предприятие (работодатель):"), std::string::npos);
    EXPECT_NE(pages[1].find("Предприятие (работодатель):"), std::string::npos);
    EXPECT_NE(pages[1].find("(дата)"), std::string::npos);
}

}  // namespace
