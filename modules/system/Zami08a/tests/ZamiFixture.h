// The category module as its hosts meet it: the module file loaded by the
// card index's binding, the book in a fresh system folder, every box
// answered by the test; and the classifier table the import reads, written
// with the system's own table writer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "TempFolder.h"
#include "TextTable.h"
#include "Zami08a/book/CategoryFields.h"
#include "Zami08a/book/FormMainJob.h"
#include "Zami08a/book/MainJob.h"
#include "Zami08a/book/MainUse.h"
#include "bindings/Zami08a.h"
#include "files/OmFile.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace zami_test {

using om::operator""_cp;

// The binding, able to reach every export of the module.
class TZamiDll : public fw::TDllZami08a {
public:
    using TOmDll::Proc;

    TZamiDll() { Candidates = {std::string(OM_CORIX) + "Zami08a.so"}; }
};

using Row = TableRow;

inline const std::vector<std::string> kAllFields = {"START", "FINISH", "CODE", "NAME", "MSG"};

// The categories of a book in file order: К, then КК, Н, НК, П1, П2, each
// "-" when the card lacks the field.
inline std::vector<std::string> cardsOf(const std::string& book) {
    std::vector<std::string> cards;
    om::TOmBase base;
    base.FileNameSet(book);
    if (!base.BaseOpen()) return {"book does not open"};
    if (base.RecordGo(1))
        while (base.RecordNext() && base.RecordRead()) {
            std::string card = base.ValueGet(om::kCodeField, "-");
            for (std::string_view f : {zami::kKod, zami::kName, zami::kRem, zami::kStart, zami::kEnd})
                card += "|" + base.ValueGet(f, "-");
            cards.push_back(card);
        }
    base.BaseClose();
    return cards;
}

// A book with these categories, added in order (their К are "0", "1", ...).
inline void bookWrite(const std::string& book, const std::vector<zami::TCategoryValues>& cards) {
    zami::TMainUse schema;
    schema.FileNameSet(book);
    ASSERT_TRUE(schema.BaseControl(true, true, false));
    for (const zami::TCategoryValues& values : cards) {
        zami::TMainJob4Auto job(values);
        job.Schema = &schema;
        zami::TFormMainJob editor;
        std::string code;
        int errors = -1;
        ASSERT_TRUE(job.ItemAddAuto(0, code, errors, &editor));
    }
}

// This program's own daily log, for as long as the object lives.
class LogScope {
public:
    LogScope(const std::string& folder, const std::string& prefix, int level = 20) {
        std::filesystem::create_directories(folder);
        om::LogSetup(folder, prefix, 0, level);
        om::LogOn();
    }
    ~LogScope() { om::LogOff(); }
};

// Every line of the daily logs in the folder, without the time in front.
inline std::vector<std::string> logLines(const std::string& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start + 13, end - start - 13));  // "HH:MM:SS.mmm "
    }
    return lines;
}

class ZamiTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    void TearDown() override { expectEveryBoxAnswered(); }

    std::string book() const { return dir.path() + "Ctgr.OmB"; }
    std::string table() const { return dir.path() + "CATEGORY.MOD"; }

    TempFolder dir;
};

}  // namespace zami_test
