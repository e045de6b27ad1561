// The download wizard's rules per package state.
#include "UpdateFrame/WizardRules.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using om::operator""_cp;
using S = upd::PackageState;

namespace {

TEST(WizardRules, InsAndDelTransitions) {
    struct Case {
        S state, ins, del;
        bool skip, remove;
    };
    const Case cases[] = {
        {S::Postpone, S::ToDo, S::RejectNow, true, true},
        {S::Rejected, S::ToDo, S::RejectNow, false, true},
        {S::NotFinished, S::NotFinished, S::NotFinished, false, true},
        {S::Done, S::Done, S::Done, false, true},
        {S::RejectNow, S::ToDo, S::RejectNow, false, true},
        {S::ToDo, S::Postpone, S::RejectNow, true, true},
        {S::Obsolete, S::Obsolete, S::Obsolete, false, false},
    };
    for (const Case& c : cases) {
        // Prints the state as a number, so a failing row names its case.
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(upd::InsToggled(c.state), c.ins);
        EXPECT_EQ(upd::SkipApplied(c.state), c.del);
        EXPECT_EQ(upd::SkipEnabled(c.state), c.skip);
        EXPECT_EQ(upd::DeleteEnabled(c.state), c.remove);
    }
}

// Each state has its own caption, image and hint for the Ins button, and Done reads "Пропустить".
TEST(WizardRules, InsButtonLooksByState) {
    EXPECT_EQ(upd::InsLookOf(S::ToDo).Caption, "Отложить"_cp);
    EXPECT_EQ(upd::InsLookOf(S::Rejected).Image, "ImageCardOK");
    EXPECT_EQ(upd::InsLookOf(S::Obsolete).Hint, "Обновление недоступно (устарело)"_cp);
    EXPECT_EQ(upd::InsLookOf(S::Done).Caption, "Пропустить"_cp);
}

// Bytes are rounded up to whole kilobytes: 1025 gives 2, 1024 gives 1, 1 gives 1, and an empty
// size gives 0.
TEST(WizardRules, SizeIsShownInWholeKilobytesRoundedUp) {
    EXPECT_EQ(upd::SizeText("1025"), "2 Кб"_cp);
    EXPECT_EQ(upd::SizeText("1024"), "1 Кб"_cp);
    EXPECT_EQ(upd::SizeText(""), "0 Кб"_cp);
    EXPECT_EQ(upd::SizeText("1"), "1 Кб"_cp);
}

TEST(WizardRules, DeleteQuestionCarriesTheStatesReasons) {
    const std::string question = upd::DeleteQuestion(S::NotFinished, "Зарплата"_cp);
    EXPECT_TRUE(question.starts_with("\rЗагрузка обновления не завершена.\rУдалить обновление \"Зарплата\"?\r"_cp));
    EXPECT_TRUE(question.ends_with("\rпри повторном запуске данного режима.\r"_cp));
    EXPECT_TRUE(upd::DeleteQuestion(S::ToDo, "P").starts_with("\rУдалить обновление \"P\"?\r"_cp));
}

}  // namespace
