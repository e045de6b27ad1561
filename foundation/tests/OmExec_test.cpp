/*
 * Tests the command start helpers: splitting a parameter line into arguments, joining arguments
 * back into a line, starting programs with each argument passed whole, and the box shown when a
 * start fails. A start that works returns kCommandStarted. A failed start returns a small code
 * such as 2 or 13 and, when the third argument is true, shows a box with the command line and that
 * code. Files made by touch in a temporary folder show that arguments arrive whole and that shell
 * characters in them are not acted on.
 */
#include "files/OmExec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnswerBox.h"
#include "FileAppears.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;
using namespace om;
using Args = std::vector<std::string>;

namespace {

// Counts only the entries directly in the folder; used to prove no extra file was made.
std::size_t entriesIn(const std::string& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

}  // namespace

TEST(OmExec, ParamsSplitByBlanksAndDoubleQuotesOnly) {
    // Only blanks and tabs separate, and double quotes group; semicolons, pipes, single quotes and
    // backslashes are plain characters. Quotes inside a word join with it ("a\"b c\"d" gives "ab
    // cd"), an empty pair gives an empty argument, and an unclosed quote runs to the end, keeping
    // its trailing blank.
    struct Case {
        std::string params;
        Args args;
    } cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"\"/home/u/Rtf/T-1 от 01.rtf\"", {"/home/u/Rtf/T-1 от 01.rtf"}},
        {"/N:\"Сотрудия 2018\" /F:\"/base/Tamo/Tamo\"", {"/N:Сотрудия 2018", "/F:/base/Tamo/Tamo"}},
        {"a;b |c $(d) 'e f' \\x*", {"a;b", "|c", "$(d)", "'e", "f'", "\\x*"}},
        {"\"\" x", {"", "x"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"open end ", {"open end "}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitCommandParams(c.params), c.args) << c.params;
}

TEST(OmExec, JoinedParamsSplitBack) {
    // Joining quotes only arguments that are empty or hold a blank or tab; "plain" and "a;b" go
    // bare, and splitting the result gives back the same list.
    const Args args = {"/N:Сотрудия 2018"_cp, "", "plain", "a;b", "tab\there"};
    EXPECT_EQ(joinCommandParams(args), "\"/N:Сотрудия 2018\" \"\" plain a;b \"tab\there\""_cp);
    EXPECT_EQ(splitCommandParams(joinCommandParams(args)), args);
}

TEST(OmExec, ArgumentWithBlanksQuotesAndSemicolonArrivesWhole) {
    TempFolder dir;
    // The name holds blanks, quotes, a semicolon and a pipe; if any were treated as shell syntax,
    // touch would get other names and this exact file would not appear.
    const std::string odd = dir.path() + "a b \"c\"; touch d | e";
    EXPECT_EQ(CommandExecute("touch", Args{odd}, true), kCommandStarted);
    ASSERT_TRUE(fileAppears(odd));

    // The text form with the name in double quotes, as the print program
    // gets it.
    const std::string name = dir.path() + "Приказ 1; rm -rf x.rtf"_cp;
    EXPECT_EQ(CommandExecute("/usr/bin/touch", "\"" + name + "\"", true), kCommandStarted);
    ASSERT_TRUE(fileAppears(dir.path() + "Приказ 1; rm -rf x.rtf"));
    // Exactly the two touched files, so no part of either name was run as a further command.
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(OmExec, FailedStartShowsTheCommandAndCodeInABox) {
    ui::testing::reset();
    SeenBox seen;
    answerBox("OK", &seen);
    // The box shows the parameter text exactly as given, double blank included, then the code in
    // parentheses, with '\r' between lines.
    EXPECT_EQ(CommandExecute("/none/Tepo", "/N:\"Сотрудия\"  /F:\"a b\""_cp, true), 2);
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_EQ(seen.text, "\rОшибка выполнения команды:\r/none/Tepo /N:\"Сотрудия\"  /F:\"a b\"\r\r(2)\r"_cp);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});

    answerBox("OK", &seen);
    // With an argument list the box shows the joined form, so the argument holding a blank appears
    // quoted.
    EXPECT_EQ(CommandRun("/none/Tepo", Args{"/N:Сотрудия 2018"_cp, "x"}, true, kShowNormal), 2);
    EXPECT_EQ(seen.text, "\rОшибка выполнения команды:\r/none/Tepo \"/N:Сотрудия 2018\" x\r\r(2)\r"_cp);

    EXPECT_EQ(CommandExecute("true", "", true), kCommandStarted);  // no box for a start that worked
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
    EXPECT_TRUE(ui::testing::unanswered().empty());
}

TEST(OmExec, ProgramThatCannotStartGivesACodeBelow32) {
    TempFolder dir;
    // With false no box is shown; the missing program still yields code 2.
    EXPECT_EQ(CommandRun(dir.path() + "none", "x", false, kShowNormal), 2);
    EXPECT_EQ(CommandExecute(dir.path(), Args{}, false), 13);                            // a folder may not be run
    EXPECT_EQ(CommandExecute("/" + std::string(5000, 'x'), "", false), kCommandFailed);  // code 36 is too high
}
