// The note's editor alone: the advance flag of the radio pair, the copies
// of the note's date, "по" of the advance period, and the record it saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Soda09a/DismissalNote.h"
#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

class NoteEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::reset(); }
    std::unique_ptr<fw::TFormDocument> editor{fw::DocumentEditorNew(soda09a::DismissalNote(), nullptr)};

    template <class T = ui::CustomEdit>
    T& control(const char* name) {
        auto* found = dynamic_cast<T*>(editor->findComponent(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    std::string text(const char* name) { return control(name).text(); }
    void set(const char* name, const std::string& value) { control(name).setText(value); }
    void click(const char* button) { control<ui::Control>(button).click(); }
    bool used() { return control<ui::RadioButton>("RadioButton1").checked(); }
    bool notUsed() { return control<ui::RadioButton>("RadioButton2").checked(); }
    // The fields a save writes, in order.
    std::vector<std::pair<std::string, std::string>> saved() {
        om::TOmBase record;
        editor->Fill(record);
        std::vector<std::pair<std::string, std::string>> fields;
        for (const om::Prop& p : record.props()) fields.emplace_back(p.name, p.value);
        return fields;
    }
    std::string savedValue(const std::string& field) {
        for (const auto& [name, value] : saved())
            if (name == field) return value;
        return "-";
    }
};

// Any text of ОЪ selects "Использованы" and saves back as "1"; none selects
// "Не использованы" and saves none.
TEST_F(NoteEditorTest, AdvanceFlagLoadsAndSavesBack) {
    const struct {
        const char* stored;
        bool used;
        const char* saved;
    } cases[] = {{nullptr, false, nullptr}, {"1", true, "1"}, {"нет", true, "1"}, {"0", true, "1"}};
    for (const auto& c : cases) {
        om::TOmBase note;
        if (c.stored) note.ValueSet("ОЪ"_cp, om::utf8ToCp1251(c.stored));
        editor->Load(note);
        EXPECT_EQ(used(), c.used) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(notUsed(), !c.used) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(savedValue("ОЪ"_cp), c.saved ? c.saved : "-") << (c.stored ? c.stored : "absent");
    }
}

// "по": the start plus the days less one, never before the start; a start
// that is no date empties the end.
TEST_F(NoteEditorTest, AdvanceEndFromStartAndDays) {
    const struct {
        const char *start, *days, *end;
    } cases[] = {
        {"01.03.2016", "14", "14.03.2016"}, {"01.03.2016", "0", "01.03.2016"}, {"01.03.2016", "1", "01.03.2016"},
        {"01.03.2016", "-3", "01.03.2016"}, {"01.03.2016", "", "01.03.2016"},  {"20.12.2016", "14 дней", "02.01.2017"},
        {"", "14", ""},                     {"31.02.2016", "14", ""},
    };
    for (const auto& c : cases) {
        set("EditAvansDate1", c.start);
        set("EditAvansDni", om::utf8ToCp1251(c.days));
        set("EditAvansDate2", "05.05.2018");
        click("ButtonPlo1");
        EXPECT_EQ(text("EditAvansDate2"), c.end) << c.start << " + " << c.days;
    }
}

// "от", "с" and "Дата" copy the note's date as it stands, valid or not.
TEST_F(NoteEditorTest, ButtonsCopyTheNotesDate) {
    const std::pair<const char*, const char*> copies[] = {
        {"ButtonPri", "EditPriDate"}, {"ButtonPlo", "EditAvansDate1"}, {"ButtonOznDate", "EditOznDate"}};
    for (const char* date : {"15.03.2017", "31.02.2017", ""})
        for (auto [button, edit] : copies) {
            set("EditNumDocDate", date);
            set(edit, "01.01.2001");
            click(button);
            EXPECT_EQ(text(edit), date) << button;
        }
}

// A note loaded and saved again keeps every field in the order of the
// save; the dates stand as DD.MM.YYYY in the editor, and one that is no
// date is not stored.
TEST_F(NoteEditorTest, NoteSavesItsFieldsInOrder) {
    const std::vector<std::pair<std::string, std::string>> fields{
        {"МГ"_cp, "2017"},        {"МН"_cp, "7"},
        {"МД"_cp, "20170315"},    {"ФК"_cp, "\\ \\12"},
        {"ФН"_cp, "0012"},        {"ФФ"_cp, "Иванов"_cp},
        {"ФИ"_cp, "Пётр"_cp},     {"ФО"_cp, "Сергеевич"_cp},
        {"СП"_cp, "Цех 2"_cp},    {"ДН"_cp, "Инженер"_cp},
        {"РЗ"_cp, "5 разряд"_cp}, {"ПД"_cp, "20170305"},
        {"ОП"_cp, "п. 3 ст. 77 ТК РФ"_cp}, {"НП"_cp, "12-к"_cp},
        {"ДП"_cp, "20170301"},    {"ОЪ"_cp, "1"},
        {"ВД"_cp, "14"},          {"НА"_cp, "20160301"},
        {"КА"_cp, "20170228"},    {"КК"_cp, "\\ \\70"},
        {"КД"_cp, "Инспектор"_cp}, {"КИ"_cp, "Петрова Анна"_cp},
        {"ДО"_cp, "20170316"},
    };
    om::TOmBase note;
    for (const auto& [field, value] : fields) note.ValueSet(field, value);
    editor->Load(note);
    EXPECT_EQ(text("EditPreDate"), "05.03.2017");
    EXPECT_EQ(text("EditAvansDate2"), "28.02.2017");
    EXPECT_EQ(control<ui::Label>("LabelPreDateInfo").caption(), "Воскресенье"_cp);
    EXPECT_EQ(saved(), fields);

    set("EditPreDate", "31.06.2017");
    set("EditNumDocDate", "");
    for (const char* field : {"ПД", "МД", "МГ"}) EXPECT_EQ(savedValue(om::utf8ToCp1251(field)), "-") << field;
}

// The editor opens at its designed size: its rows need no more room.
TEST_F(NoteEditorTest, OpensAtItsDesignedSize) {
    EXPECT_EQ(editor->clientWidth(), 520) << editor->TabSheetMain->clientWidth();
    EXPECT_EQ(editor->clientHeight(), 515) << editor->TabSheetMain->clientHeight();
}

}  // namespace
