// The ground of the main program's tests: a fresh folder tree whose program
// folder is <root>/Tamo, so that the default layout lies inside it, and the
// main window made on it headless.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "db/OmIni.h"
#include "main/Lord.h"
#include "main/TamoVar.h"
#include "os/files.h"
#include "ui/testing.h"

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A dBase III table of one character field: each record its deletion flag
// ("*" or blank) and value.
inline void dBaseTableWrite(const std::string& path, const std::string& field,
                            const std::vector<std::pair<char, std::string>>& records) {
    const int length = 4;
    auto le = [](std::string& out, unsigned v, int n) {
        for (int i = 0; i < n; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    std::string t = {3, 16, 1, 1};
    le(t, static_cast<unsigned>(records.size()), 4);
    le(t, 32 + 32 + 1, 2);
    le(t, 1 + length, 2);
    t.append(20, '\0');
    std::string name = field;
    name.resize(11, '\0');
    t += name + "C";
    t.append(4, '\0');
    t += static_cast<char>(length);
    t.append(15, '\0');
    t += '\r';
    for (const auto& [flag, value] : records) {
        std::string cell = value;
        cell.resize(length, ' ');
        t += flag + cell;
    }
    t += '\x1A';
    writeFile(path, t);
}

class MainTest : public ::testing::Test {
protected:
    TempFolder dir;
    const std::string root = dir.path();

    void SetUp() override {
        ui::testing::reset();
        tamo::Start() = {{}, root + "Tamo", root};
    }

    // The main window after its start-up.
    std::unique_ptr<tamo::TFormLord> start() { return std::make_unique<tamo::TFormLord>(); }

    std::string data() const { return root + "Tamo/Data/"; }

    // The working year as the settings store Init.OmB keeps it.
    std::string storedYear() const {
        using om::operator""_cp;
        om::TOmIni ini;
        ini.FileNameSet(data() + "Init.OmB");
        ini.Key = "Настройки базы данных"_cp;
        std::string year = "none";
        ini.OnReadDo = [&](om::TOmIni&, om::TOmBase& base) { year = base.ValueGet("Год"_cp, "missing"); };
        ini.Read();
        return year;
    }
    void storedYearSet(const std::string& year) {
        using om::operator""_cp;
        om::TOmIni ini;
        ini.FileNameSet(data() + "Init.OmB");
        ini.Key = "Настройки базы данных"_cp;
        ini.OnWriteDo = [&](om::TOmIni&, om::TOmBase& base) { base.ValueSet("Год"_cp, year); };
        ASSERT_TRUE(ini.Write());
    }

    // Everything the daily logs of the run hold.
    std::string logText() const {
        std::string all;
        if (!std::filesystem::is_directory(root + "Tamo/Log")) return all;
        for (const auto& e : std::filesystem::directory_iterator(root + "Tamo/Log")) all += readFile(e.path());
        return all;
    }

    // A file another instance holds open.
    std::unique_ptr<os::File> holdFile(const std::string& path) {
        if (!std::filesystem::exists(path)) writeFile(path, "20160101 10:00:00.000");
        auto file = std::make_unique<os::File>();
        EXPECT_TRUE(file->open(path, os::Access::ReadWrite)) << path;
        return file;
    }
    // The lock of another running instance of number n.
    std::unique_ptr<os::File> holdLock(int n) { return holdFile(data() + "~" + std::to_string(n) + "._X_"); }
};
