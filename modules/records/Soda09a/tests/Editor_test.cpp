// The note's editor alone: the advance flag of the radio pair, the copies
// of the note's date, "по" of the advance period, and the record it saves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DocumentEditor.h"
#include "Soda09a/DismissalNote.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

using NoteEditorTest = EditorTestOf<soda09a::DismissalNote>;

// Any text of ОЪ selects "Использованы" and saves back as "1"; none selects
// "Не использованы" and saves none.
TEST_F(NoteEditorTest, AdvanceFlagLoadsAndSavesBack) {
    const struct {
        const char* stored;
        bool used;
        const char* saved;
    } cases[] = {{nullptr, false, nullptr}, {"1", true, "1"}, {"нет", true, "1"}, {"0", true, "1"}};
    for (const auto& c : cases) {
        load(c.stored ? Fields{{"ОЪ"_cp, om::utf8ToCp1251(c.stored)}} : Fields{});
        EXPECT_EQ(checked("RadioButton1"), c.used) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(checked("RadioButton2"), !c.used) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(savedValue("ОЪ"_cp), c.saved ? c.saved : "-") << (c.stored ? c.stored : "absent");
    }
}

// "с" and "по" of the advance period: its start and end from the days
// (no "на"); "по" from no start empties the end.
TEST_F(NoteEditorTest, AdvanceIsADayRow) {
    expectDayRow({"ButtonPlo", "ButtonPlo1", {}, "EditAvansDate1", "EditAvansDate2", "EditAvansDni"},
                 "EditNumDocDate");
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
    const Fields fields{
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
    load(fields);
    EXPECT_EQ(text("EditPreDate"), "05.03.2017");
    EXPECT_EQ(text("EditAvansDate2"), "28.02.2017");
    EXPECT_EQ(label("LabelPreDateInfo"), "Воскресенье"_cp);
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
