// Gumo07a with the real older code-book module and the shipped dBase books:
// the code buttons open the books' own pick windows.
#include "AnswerBox.h"
#include "Fero08a/books/FormDard.h"
#include "Gumo08a/period/FormMain.h"
#include "PeriodBuffersFixture.h"
#include "TempFolder.h"
#include "host/OmDll.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace gumo_test;
namespace ex07 = fw::exports::gumo07a;

namespace {

class TGumo07Dll : public fw::TOmDllFrm {
public:
    TGumo07Dll() { Candidates = {std::string(OM_CORIX) + "Gumo07a.so"}; }

    // The older export takes no instance id, only the thirteen buffers; a missing export counts as
    // a failed Execute.
    bool Execute(Buffers& b) const {
        auto* fn = Proc(ex07::Execute);
        char* p[13];
        for (std::size_t k = 0; k < 13; ++k) p[k] = b.bytes[k];
        return fn && fn(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12]);
    }
};

// The code of the row a pick window has selected.
std::string selectedCode(ui::Form& f) {
    // Only valid on a modal form that is a TFormDard pick window; a negative row reads as
    // "(none)".
    auto& list = static_cast<fero::TFormDard&>(f).List();
    int row = list.RowSelected();
    return row < 0 ? "(none)" : list.Codes[static_cast<std::size_t>(row)];
}

class Gumo07aTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::reset();
        // The shipped dBase books are copied into the temporary system folder that the module is
        // pointed at below.
        for (const char* book : {"TERRITOR.MOD", "LONGBASE.MOD"})
            std::filesystem::copy_file(std::string(OM_SYSTEM_BOOKS_DIR) + book, system.path() + book);
        ASSERT_TRUE(gumo.LoadQuiet());
        gumo.CallProcStr(ex07::PathApplicationSet, program.path());
        gumo.CallProcStr(ex07::PathSystemSet, system.path());
        gumo.CallProcStr(ex07::PathCorixSet, OM_CORIX);
        gumo.CallProcStr(ex07::PeriodSet, "20100101");
    }
    void TearDown() override {
        // The module is unloaded before the check that every queued box answer was used.
        gumo.Unload();
        expectEveryBoxAnswered();
    }

    TempFolder program, system;
    TGumo07Dll gumo;
};

}  // namespace

TEST_F(Gumo07aTest, CodeButtonsPickFromTheDatedBooks) {
    std::string version;
    gumo.VersionRead(version);
    EXPECT_EQ(version, "20080121");
    EXPECT_TRUE(gumo.Alarm());

    // Modal handlers run in the order the windows open: the period dialog first, then the pick
    // window its Ter button opens, then the one its Vys button opens.
    ui::testing::onModal([](ui::Form& f) {
        auto& d = static_cast<gumo::TFormMain&>(f);
        EXPECT_TRUE(ui::testing::click(*d.ButtonTer));
        EXPECT_EQ(d.EditTer->text(), "МКС"_cp);
        EXPECT_TRUE(ui::testing::click(*d.ButtonVys));
        EXPECT_EQ(d.EditVys->text(), "27-ПД"_cp);  // cancelled: unchanged
        ui::testing::press(f, "Сохранить"_cp);
        return ui::mrNone;
    });
    ui::testing::onModal([](ui::Form& pick) {
        EXPECT_EQ(pick.caption(), "Территориальные условия"_cp);
        // The picker opens on the buffer's territorial code, kPeriod[2]; choosing МКС and pressing
        // Выбор writes МКС into EditTer.
        EXPECT_EQ(selectedCode(pick), "РКС"_cp);
        auto& list = static_cast<fero::TFormDard&>(pick).List();
        list.CodeSelect("МКС"_cp);
        list.listBox()->click();
        ui::testing::press(pick, "Выбор"_cp);
        return ui::mrNone;
    });
    ui::testing::onModal([](ui::Form& pick) {
        EXPECT_EQ(pick.caption(), "Дополнительные сведения"_cp);  // the long-service grounds in that window
        // The long-service picker starts on kPeriod[8], 27-ПД; the handler cancels it, so the edit
        // keeps that value.
        EXPECT_EQ(selectedCode(pick), "27-ПД"_cp);
        EXPECT_EQ(static_cast<fero::TFormDard&>(pick).List().rowCount(), 3);
        return ui::mrCancel;
    });
    Buffers b(kPeriod);
    ASSERT_TRUE(gumo.Execute(b));
    // Buffer 2 carries the picked territorial code and buffer 8 the unchanged long-service code
    // after saving.
    EXPECT_EQ(b.at(2), "МКС"_cp);
    EXPECT_EQ(b.at(8), "27-ПД"_cp);
}

TEST_F(Gumo07aTest, MissingCodeBooksModuleIsReported) {
    // The code-book search is pointed at the system folder, which holds no module, so Execute
    // shows a box naming Fero07a.so and fails.
    gumo.CallProcStr(ex07::PathCorixSet, system.path());
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    Buffers b(kPeriod);
    EXPECT_FALSE(gumo.Execute(b));
    EXPECT_NE(seen.text.find("\"Fero07a.so\""), std::string::npos);
}
