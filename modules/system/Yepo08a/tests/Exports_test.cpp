// The module as a host binds it: the plug-in file loaded through the
// address binding, its folders set, its exports called with their buffers.
#include <gtest/gtest.h>

#include <cstring>

#include "ARusFixture.h"
#include "AnswerBox.h"
#include "bindings/Yepo08a.h"

using namespace yepo08a_test;

namespace {

namespace t = ui::testing;
namespace ex = fw::exports;

// The binding, and the exports themselves for calls with buffers of our own.
class TRawYepo : public fw::TDllYepo08a {
public:
    using TOmDll::Proc;
};

class ExportsTest : public ARusTest {
protected:
    void SetUp() override {
        ARusTest::SetUp();
        yepo.Candidates = {OM_YEPO08A};
        ASSERT_TRUE(yepo.LoadQuiet());
        yepo.PathSystemSet(paths.SystemFolder);
        yepo.PathARusSet(paths.ARusFolder);
        ASSERT_TRUE(yepo.Alarm());
    }
    void TearDown() override {
        yepo.Retreat();
        yepo.Unload();
        ARusTest::TearDown();
    }

    TRawYepo yepo;
};

// The windows are the module's own objects: the test reaches them through
// the windowing layer only.
ui::Edit& edit(ui::Form& f, const char* name) { return *dynamic_cast<ui::Edit*>(f.findComponent(name)); }

fw::TAddress arbat() {
    fw::TAddress a;
    a[fw::afCountryCode] = "643";
    a[fw::afCountry] = "РОССИЯ"_cp;
    a[fw::afRegionCode] = "77";
    a[fw::afRegion] = "МОСКВА"_cp;
    a[fw::afRegionAbbr] = "Г"_cp;
    a[fw::afStreetCode] = "0002";
    a[fw::afStreet] = "АРБАТ"_cp;
    a[fw::afStreetAbbr] = "УЛ"_cp;
    a[fw::afHouse] = "10";
    return a;
}

TEST_F(ExportsTest, VersionAndCountryNames) {
    std::string version;
    yepo.VersionGet(version);
    EXPECT_EQ(version, "20111213");
    EXPECT_EQ(yepo.CountryNameOfKod("643", "?"), "РОССИЯ"_cp);
    EXPECT_EQ(yepo.CountryNameOfKod("0643", "?"), "?");  // codes are compared exactly
    EXPECT_EQ(yepo.CountryNameOfKod("999", "?"), "?");
}

TEST_F(ExportsTest, VerifyAnswersTheProblemsAsLines) {
    std::vector<std::string> lines = {"old"};
    EXPECT_TRUE(yepo.Verify(lines, arbat()));
    EXPECT_TRUE(lines.empty());

    fw::TAddress a = arbat();
    a[fw::afDistrict] = "ЗВЕНИГОРОДСКИЙ"_cp;
    a[fw::afDistrictAbbr] = "Р-Н"_cp;
    a[fw::afHouse] = "12,3";
    EXPECT_FALSE(yepo.Verify(lines, a));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Район указан вручную"_cp, "Недопустимый символ \",\" в номере дома"_cp,
                         "Наименование района \"ЗВЕНИГОРОДСКИЙ\" \"Р-Н\" не соответствует наименованию по коду "
                         "(77000) \"\" \"\""_cp}));
}

// Verify appends to the text already in Out and cuts the whole to the
// capacity the caller gives: OutLen characters and the zero, nothing after.
TEST_F(ExportsTest, VerifyKeepsToTheCallersBuffer) {
    auto* verify = yepo.Proc(ex::yepo08a::Verify);
    ASSERT_NE(verify, nullptr);
    fw::TAddress a = arbat();
    a[fw::afFlat] = "1-2";
    auto call = [&](char* out, std::int32_t* length) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return verify(yepo.Id(), out, length, "|", a[I].c_str()...);
        }(std::make_index_sequence<fw::afCount>());
    };
    const std::string line = "Недопустимый символ \"-\" в номере квартиры"_cp;

    char roomy[200];
    std::memset(roomy, 'G', sizeof roomy);
    std::strcpy(roomy, "before");
    std::int32_t length = 150;
    EXPECT_FALSE(call(roomy, &length));
    EXPECT_EQ(std::string(roomy), "before|" + line);
    EXPECT_EQ(length, std::int32_t(7 + line.size()));

    char tight[16];
    std::memset(tight, 'G', sizeof tight);
    tight[0] = '\0';
    length = 10;
    EXPECT_FALSE(call(tight, &length));
    EXPECT_EQ(std::string(tight), line.substr(0, 10));
    EXPECT_EQ(length, 10);
    EXPECT_EQ(std::string(tight + 11, 5), "GGGGG");

    // A text in Out that does not end within the capacity is read up to it.
    char unended[8];
    std::memset(unended, 'x', sizeof unended);
    length = 4;
    call(unended, &length);
    EXPECT_EQ(std::string(unended, 5), std::string("xxxx") + '\0');
    EXPECT_EQ(std::string(unended + 5, 3), "xxx");
}

TEST_F(ExportsTest, ExecuteChangesTheFieldsOnlyWhenAccepted) {
    fw::TAddress a = arbat();
    const fw::TAddress kept = a;
    t::onModal([](ui::Form& f) {
        EXPECT_TRUE(t::press(f, "Отменить"_cp));
        return 0;
    });
    EXPECT_FALSE(yepo.Execute("Адрес в России"_cp, "Адрес в России"_cp, dir.path() + "Init.OmB", a));
    EXPECT_EQ(a, kept);

    t::onModal([](ui::Form& f) {
        edit(f, "EditFlat").setText("7");
        EXPECT_TRUE(t::press(f, "Принять"_cp));
        return 0;
    });
    ASSERT_TRUE(yepo.Execute("Адрес в России"_cp, "Адрес в России"_cp, dir.path() + "Init.OmB", a));
    EXPECT_EQ(a[fw::afFlat], "7");
    EXPECT_EQ(a[fw::afDistrictCode], "000");
    EXPECT_EQ(a[fw::afStreet], "АРБАТ"_cp);
}

// Names that do not match their codes are reported as soon as the dialog
// shows.
TEST_F(ExportsTest, ExecuteChecksTheAddressOnShowing) {
    fw::TAddress a = arbat();
    a[fw::afStreet] = "НОВЫЙ АРБАТ"_cp;
    answerBoxExpect("Внимание!"_cp, "\rНаименование улицы \r\"НОВЫЙ АРБАТ\" \"УЛ\""_cp, "Вернуться"_cp);
    t::onModal([](ui::Form& f) {
        EXPECT_TRUE(t::press(f, "Отменить"_cp));
        return 0;
    });
    EXPECT_FALSE(yepo.Execute("Адрес"_cp, "K", dir.path() + "Init.OmB", a));
}

// Each of the 21 fields is a buffer of 1024 bytes: a longer text comes back
// as 1023 characters and the zero, and the bytes after the buffer stay.
TEST_F(ExportsTest, ExecuteWritesAtMostTheFieldBuffers) {
    auto* execute = yepo.Proc(ex::yepo08a::Execute);
    ASSERT_NE(execute, nullptr);
    constexpr std::size_t kField = 1024, kGuard = 16;
    std::vector<std::vector<char>> fields(fw::afCount, std::vector<char>(kField + kGuard, 'G'));
    const fw::TAddress a = arbat();
    for (std::size_t i = 0; i < fields.size(); ++i) std::strcpy(fields[i].data(), a[i].c_str());
    t::onModal([](ui::Form& f) {
        edit(f, "EditBuilding").setText(std::string(3000, '7'));
        EXPECT_TRUE(t::press(f, "Принять"_cp));
        return 0;
    });
    const std::string settings = dir.path() + "Init.OmB";
    const bool accepted = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return execute(yepo.Id(), "", "K", settings.c_str(), fields[I].data()...);
    }(std::make_index_sequence<fw::afCount>());
    ASSERT_TRUE(accepted);
    EXPECT_EQ(std::string(fields[fw::afBuilding].data()), std::string(1023, '7'));
    for (const std::vector<char>& field : fields) EXPECT_EQ(std::string(field.data() + kField, kGuard), std::string(kGuard, 'G'));
    EXPECT_EQ(std::string(fields[fw::afStreet].data()), "АРБАТ"_cp);
}

TEST_F(ExportsTest, CountryPickerStartsOn643AndReturnsTheChoice) {
    int started = -1;
    t::onModal([&](ui::Form& f) {
        started = dynamic_cast<ui::ListBox*>(f.findComponent("PanelMainOmColLiListBox"))->itemIndex();
        t::type(f, "11");  // the quick search by code
        EXPECT_TRUE(t::press(f, "Выбор"_cp));
        return 0;
    });
    std::string code = "0", name = "kept";
    ASSERT_TRUE(yepo.CountryExecuteKod("Гражданство"_cp, code, name));
    EXPECT_EQ(started, 3);  // 051, 112, 398, 643, 804
    EXPECT_EQ(code, "112");
    EXPECT_EQ(name, "БЕЛАРУСЬ"_cp);

    t::onModal([](ui::Form& f) {
        EXPECT_TRUE(t::press(f, "Отмена"_cp));
        return 0;
    });
    EXPECT_FALSE(yepo.CountryExecuteKod("Гражданство"_cp, code, name));
    EXPECT_EQ(code, "112");
    EXPECT_EQ(name, "БЕЛАРУСЬ"_cp);
}

TEST_F(ExportsTest, CountryPickerCutsToTheCapacities) {
    auto* pick = yepo.Proc(ex::yepo08a::CountryExecuteKod);
    ASSERT_NE(pick, nullptr);
    t::onModal([](ui::Form& f) {
        EXPECT_TRUE(t::press(f, "Выбор"_cp));  // on 643
        return 0;
    });
    char code[8] = "GGGGGGG", name[8] = "GGGGGGG";
    code[0] = '\0';
    std::int32_t codeLength = 2, nameLength = 4;
    ASSERT_TRUE(pick(yepo.Id(), "", code, &codeLength, name, &nameLength));
    EXPECT_EQ(std::string(code), "64");
    EXPECT_EQ(codeLength, 2);
    EXPECT_EQ(std::string(code + 3, 4), "GGGG");
    EXPECT_EQ(std::string(name), "РОСС"_cp);
    EXPECT_EQ(nameLength, 4);
    EXPECT_EQ(std::string(name + 5, 2), "GG");
}

}  // namespace
