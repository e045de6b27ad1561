// A fresh database file per test and short ways to fill and change it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "BaseCheck.h"
#include "TempFolder.h"
#include "db/ChainHints.h"
#include "db/OmBase.h"
#include "ui/testing.h"

using basecheck::Props;

// A box that nobody answered is a failure: these tests expect none.
class BaseTest : public ::testing::Test {
public:
    TempFolder dir;
    std::string path = dir.path() + "Main.OmB";

    void SetUp() override { ui::testing::reset(); }
    void TearDown() override {
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    // A fresh file: one left by an earlier case goes first, since a create
    // never empties a file that is there.
    void create(int blockSize = 128) {
        std::filesystem::remove(path);
        om::TOmBase b;
        b.FileNameSet(path);
        b.BlockSizeSet(blockSize);
        ASSERT_TRUE(b.BaseCreate());
    }

    void append(const Props& props) {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        for (auto& [n, v] : props) b.PropAdd(n, v);
        ASSERT_TRUE(b.RecordAppend());
        ASSERT_TRUE(b.BaseClose());
    }

    // Opens, finds the record whose К is code, edits it with change, closes.
    void edit(const std::string& code, const std::function<void(om::TOmBase&)>& change) {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordGo(0));
        ASSERT_TRUE(b.RecordFind("K", code)) << code;
        ASSERT_TRUE(b.RecordEdit());
        change(b);
        ASSERT_TRUE(b.RecordUpdate());
        ASSERT_TRUE(b.BaseClose());
    }

    void remove(const std::string& code) {
        edit(code, [](om::TOmBase& b) { b.PropClear(); });
    }

    // Forgets what this process learnt of the file's chain, as a process
    // started now knows nothing of it.
    void chainForget() {
        om::base::ChainHints& hints = om::base::ChainHints::process();
        hints.predecessorsTake(path);
        hints.lastRecordSet(path, 0);
    }

    // Appends `count` records of one block, К 0 to count - 1, in one open;
    // the first block of each.
    std::vector<std::uint32_t> appendMany(int count) {
        std::vector<std::uint32_t> first;
        om::TOmBase b;
        b.FileNameSet(path);
        EXPECT_TRUE(b.BaseOpen());
        for (int n = 0; n < count; ++n) {
            b.PropClear();
            b.PropAdd("K", std::to_string(n));
            EXPECT_TRUE(b.RecordAppend());
            first.push_back(b.blockPosition());
        }
        EXPECT_TRUE(b.BaseClose());
        return first;
    }

    basecheck::Layout layout() {
        basecheck::Layout l = basecheck::walk(path);
        EXPECT_EQ(l.problems, "");
        return l;
    }

    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (auto& r : layout().records) out.push_back(r.props.empty() ? "" : r.props[0].second);
        return out;
    }

    void patch(std::size_t at, const std::string& bytes) {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write(bytes.data(), bytes.size());
    }
};

inline std::string u32bytes(std::uint32_t v) {
    std::string s(4, '\0');
    om::base::storeU32(s.data(), v);
    return s;
}

// Removes the record whose first block is at `record` from the open file.
inline bool removeOpenAt(om::TOmBase& base, std::uint32_t record) {
    if (!base.BlockSeek(record) || !base.RecordEdit()) return false;
    base.PropClear();
    return base.RecordUpdate();
}

// The same in an open of its own.
inline bool removeAt(om::TOmBase& base, std::uint32_t record) {
    if (!base.BaseOpen()) return false;
    const bool ok = removeOpenAt(base, record);
    base.BaseClose();
    return ok;
}
