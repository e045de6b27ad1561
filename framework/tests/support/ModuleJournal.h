// The module under test (its tests' OM_MODULE_FILE) driven as a plug-in on
// the fixture base (DocumentPlugin.h), with its journal of 2017 read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "BaseRecords.h"
#include "DocumentPlugin.h"
#include "text/cp1251.h"

class ModuleJournalTest : public DocumentPluginTest {
public:
    using Props = base_records::Props;

protected:
    // File: the journal's file name, "KomU.OmB".
    explicit ModuleJournalTest(std::string File) : file(std::move(File)) {}

    void SetUp() override {
        DocumentPluginTest::SetUp();
        pluginStart(OM_MODULE_FILE, OM_FIXTURE_DIR);
    }

    std::string journal() const { return dir.path() + "Tamo/Data/2017/" + file; }
    // The records after the dictionary and the root group, whole.
    std::vector<Props> documents() const { return base_records::readAfter(journal(), 2); }
    void append(const std::vector<Props>& Records) const { base_records::append(journal(), Records); }
    // The one document saved, without its key and groups: its fields in
    // the order of the save.
    Props savedDocument() const {
        std::vector<Props> saved = documents();
        EXPECT_EQ(saved.size(), 1u);
        if (saved.empty()) return {};
        std::erase_if(saved[0], [](const auto& p) {
            return p.first == om::utf8ToCp1251("К") || p.first == om::utf8ToCp1251("П");
        });
        return saved[0];
    }

private:
    std::string file;
};

// A journal's file name as a template argument.
template <std::size_t N>
struct JournalFile {
    constexpr JournalFile(const char (&Name)[N]) { std::copy_n(Name, N, Text); }
    char Text[N];
};

// The fixture of the module's journal File, as a test names it:
// using CertificateJournalTest = JournalTestOf<"KomU.OmB">;
template <JournalFile File>
class JournalTestOf : public ModuleJournalTest {
protected:
    JournalTestOf() : ModuleJournalTest(File.Text) {}
};
