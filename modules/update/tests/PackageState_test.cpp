/*
 * Tests how a package's state follows from the marker files beside its base path, how each state
 * maps to a wizard column text, a visibility flag and an icon, and how marker lines are written.
 * Each case makes its markers in a fresh TempFolder, so no case sees another case's files. The
 * marker test shows that MarkerWrite replaces a file with one stamped line, while MarkerAppend
 * adds lines only to a TOmFile the caller has opened.
 */
#include "update/PackageState.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "update/Markers.h"

using om::operator""_cp;
using upd::PackageState;

// The first marker that exists in the order ._NO, .log, ._X_, ._OK decides.
TEST(PackageState, FromTheMarkers) {
    // One case lists the marker suffixes created beside the package's base path and the state
    // PackageStateGet must then report.
    struct Case {
        std::vector<std::string> markers;
        PackageState state;
    } cases[] = {
        {{}, PackageState::ToDo},
        {{"._NO"}, PackageState::Rejected},
        {{".log"}, PackageState::NotFinished},
        {{"._X_"}, PackageState::Obsolete},
        {{"._OK"}, PackageState::Done},
        {{"._X_", "._OK"}, PackageState::Obsolete},
        {{"._NO", ".log"}, PackageState::Rejected},
        {{"._NO", "._OK"}, PackageState::Rejected},
        {{".log", "._X_"}, PackageState::NotFinished},
        {{"._NO", ".log", "._X_", "._OK"}, PackageState::Rejected},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so markers left by the previous case cannot change this
        // answer.
        TempFolder dir;
        const std::string base = dir.path() + "Пакет"_cp;
        // The trace joins the suffixes, for example "._NO.log", so a failing case names the
        // markers it made.
        std::string trace;
        for (const std::string& m : c.markers) {
            ASSERT_TRUE(upd::MarkerWrite(base + m, "x"));
            trace += m;
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(upd::PackageStateGet(base), c.state);
        EXPECT_EQ(upd::PackageStateGet(dir.path() + "other"), PackageState::ToDo);
    }
}

// The wizards keep the state as the text of their first column (0 as the
// empty text), show 0, 2, 4 and 5 unless asked for all, and draw each with
// its icon.
TEST(PackageState, ColumnShowingAndIcon) {
    // One case ties a state to its column text, to whether it shows without "all" being checked,
    // and to its icon number.
    struct Case {
        PackageState state;
        std::string column;
        bool active;
        int icon;
    } cases[] = {
        {PackageState::Postpone, "", true, 2},  {PackageState::Rejected, "1", false, 3},
        {PackageState::NotFinished, "2", true, 5}, {PackageState::Done, "3", false, 4},
        {PackageState::RejectNow, "4", true, 6},  {PackageState::ToDo, "5", true, 7},
        {PackageState::Obsolete, "6", false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(upd::PackageStateColumn(c.state), c.column);
        // The column text must lead back to the same state, so both mappings have to stay inverse
        // for all seven states.
        EXPECT_EQ(upd::PackageStateOfColumn(c.column), c.state);
        EXPECT_EQ(upd::PackageStateActive(c.state), c.active);
        EXPECT_EQ(upd::PackageStateIcon(c.state), c.icon);
    }
    // RejectNow has a different status text in the install wizard and in the download wizard.
    EXPECT_EQ(upd::InstallStatusText(PackageState::RejectNow), "Отменить установку"_cp);
    EXPECT_EQ(upd::DownloadStatusText(PackageState::RejectNow), "Отклонить загрузку"_cp);
}

TEST(Markers, LineFormat) {
    TempFolder dir;
    const std::string marker = dir.path() + "P._NO";
    ASSERT_TRUE(upd::MarkerWrite(marker, upd::kTextRejected));
    ASSERT_TRUE(upd::MarkerWrite(marker, upd::kTextRejected));  // anew, not appended
    // regex_match must cover the whole file, so one line stamped like "2015.11.11 12:34:56.789 "
    // and ending in CRLF passes, and a second appended line would fail it.
    const std::regex line(R"(\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3} )" + "Отклонено"_cp + "\r\n");
    EXPECT_TRUE(std::regex_match(fileBytes(marker), line)) << fileBytes(marker);
    // MarkerWrite fails when the folder does not exist rather than creating it.
    EXPECT_FALSE(upd::MarkerWrite(dir.path() + "missing/P._NO", upd::kTextRejected));

    // MarkerAppend writes through a TOmFile that the caller names, creates and opens; lines
    // appended before it is open are lost.
    om::TOmFile log;
    log.NameAssign(dir.path() + "P.log");
    upd::MarkerAppend(log, "closed");  // nothing while the log is closed
    log.FileCreate();
    log.FileOpen();
    upd::MarkerAppend(log, upd::kTextStart);
    upd::MarkerAppend(log, "Конец"_cp);
    log.FileClose();
    // Two lines in the order of the calls, each with its own time stamp.
    const std::regex two(R"(\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3} )" + "Начало\r\n"_cp +
                         R"(\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3} )" + "Конец\r\n"_cp);
    EXPECT_TRUE(std::regex_match(fileBytes(dir.path() + "P.log"), two));
}
