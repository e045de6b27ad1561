/*
 * Tests the update module's text parsers. List lines carry key=value fields behind a leading
 * separator character; package names and DELETE values are checked, and each refusal is written to
 * the log. Further tests cover the own list line written and read back, size texts turned into
 * 64-bit numbers, and descriptor lines with their date, level, close-message and extract rules.
 * Most tests run a table of cases under SCOPED_TRACE, so a failure names its case, and UpdateLog
 * captures the module log wherever refusals are expected.
 */
#include "update/Parsers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "UpdateLog.h"
#include "text/cp1251.h"

using om::operator""_cp;
using upd::ListLine;

namespace {

// A ListLine with only Name set, the result most single-key cases expect.
ListLine named(std::string name) {
    ListLine v;
    v.Name = std::move(name);
    return v;
}

}  // namespace

TEST(ListLines, LineSyntax) {
    // A value of 70000 bytes, over 65535, must be kept whole, and the key after it must still be
    // read.
    const std::string longValue(70000, 'u');
    struct Case {
        const char* what;
        std::string line;
        bool package;
        // The six fields in the order App, Name, From, Url, Size2IN, SizeRAR, as the "all six"
        // case shows by position.
        ListLine values;
    } cases[] = {
        {"comment after blanks", "    ; |NAME=A", false, {}},
        {"section", "[Пакеты]|NAME=A"_cp, false, {}},
        {"empty", "", false, {}},
        {"only NAME", "|NAME=A", true, named("A")},
        {"blanks around keys and values", "#  name = A # url = x/ ", true, {"", "A", "", "x/", "", ""}},
        {"comment cuts the line", "|NAME=A;|URL=x", true, named("A")},
        {"a later key wins", "|NAME=A|NAME=B", true, named("B")},
        {"all six", "*App=Кадры*Name=P1*From=d1*Url=http://s/p1/*Size2IN=12*SizeRAR=3400"_cp, true,
         {"Кадры"_cp, "P1", "d1", "http://s/p1/", "12", "3400"}},
        {"APP alone is a package", "|APP=X", true, {"X", "", "", "", "", ""}},
        {"unknown keys only", "|FOO=1|BAR=2", false, {}},
        {"keys without values", "|NAME|URL=", false, {}},
        {"DELETE only", "|DELETE=Old", false, {}},
        {"DELETE and a package", "|DELETE=Old|NAME=New", true, named("New")},
        {"tab is no blank", "|NAME=\tA", true, named("\tA")},
        {"over-long line", "|URL=" + longValue + "|NAME=Z", true, {"", "Z", "", longValue, "", ""}},
        {"bytes that are no letters", "|NAME=\xD0\x9F\xD0\xB0", true, named("\xD0\x9F\xD0\xB0")},
    };
    // The first character of a line is its separator ('|', '#' or '*' here), and keys match in any
    // case. Blanks around keys and values are dropped but tabs are not, and ';' ends what is read.
    // A line counts as a package only when APP or NAME has a value, so unknown keys, DELETE alone
    // and keys without values give false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListLine values;
        EXPECT_EQ(upd::ListLineParse(c.line, values), c.package);
        // Values are compared only for package lines; what a refused line leaves behind is not
        // checked.
        if (c.package) {
            EXPECT_EQ(values, c.values);
        }
    }
}

// Only the keys a line holds are written, so a caller can read one line
// over values it has.
TEST(ListLines, KeysAbsentFromTheLineKeepTheirValues) {
    // All six fields start set and the line names only URL and SIZERAR, so URL takes "new", the
    // empty SIZERAR= clears its field, and the other four stay.
    ListLine values{"app", "name", "from", "url", "1", "2"};
    EXPECT_TRUE(upd::ListLineParse("|URL=new|SIZERAR=", values));
    EXPECT_EQ(values, (ListLine{"app", "name", "from", "new", "1", ""}));
}

// A package's name becomes its folders and files: a name that could lead
// elsewhere loses the line, with a log line; the other lines stay.
TEST(ListLines, UnsafePackageNamesAreRefused) {
    // Captures the module log during this test so that the refusal lines can be compared.
    UpdateLog log;
    const std::vector<std::string> lines = {
        "|NAME=Good|URL=http://s/",
        "|NAME=..|URL=http://s/",
        "|NAME=.",
        "|NAME=a/b",
        "|NAME=a\\b",
        "|NAME=C:x",
        "|NAME=/etc",
        "|NAME=a\x01z",
        "|NAME=a\x98z",
        "|URL=http://s/no-name/",
        "|NAME=Пакет 2"_cp,
    };
    const std::vector<ListLine> packages = upd::ListLinesParse(lines);
    // Only "Good" and the last name pass; the URL-only line is refused as an empty NAME, and each
    // refused line costs only itself.
    ASSERT_EQ(packages.size(), 2u);
    EXPECT_EQ(packages[0], (ListLine{"", "Good", "", "http://s/", "", ""}));
    EXPECT_EQ(packages[1].Name, "Пакет 2"_cp);
    // Log lines follow the order of the input; the bytes 0x01 and 0x98 appear as <01> and <98> in
    // the logged value.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Недопустимое значение NAME=\"..\" отклонено"_cp,
                               "Недопустимое значение NAME=\".\" отклонено"_cp,
                               "Недопустимое значение NAME=\"a/b\" отклонено"_cp,
                               "Недопустимое значение NAME=\"a\\b\" отклонено"_cp,
                               "Недопустимое значение NAME=\"C:x\" отклонено"_cp,
                               "Недопустимое значение NAME=\"/etc\" отклонено"_cp,
                               "Недопустимое значение NAME=\"a<01>z\" отклонено"_cp,
                               "Недопустимое значение NAME=\"a<98>z\" отклонено"_cp,
                               "Недопустимое значение NAME=\"\" отклонено"_cp,
                           }));
}

TEST(ListLines, Deletes) {
    UpdateLog log;
    // DELETE values follow the list-line rules for separators, key case and ';'. An empty value is
    // skipped without a log line, ".." is refused with one, and on "|DELETE=x|DELETE=Old4" the
    // later value wins.
    const std::vector<std::string> lines = {"|DELETE=Old1", "|NAME=A", "#delete = Old2 #NAME=B", "|DELETE=",
                                            "|DELETE=..", "; |DELETE=Old3", "|DELETE=x|DELETE=Old4"};
    EXPECT_EQ(upd::ListDeletesParse(lines), (std::vector<std::string>{"Old1", "Old2", "Old4"}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Недопустимое значение DELETE=\"..\" отклонено"_cp});
    // ListDeleteLineParse returns false and leaves the out value untouched when the line has no
    // DELETE.
    std::string name = "kept";
    EXPECT_FALSE(upd::ListDeleteLineParse("|NAME=A", name));
    EXPECT_EQ(name, "kept");
}

TEST(OwnListLine, WrittenAndReadBack) {
    const ListLine values{"Кадры"_cp, "P1", "d1", "http://s/p1/", "12", "3400"};
    // Each of the six keys is written as "* Key=value" in fixed order, and the line ends in CRLF.
    const std::string line = upd::OwnListLine(values);
    EXPECT_EQ(line, "* App=Кадры* Name=P1* From=d1* Url=http://s/p1/* Size2IN=12* SizeRAR=3400\r\n"_cp);
    // Only the first line is read, so the second line's Url does not override it; empty text gives
    // a default ListLine.
    EXPECT_EQ(upd::OwnListLineRead(line + "* Url=second line\r\n"), values);
    EXPECT_EQ(upd::OwnListLineRead(""), ListLine{});
}

TEST(Sizes, SixtyFourBitsAndNonNumbersAsZero) {
    struct Case {
        std::string text;
        std::int64_t size;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"1024", 1024},
        {"12abc", 12},
        {"5000000000", 5000000000},
        {"-5", 0},
        {"+5", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", 0},
        {"99999999999999999999999", 0},
    };
    // Leading digits are read ("12abc" gives 12). A sign, no digits, or a value past the int64
    // maximum (9223372036854775808) gives 0 rather than a wrapped number.
    for (const Case& c : cases) EXPECT_EQ(upd::SizeOf(c.text), c.size) << c.text;
}

TEST(Descriptor, Keys) {
    // Key names match in any case and the value is everything after the first '=', blanks included
    // ("a=b", " Tamo\\Dll"). DATE in YYYYMMDD comes back as DD.MM.YYYY, "MSI" without '=' leaves
    // Msi empty, and unknown keys are ignored.
    const upd::Descriptor d = upd::DescriptorParse({
        "DATE=20151111",
        "name=Обновление кадров"_cp,
        " PATH=ignored",
        "PATH= Tamo\\Dll",
        "App=a=b",
        "APPNAME=Сотрудия"_cp,
        "UNRARCMD=e",
        "LNK=PROG.EXE",
        "MSI",
        "UPDTLEVEL=2",
        "RUNONCE=1",
        "UNKNOWN=x",
    });
    EXPECT_EQ(d.Date, "11.11.2015");
    EXPECT_EQ(d.Name, "Обновление кадров"_cp);
    EXPECT_EQ(d.Path, " Tamo\\Dll");
    EXPECT_EQ(d.App, "a=b");
    EXPECT_EQ(d.AppName, "Сотрудия"_cp);
    EXPECT_TRUE(d.ExtractFlat());
    EXPECT_EQ(d.Lnk, "PROG.EXE");
    EXPECT_EQ(d.Msi, "");
    EXPECT_EQ(d.Level(), 2);
    EXPECT_EQ(d.RunOnce, "1");
    // UpdtCloseMsg stays empty when neither UPDTCLOSE nor UPDTCLOSEMSG is given.
    EXPECT_EQ(d.UpdtCloseMsg, "");
}

TEST(Descriptor, ValueRules) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string date;
        int level;
        std::string closeMessage;
        bool flat;
    } cases[] = {
        {"nothing", {}, "", 0, "", false},
        {"31 November", {"DATE=20151131"}, "", 0, "", false},
        {"short date", {"DATE=2015111"}, "", 0, "", false},
        {"a later line wins", {"DATE=20151111", "DATE=20160229"}, "29.02.2016", 0, "", false},
        {"level not a number", {"UPDTLEVEL=high"}, "", 0, "", false},
        {"negative level", {"UPDTLEVEL=-3"}, "", 0, "", false},
        {"close with the default message", {"UPDTCLOSE=1"}, "", 0,
         "Требуется перезапустить\rмодуль установки обновлений!\r\rНажмите еще раз кнопку\r"
         "\"Установка загруженных обновлений\"."_cp,
         false},
        {"own break character", {"UPDTCLOSE=1", "UPDTCLOSEMSG=#Первая#Вторая##"_cp}, "", 0,
         "Первая\rВторая\r\r"_cp, false},
        {"message without close", {"UPDTCLOSEMSG=|a|b"}, "", 0, "a\rb", false},
        {"upper-case E keeps folders", {"UNRARCMD=E"}, "", 0, "", false},
        {"x keeps folders", {"UNRARCMD=x"}, "", 0, "", false},
        {"e with more", {"UNRARCMD=e -o+"}, "", 0, "", true},
    };
    // A date that does not exist (31 November) or has seven digits leaves Date empty, while
    // 20160229 is taken. Text or negative levels give 0. UPDTCLOSE=1 alone brings the default
    // message. UPDTCLOSEMSG uses its first character as the break mark and turns each later one
    // into '\r', so "#A#B##" gives "A\rB\r\r", even without UPDTCLOSE. Only a lower-case "e", with
    // or without more arguments, makes ExtractFlat true.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const upd::Descriptor d = upd::DescriptorParse(c.lines);
        EXPECT_EQ(d.Date, c.date);
        EXPECT_EQ(d.Level(), c.level);
        EXPECT_EQ(d.UpdtCloseMsg, c.closeMessage);
        EXPECT_EQ(d.ExtractFlat(), c.flat);
    }
}
