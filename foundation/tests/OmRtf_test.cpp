/*
 * Checks the RTF fragment builders against exact control-word strings. It then joins the fragments
 * into a small table document and, when LibreOffice is found on PATH, converts that document
 * headless to UTF-8 text. The converted text must still hold the Cyrillic strings, which shows
 * that the fragments form a document another program reads. The helpers locate the office binary,
 * spawn it without a shell under a time limit, and read the converted file back.
 */
#include "rtf/OmRtf.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "text/cp1251.h"

using namespace om;
namespace fs = std::filesystem;

TEST(OmRtf, TextEscapesOnlyControlCharacters) {
    // A backslash and each brace gain a preceding backslash. Read without C++ escaping,
    // C:\Temp\{1} becomes C:\\Temp\\\{1\}.
    EXPECT_EQ(RtfText("C:\\Temp\\{1}"), "C:\\\\Temp\\\\\\{1\\}");
    EXPECT_EQ(RtfText(""), "");
    // Windows-1251 bytes and CR LF are passed unchanged.
    EXPECT_EQ(RtfText("Иванов И.И. №5\r\n"_cp), "Иванов И.И. №5\r\n"_cp);
}

TEST(OmRtf, CellBorders) {
    // The sides run top, left, bottom, right. A width of 0 writes \brdrnone for that side instead
    // of a single line of that width.
    EXPECT_EQ(RtfCellBorders(10, 0, 10, 0),
              "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrnone \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrnone ");
    EXPECT_EQ(RtfCellBorders(0, 15, 0, 30),
              "\\clbrdrt\\brdrnone \\clbrdrl\\brdrs\\brdrw15 \\clbrdrb\\brdrnone \\clbrdrr\\brdrs\\brdrw30 ");
}

TEST(OmRtf, Rows) {
    EXPECT_EQ(RtfRowDefine(300, 28),
              "\\trowd \\trgaph28\\trrh300\\trleft0\\trftsWidth3\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3 ");
    // \trleft is the second argument minus 28, so 28 gives 0 and 0 gives -28. \trgaph and the
    // paddings stay 28 in both cases, and the first argument goes to \trrh.
    EXPECT_EQ(RtfRowDefine(0, 0),
              "\\trowd \\trgaph28\\trrh0\\trleft-28\\trftsWidth3\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3 ");
    EXPECT_EQ(RtfRowBorders(), "\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
                               "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 ");
}

TEST(OmRtf, Paragraphs) {
    const std::string tail = "\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright";
    // A true first flag adds \plain and a true last flag adds \intbl. Alignment 2 gives \qc, and
    // the two numbers are echoed as \li/\lin and \ri/\rin. Each fragment ends with an open brace
    // that the caller closes.
    EXPECT_EQ(RtfParagraph(true, 2, 0, 0, true), "\\pard \\plain \\qc \\li0\\ri0\\intbl" + tail + "\\rin0\\lin0{");
    EXPECT_EQ(RtfParagraph(false, 1, 100, 200, false), "\\pard \\qr \\li100\\ri200" + tail + "\\rin200\\lin100{");
    EXPECT_EQ(RtfParagraph(false, 3, 0, 0, false), "\\pard \\qj \\li0\\ri0" + tail + "\\rin0\\lin0{");
    // Every alignment outside 1 to 3 falls back to \ql, 0 included.
    for (int align : {0, 4, -1})
        EXPECT_EQ(RtfParagraph(false, align, 0, 0, false), "\\pard \\ql \\li0\\ri0" + tail + "\\rin0\\lin0{");
}

TEST(OmRtf, Font) {
    // Each property is written only when its own flag is on. The first pair gives \b or \b0, the
    // third and fourth the font number, and the fifth and sixth the size, so the last case yields
    // nothing.
    EXPECT_EQ(RtfFont(false, false, false, 0, true, 20), "\\fs20 ");
    EXPECT_EQ(RtfFont(true, false, false, 0, false, 0), "\\b0 ");
    EXPECT_EQ(RtfFont(true, true, true, 1, true, 24), "\\b\\f1\\fs24 ");
    EXPECT_EQ(RtfFont(false, true, false, 1, false, 24), "");
}

namespace {

// The office program on PATH, if there is one.
std::optional<fs::path> officeProgram() {
    const char* path = std::getenv("PATH");
    // Without PATH there is nowhere to search.
    if (!path) return std::nullopt;
    for (const char* name : {"soffice", "libreoffice"}) {
        // Each name scans all of PATH before the next name is tried, so soffice anywhere wins over
        // libreoffice in an earlier directory.
        std::stringstream dirs(path);
        for (std::string dir; std::getline(dirs, dir, ':');) {
            const fs::path candidate = fs::path(dir) / name;
            // An empty entry is skipped rather than resolved against the working directory.
            if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return std::nullopt;
}

// Runs the program with the arguments (no shell), its output discarded;
// the exit status, or nothing when it had to be stopped after the limit.
std::optional<int> runProgram(const std::vector<std::string>& args, std::chrono::seconds limit) {
    std::vector<char*> argv;
    // posix_spawn wants char* const*; argv points into args, which must outlive the spawn, and it
    // ends with the nullptr that exec requires.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // argv[0] is taken as the program path and PATH is not searched, so callers pass a full path
    // such as the one officeProgram returns.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn is reported like a timeout, as no value.
    if (spawned != 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // A child ended by a signal gives -1 instead of an exit status.
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The blocking waitpid after SIGKILL reaps the child, so it does not stay a zombie.
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // waiting on a real process
    }
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file gives an empty string, because the failed stream yields an empty range.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small document of the kind the writers make: a heading and a table
// row of two cells, Cyrillic text in Windows-1251.
std::string sampleDocument() {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}}\n";
    rtf += RtfParagraph(true, 2, 0, 0, false) + RtfFont(true, true, true, 0, true, 28) +
           RtfText("Справка {№1} C:\\Temp"_cp) + "}\\par\n";
    rtf += RtfRowDefine(300, 28) + RtfRowBorders();
    // Two cells end at 3000 and 6000 twips; the second has no left or right border.
    rtf += RtfCellBorders(10, 10, 10, 10) + "\\cellx3000" + RtfCellBorders(10, 0, 10, 0) + "\\cellx6000\n";
    rtf += RtfParagraph(true, 0, 0, 0, true) + RtfText("Иванов"_cp) + "}\\cell ";
    rtf += RtfParagraph(true, 1, 0, 0, true) + RtfFont(true, false, false, 0, false, 0) + RtfText("Сто рублей"_cp) +
           "}\\cell \\row\n";
    return rtf + "\\pard\\par}\n";
}

}  // namespace

TEST(OmRtf, DocumentOfFragmentsOpensInLibreOffice) {
    const std::optional<fs::path> office = officeProgram();
    if (!office) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    // mkdtemp rewrites the XXXXXX in place, so pattern then names the created directory.
    char pattern[] = "/tmp/omrtf-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const fs::path rtf = dir / "sample.rtf";
    std::ofstream(rtf, std::ios::binary) << sampleDocument();

    const std::optional<int> status =
        runProgram({office->string(), "-env:UserInstallation=file://" + (dir / "profile").string(), "--headless",
                    "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.string(), rtf.string()},
                   std::chrono::seconds(150));
    // The output is read and the directory removed before any assertion, so a failing ASSERT
    // leaves no temporary files behind.
    const std::string text = readFile(dir / "sample.txt");
    fs::remove_all(dir);

    ASSERT_TRUE(status.has_value()) << "LibreOffice did not finish in time";
    EXPECT_EQ(*status, 0);
    // The conversion writes UTF-8, so the plain literals are compared here rather than the _cp
    // ones.
    EXPECT_NE(text.find("Справка {№1} C:\\Temp"), std::string::npos) << text;
    EXPECT_NE(text.find("Иванов"), std::string::npos) << text;
    EXPECT_NE(text.find("Сто рублей"), std::string::npos) << text;
}
