// A fresh folder with one database path per test, the windowing layer's
// answerer reset around it, and short ways to look at the file's records.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AnswerBox.h"
#include "BaseCheck.h"
#include "TempFolder.h"
#include "db/OmBUseIt.h"
#include "db/OmBase.h"
#include "db/OmIndUs.h"
#include "text/cp1251.h"
#include "ui/testing.h"

using basecheck::Props;
using om::operator""_cp;

class SchemaTest : public ::testing::Test {
public:
    TempFolder dir;
    std::string path = dir.path() + "Main.OmB";

    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // The records in chain order, checked for a sound structure.
    std::vector<basecheck::Record> records(const std::string& file = {}) {
        basecheck::Layout l = basecheck::walk(file.empty() ? path : file);
        EXPECT_EQ(l.problems, "");
        return l.records;
    }

    // The properties of the record whose first `name` is value; empty when none.
    Props record(const std::string& value, const std::string& name = "К"_cp, const std::string& file = {}) {
        for (auto& r : records(file))
            for (auto& [n, v] : r.props)
                if (n == name) {
                    if (v == value) return r.props;
                    break;
                }
        return {};
    }

    // The first value of name in props, or "-" when it has none.
    static std::string value(const Props& props, const std::string& name) {
        for (auto& [n, v] : props)
            if (n == name) return v;
        return "-";
    }

    // Appends one record per property list to the existing file.
    void append(const std::vector<Props>& list) {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        for (const Props& props : list) {
            b.PropClear();
            for (auto& [n, v] : props) b.PropAdd(n, v);
            ASSERT_TRUE(b.RecordAppend());
        }
        ASSERT_TRUE(b.BaseClose());
    }

    // Items with these codes and the names "Item " + code.
    void appendItems(std::initializer_list<const char*> codes) {
        std::vector<Props> list;
        for (const char* code : codes) list.push_back({{"К"_cp, code}, {"Н"_cp, "Item "_cp + code}});
        append(list);
    }

    // The schema over the file, made with the items of these codes, whose
    // cache holds the first of them.
    void cachedSchema(om::TOmBUseIt& schema, std::initializer_list<const char*> codes) {
        schema.FileNameSet(path);
        ASSERT_TRUE(schema.BaseControl(false, false, false));
        appendItems(codes);
        std::string name;
        ASSERT_TRUE(schema.ItemValueGet(0, *codes.begin(), "Н"_cp, name));
    }

    // Builds the index over the records after the first.
    void indexBuild() {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordGo(1));
        om::TOmIndUs index;
        index.FileNameSet(path);
        ASSERT_TRUE(index.IndxBuild(&b));
        ASSERT_TRUE(b.BaseClose());
    }

    void patch(const std::string& file, std::size_t at, const std::string& bytes) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};
