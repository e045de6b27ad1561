// The card add of the outside program: the shared body on a card base of its
// own, and both builds' exports through their module files.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "BaseRecords.h"
#include "DayLog.h"
#include "OtherWriter.h"
#include "TempFolder.h"
#include "Rost07a/CardBase.h"
#include "Rost07a/TirvelAdd.h"
#include "protocol/OmExports.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
using base_records::Props;

std::string valueOf(const Props& record, const std::string& name) {
    for (const auto& [n, v] : record)
        if (n == name) return v;
    return "<none>";
}

// A year's card base as the card index makes it (dictionary, root group with
// its counter at 1), holding cards with codes "0" and "1"; the card "1"
// carries the tab number 5.
class CardBase {
public:
    explicit CardBase(int year) : year_(year) {
        std::filesystem::create_directories(folder.path() + std::to_string(year));
        EXPECT_TRUE(rost07a::CardBaseSchema(folder.path(), year)->BaseControl(false, false, false));
        base_records::append(file(), {{{"К"_cp, "0"}, {"П"_cp, " "}, {"ФН"_cp, "4"}},
                                      {{"К"_cp, "1"}, {"П"_cp, " "}, {"ФН"_cp, "5"}}});
    }
    std::string file() const { return rost07a::CardBaseFile(folder.path(), year_); }
    std::vector<Props> records() const { return base_records::readAfter(file(), 1); }
    std::vector<Props> cards() const {
        auto all = records();
        std::erase_if(all, [](const Props& r) { return valueOf(r, "К"_cp) == "<none>"; });
        return all;
    }
    std::string rootCounter() const {
        for (const Props& r : records())
            if (valueOf(r, "Г"_cp) == " ") return valueOf(r, "В"_cp);
        return "<no root>";
    }

    TempFolder folder;

private:
    int year_;
};

const std::string kSurname = "Иванов"_cp;
const std::string kFirstName = "Пётр"_cp;
const std::string kPatronymic = "Ильич"_cp;

rost07a::TTirvelCard card(const char* tabNumber) {
    rost07a::TTirvelCard c;
    c.TabNumber = tabNumber;
    c.Surname = kSurname.c_str();
    c.FirstName = kFirstName.c_str();
    c.Patronymic = kPatronymic.c_str();
    return c;
}

TEST(TirvelAdd, StoresOnlyValidDatesConvertingDayFirstOnes) {
    struct Case {
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"01.02.1980", "19800201"}, {"19800201", "19800201"}, {"31.02.1980", "<none>"},
        {"1.2.1980", "<none>"},     {"вчера", "<none>"},        {"", "<none>"},
    };
    CardBase base(2007);
    auto schema = rost07a::CardBaseSchema(base.folder.path(), 2007);
    int tab = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const std::string tabNumber = std::to_string(tab++);
        const std::string given = om::utf8ToCp1251(c.given);
        rost07a::TTirvelCard added = card(tabNumber.c_str());
        added.BornDate = added.InvDate = added.InvStart = added.InvEnd = given.c_str();
        std::string key;
        ASSERT_TRUE(rost07a::AddFromTirvelCard(*schema, added, key));
        const Props record = base.cards().back();
        EXPECT_EQ(valueOf(record, "К"_cp), key);
        for (const char* field : {"ФДр", "ИД", "ИДН", "ИДК"}) EXPECT_EQ(valueOf(record, om::utf8ToCp1251(field)), om::utf8ToCp1251(c.stored));
    }
}

// Another clerk's program corrected a card this instance holds in its cache
// before the outside program adds a card. Afterwards the cache answers what
// the file holds: that card as corrected, and the root group with the
// claim the add gave it.
TEST(TirvelAdd, LeavesTheCacheFollowingAnotherProcessesWriteAndItsOwn) {
    CardBase base(2007);
    auto schema = rost07a::CardBaseSchema(base.folder.path(), 2007);
    std::string value;
    ASSERT_TRUE(schema->ItemValueGet(0, "0", "ФФ"_cp, value));
    ASSERT_TRUE(schema->ItemValueGet(1, " ", "В"_cp, value));
    ASSERT_EQ(value, "1");
    ASSERT_TRUE(other_writer::valueSet(base.file(), "К"_cp, "0", "ФФ"_cp, "Петров"_cp));

    std::string key;
    ASSERT_TRUE(rost07a::AddFromTirvelCard(*schema, card("7"), key));
    ASSERT_TRUE(schema->ItemValueGet(0, "0", "ФФ"_cp, value));
    EXPECT_EQ(value, "Петров"_cp);
    ASSERT_TRUE(schema->ItemValueGet(1, " ", "В"_cp, value));
    EXPECT_EQ(value, "2");
    ASSERT_TRUE(schema->ItemValueGet(0, key, "ФН"_cp, value));
    EXPECT_EQ(value, "7");
}

// The module file's exports, loaded once for the whole program as a host
// would.
class Module {
public:
    explicit Module(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}
    ~Module() {
        if (handle_) dlclose(handle_);
    }
    template <class Fn>
    Fn* get(const char* name) const {
        return reinterpret_cast<Fn*>(dlsym(handle_, name));
    }
    bool loaded() const { return handle_ != nullptr; }

private:
    void* handle_;
};

namespace ex = fw::exports;

class Rost07aExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.loaded()) << dlerror();
        add = module.get<ex::tirvel::AddFn>("AddFromTirvel");
        ASSERT_NE(add, nullptr);
        module.get<void(std::int32_t*)>("CloneCreate")(&id);
        module.get<void(const char*)>("LogPathSet")(logFolder.path().c_str());
        module.get<void(std::int32_t)>("LogLevelSet")(0);
        module.get<void()>("LogDefine")();
        module.get<void()>("LogEnable")();
        hostFoldersSet();
        module.get<ex::FuncIdInt>("YearSet")(id, 2007);
    }
    // As the main program hands them, the card base's folder the data
    // folder, the old package's folders made beside the system folder.
    void hostFoldersSet() {
        const std::string root = base.folder.path();
        for (const char* folder : {"Tamo/Rtf", "System/ARus", "Corix", "Rostum", "Main"})
            std::filesystem::create_directories(root + folder);
        const std::pair<const char*, std::string> folders[] = {
            {"PathAppSet", root + "Tamo"},           {"PathSystemSet", root + "System"},
            {"PathARusSet", root + "System/ARus"},   {"PathCorixSet", root + "Corix"},
            {"PathDataSet", root},                   {"PrnPathSet", root + "Tamo/Rtf"},
        };
        for (const auto& [name, folder] : folders) module.get<ex::ProcIdStr>(name)(id, folder.c_str());
    }
    void TearDown() override {
        if (alarmed) module.get<ex::BoolId>("Retreat")(id);
        module.get<void()>("LogDisable")();
        module.get<ex::ProcId>("CloneFree")(id);
    }
    void alarm() { alarmed = module.get<ex::BoolId>("Alarm")(id); }
    bool addCard(const char* tabNumber, const char* surname, char* key) {
        return add(id, tabNumber, surname, kFirstName.c_str(), kPatronymic.c_str(), "", "", "", "", "", "", key);
    }

    static inline Module module{OM_ROST07A};
    ex::tirvel::AddFn* add = nullptr;
    std::int32_t id = -1;
    bool alarmed = false;
    CardBase base{2007};
    TempFolder logFolder;
};

TEST_F(Rost07aExport, AddsCardWithFreeCodeInRootGroupAndRaisesItsCounter) {
    alarm();
    ASSERT_TRUE(alarmed);
    char key[1024] = "0123";  // any incoming text gives way to the new code
    ASSERT_TRUE(addCard("7", kSurname.c_str(), key));
    EXPECT_STREQ(key, "2");
    const Props record = base.cards().back();
    EXPECT_EQ(valueOf(record, "К"_cp), "2");
    EXPECT_EQ(valueOf(record, "ФН"_cp), "7");
    EXPECT_EQ(valueOf(record, "Н"_cp), "Иванов Пётр Ильич"_cp);
    EXPECT_EQ(valueOf(record, "П"_cp), " ");
    EXPECT_EQ(valueOf(record, "ФДр"_cp), "<none>");  // an empty argument leaves the field out
    EXPECT_EQ(valueOf(record, "ИН"_cp), "<none>");
    EXPECT_EQ(base.rootCounter(), "2");
}

// The card editor stores personnel numbers trimmed; the outside program may
// pass them padded.
TEST_F(Rost07aExport, RefusesTabNumberThatAlreadyHasCardBlanksAside) {
    alarm();
    for (const char* tabNumber : {"5", " 5", "5  "}) {
        SCOPED_TRACE(std::string("\"") + tabNumber + "\"");
        char key[1024] = "K";
        EXPECT_FALSE(addCard(tabNumber, kSurname.c_str(), key));
        EXPECT_STREQ(key, "K");
        EXPECT_EQ(base.cards().size(), 2u);
        EXPECT_EQ(base.rootCounter(), "1");
        const std::string quoted = std::string("\"") + tabNumber + "\"";
        const auto lines = dayLogLines(logFolder.path());
        EXPECT_TRUE(std::ranges::any_of(lines, [&quoted](const std::string& line) {
            return line.find("AddFromTirvel") != std::string::npos && line.find(quoted) != std::string::npos;
        }));
    }
}

// Whatever the reason for giving up before the base is open, the caller's
// buffer keeps its text, and a buffer without a zero in its first 1024 bytes
// is read no further and gets its zero at the last of them.
TEST_F(Rost07aExport, GivingUpEarlyKeepsTheBufferAndStaysInsideIt) {
    struct Case {
        const char* what;
        bool alarm;
        const char* tabNumber;
        const char* surname;
    };
    const Case cases[] = {
        {"no Alarm yet", false, "8", kSurname.c_str()},  // first: the instance stays alarmed after the others
        {"null surname", true, "8", nullptr},
        {"null tab number", true, nullptr, kSurname.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.alarm && !alarmed) alarm();
        std::array<char, 1100> buffer;
        buffer.fill('#');
        std::memcpy(buffer.data(), "abc", 4);
        EXPECT_FALSE(addCard(c.tabNumber, c.surname, buffer.data()));
        EXPECT_STREQ(buffer.data(), "abc");
        EXPECT_EQ(buffer[4], '#');

        buffer.fill('x');
        EXPECT_FALSE(addCard(c.tabNumber, c.surname, buffer.data()));
        EXPECT_EQ(std::string(buffer.data()), std::string(1023, 'x'));
        EXPECT_EQ(buffer[1024], 'x');
    }
    EXPECT_EQ(base.cards().size(), 2u);
}

TEST(Rost06aExport, AddsCardThroughConnectionOfItsOwn) {
    Module module(OM_ROST06A);
    ASSERT_TRUE(module.loaded()) << dlerror();
    auto* add = module.get<ex::tirvel::AddGen1Fn>("AddFromTirvel");
    ASSERT_NE(add, nullptr);
    char key[1024] = "";
    // No data folder yet: no card base to open.
    EXPECT_FALSE(add("9", kSurname.c_str(), "", "", "", "", "", "", "", "", key));

    CardBase base(2006);
    module.get<ex::ProcStr>("PathDataSet")(base.folder.path().c_str());
    module.get<ex::ProcStr>("YearSet")("2006");
    ASSERT_TRUE(add("9", kSurname.c_str(), "", "", "15.06.1975", "", "", "", "", "", key));
    EXPECT_STREQ(key, "2");
    const Props record = base.cards().back();
    EXPECT_EQ(valueOf(record, "ФН"_cp), "9");
    EXPECT_EQ(valueOf(record, "Н"_cp), kSurname);
    EXPECT_EQ(valueOf(record, "ФДр"_cp), "19750615");
    EXPECT_EQ(base.rootCounter(), "2");
}

}  // namespace
