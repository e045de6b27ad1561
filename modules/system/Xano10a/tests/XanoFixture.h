// The module as a host meets it: its file loaded by the binding of the card
// index, books written into a fresh folder, every box answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AnswerBox.h"
#include "TempFolder.h"
#include "Xano10a/BookFields.h"
#include "Xano10a/tools/ShippedBooks.h"
#include "bindings/Xano10a.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using om::operator""_cp;

// The binding, able to reach every export of the module.
class TXanoDll : public fw::TDllXano10a {
public:
    using TOmDll::Call;
    using TOmDll::Proc;

    TXanoDll() { Candidates = {OM_XANO10A}; }

    // An export with a book and one text: its answer, the text it gives
    // back into a buffer of that capacity (preset with "keep") and the
    // capacity after the call.
    struct Answer {
        bool result;
        std::string text;
        std::int32_t capacity;
    };
    Answer ask(const fw::Export<fw::exports::BoolIdStr2Buf>& e, const std::string& book, const std::string& text,
               int capacity = 1024, std::int32_t id = -2) const {
        fw::TOutBuffer buffer("keep", capacity);
        bool result = Proc(e)(id == -2 ? Id() : id, book.c_str(), text.c_str(), buffer.Data(), buffer.Length());
        return {result, buffer.ToZero(), *buffer.Length()};
    }
    Answer ask(const fw::Export<fw::exports::BoolIdBuf>& e, int capacity = 1024, std::int32_t id = -2) const {
        fw::TOutBuffer buffer("keep", capacity);
        bool result = Proc(e)(id == -2 ? Id() : id, buffer.Data(), buffer.Length());
        return {result, buffer.ToZero(), *buffer.Length()};
    }
    // K of the card with that code valid on the date, or "-".
    std::string kOf(const std::string& book, const std::string& date, const std::string& kod) const {
        std::string k;
        return FindKOfPeriodKod(book, date, kod, "", k) ? k : "-";
    }
};

class XanoTest : public ::testing::Test {
protected:
    TempFolder dir;
    TXanoDll xano;

    void SetUp() override {
        ui::testing::reset();
        ASSERT_TRUE(xano.LoadQuiet());
        xano.PathSystemSet(dir.path());
        ASSERT_TRUE(xano.Alarm());
    }
    // Every box was expected and answered.
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // The shipped books copied into the test folder, which the module takes
    // as its system folder: opening a book holds it, so tests running beside
    // each other never open the build's own copies.
    std::string shippedPlace() {
        for (const auto& entry : std::filesystem::directory_iterator(OM_SYSTEM_DIR))
            if (entry.path().extension() == ".OmB")
                std::filesystem::copy_file(entry.path(), dir.path() + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        return dir.path();
    }
    // A book of that kind in the test folder; its cards get the item codes
    // "0", "1", ... in order.
    std::string book(const std::string& name, const std::vector<xano::TCardFields>& cards,
                     xano::BookKind kind = xano::BookKind::Main) {
        std::string file = dir.path() + name;
        std::string problem;
        EXPECT_TRUE(xano::BookWrite(file, kind, cards, problem)) << problem;
        return file;
    }
};

// A code-book card: code, start, end and further fields.
inline xano::TCardFields kodCard(std::string_view kod, std::string_view start = {}, std::string_view end = {},
                                 xano::TCardFields more = {}) {
    xano::TCardFields fields{{xano::kKod, kod}, {xano::kStart, start}, {xano::kEnd, end}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

inline xano::TCardFields tariffCard(std::string_view kod, std::string_view start = {}, std::string_view end = {}) {
    return {{xano::kNBFvKod, kod}, {xano::kNBFvStart, start}, {xano::kNBFvEnd, end}};
}
