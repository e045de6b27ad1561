// The card of the years 2008 to 2015 in the card index's editor: the
// controls each build makes, the save that leaves the later fields alone,
// and the contribution-code dialog without the insured-person signs.
#include <gtest/gtest.h>

#include <functional>

#include "AnswerBox.h"
#include "DayLog.h"
#include "Rost08a/HeadVar.h"
#include "Rost16a/CardRecord.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/editor/FormNBFvCard.h"
#include "TempFolder.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;
namespace t = ui::testing;

// kLater is a default CardFeatures, so it has NameVariants and InsuredSigns on and CategoryEdited
// and BooksOnYearStart off. kOlder is whatever the older build's instance reports. The rows below
// expect it to lack the name-variant and insured-sign controls.
const rost16a::CardFeatures kLater{};
const rost16a::CardFeatures kOlder = rost08a::THeadVarItem().Features();

// Whether Form has the control and, when it has, whether it is shown.
enum class Seen { Absent, Hidden, Shown };

// A control counts as Shown only when it is both visible and enabled, so a visible but disabled
// control is Hidden. A component that is missing, or is not a ui::Control, is Absent because the
// dynamic_cast yields null.
Seen seen(const ui::Component& Form, const char* Name) {
    const auto* control = dynamic_cast<const ui::Control*>(Form.findComponent(Name));
    if (!control) return Seen::Absent;
    return control->visible() && control->enabled() ? Seen::Shown : Seen::Hidden;
}

TEST(CardEditor, ControlsOfEachBuild) {
    struct Row {
        const char* control;
        Seen later, older;
    };
    // Each row gives one control's expected state in each build. Absent means that build never
    // creates the control, while Hidden means it creates the control but keeps it out of use.
    const Row card[] = {
        {"ButtonFIOforFNS", Seen::Shown, Seen::Absent},
        {"ButtonFIOforPFR", Seen::Shown, Seen::Absent},
        {"EditINNOther", Seen::Shown, Seen::Absent},
        {"LabelINNOther", Seen::Shown, Seen::Absent},
        {"LabelINNOtherInfo", Seen::Shown, Seen::Absent},
        {"ButtonSpecialPFCategory", Seen::Hidden, Seen::Shown},
        {"EditSpecialPFCategory", Seen::Hidden, Seen::Shown},
        {"LabelCategoryPeriods", Seen::Hidden, Seen::Shown},
        {"PanelCategory", Seen::Hidden, Seen::Shown},
        {"EditCitizen", Seen::Shown, Seen::Shown},
        {"PanelNBFv", Seen::Shown, Seen::Shown},
    };
    const Row dialog[] = {
        {"GroupBoxPriznak", Seen::Shown, Seen::Absent}, {"ComboBoxOPS", Seen::Shown, Seen::Absent},
        {"ComboBoxOMS", Seen::Shown, Seen::Absent},     {"ComboBoxOSS", Seen::Shown, Seen::Absent},
        {"LabelOSS", Seen::Shown, Seen::Absent},        {"ButtonNBFvKod", Seen::Shown, Seen::Shown},
    };
    // The card editor takes the whole feature set, while the contribution dialog takes only the
    // InsuredSigns flag.
    rost16a::TFormGardCard later(nullptr, kLater), older(nullptr, kOlder);
    rost16a::TFormNBFvCard laterDialog(nullptr, kLater.InsuredSigns), olderDialog(nullptr, kOlder.InsuredSigns);
    for (const Row& r : card) {
        // The control's name is added to any failure message, so a failing row can be told apart.
        SCOPED_TRACE(r.control);
        EXPECT_EQ(seen(later, r.control), r.later);
        EXPECT_EQ(seen(older, r.control), r.older);
    }
    for (const Row& r : dialog) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(seen(laterDialog, r.control), r.later);
        EXPECT_EQ(seen(olderDialog, r.control), r.older);
    }
    EXPECT_EQ(t::layoutFaults(older), std::vector<std::string>{});
    EXPECT_EQ(t::layoutFaults(olderDialog), std::vector<std::string>{});
}

// A card that carries the later fields (taken over from a later year's
// base, say) keeps them through a save of the older build, which neither
// writes nor logs them; the later build rewrites and logs them.
TEST(CardRecord, OlderSaveLeavesTheLaterFieldsAlone) {
    // Each case pairs a build with what its save must leave in the record and write to the log.
    struct Case {
        const char* build;
        rost16a::CardFeatures features;
        std::string surnameForTax, foreignInn, pensionSign;  // in the record after the save
        std::vector<std::string> logged;
    };
    // In the later build, the kept ФФф value СИДОРОВ replaces ПЕТРОВ, ЖИНН comes back as an empty
    // string and one change line is logged. In the older build, ФФф stays ПЕТРОВ, ЖИНН stays 7701
    // and nothing is logged. In both builds фВп stays 1.
    const std::vector<Case> cases = {
        {"later", kLater, "СИДОРОВ"_cp, "", "1", {"  Фамилия (ФНС) изменена: \"ПЕТРОВ\" => \"СИДОРОВ\""_cp}},
        {"older", kOlder, "ПЕТРОВ"_cp, "7701", "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        TempFolder dir;
        om::PropList record;
        // The seed record holds one contribution period whose end date фВ2 is a single blank.
        for (auto [field, value] : {std::pair{"ФН"_cp, std::string("15")}, {"ФФ"_cp, "ИВАНОВ"_cp},
                                    {"ФФф"_cp, "ПЕТРОВ"_cp}, {"ЖИНН"_cp, std::string("7701")},
                                    {"фВ1"_cp, std::string("20100101")}, {"фВ2"_cp, std::string(" ")},
                                    {"фВк"_cp, "НР"_cp}, {"фВп"_cp, std::string("1")}})
            record.PropAdd(field, value);
        rost16a::TCardData data;
        // Shape must point at the build's shape before CardFormFill reads the record into the
        // editor.
        data.Shape = &rost16a::CardShapeOf(c.features);
        rost16a::CardFormFill(data, record);
        // A contribution line holds start, end and code, plus the three sign columns ОПС, ОМС and
        // ОСС only when InsuredSigns is on. That gives 6 values or 3.
        EXPECT_EQ(data.Editor.LinesOf(rost16a::kContributionList).front().size(), c.features.InsuredSigns ? 6u : 3u);
        data.Editor.Kept["ФФф"_cp] = "СИДОРОВ"_cp;  // as a name variant edit would
        {
            // The log lives only inside this block, so it collects just the lines written by the
            // save.
            DayLog log(dir.path() + "log/", "Rost08a: ", 0);
            rost16a::CardRecordFill(data, record, false);
            std::vector<std::string> changes;
            for (const std::string& line : log.lines())
                if (line.find("изменен"_cp) != std::string::npos) changes.push_back(line.substr(line.find(") ") + 2));
            EXPECT_EQ(changes, c.logged);
        }
        EXPECT_EQ(record.ValueGet("ФФф"_cp, ""), c.surnameForTax);
        EXPECT_EQ(record.ValueGet("ЖИНН"_cp, ""), c.foreignInn);
        // фВп is trimmed before comparing, so padding around the stored sign does not matter.
        EXPECT_EQ(om::StrTrim(record.ValueGet("фВп"_cp, "")), c.pensionSign);
        EXPECT_EQ(record.ValueGet("фВк"_cp, ""), "НР"_cp);
    }
}

// The contribution-code period of these years: the period steps and the
// code, no signs to choose.
TEST(ContributionDialog, PeriodChecksWithoutSigns) {
    // A Box is one expected message box: its title, its text, and the button used to answer it.
    struct Box {
        std::string title, text, button;
    };
    struct Case {
        const char* what;
        // start and end are typed as dd.mm.yyyy, while code is passed in the form the record
        // holds.
        std::string start, end, code;  // as typed; the code as held
        std::vector<Box> boxes;
        bool saved;
        // focus names the control active when the dialog comes back after a refusal. It is empty
        // for saved cases.
        std::string focus;  // when refused
    };
    const std::string error = "Ошибка!"_cp, back = "Вернуться"_cp, leave = "Оставить так"_cp;
    const std::string head = "\rПериод действия \"Кода взносов\":\r"_cp;
    // Each faulty period raises exactly one error box. The two open-end cases differ only in the
    // answer: Вернуться refuses and focuses EditDate2, while Оставить так accepts the open end.
    const std::vector<Case> cases = {
        {"start no date", "31.02.2012", "", "НР"_cp,
         {{error, head + "Дата начала указана НЕВЕРНО!\r(31.02.2012)\r"_cp, back}}, false, "EditDate1"},
        {"end no date", "01.06.2012", "32.12.2012", "НР"_cp,
         {{error, head + "Дата окончания указана НЕВЕРНО!\r(32.12.2012)\r"_cp, back}}, false, "EditDate2"},
        {"open end back", "01.06.2012", "", "НР"_cp, {{error, head + "Дата окончания НЕ указана!\r"_cp, back}}, false,
         "EditDate2"},
        {"open end kept", "01.06.2012", "", "НР"_cp, {{error, head + "Дата окончания НЕ указана!\r"_cp, leave}}, true,
         ""},
        {"reversed", "02.06.2012", "01.06.2012", "НР"_cp,
         {{error, head + "Дата начала периода больше даты окончания!\r(02.06.2012) > (01.06.2012)\r"_cp, back}},
         false, "EditDate1"},
        {"no code", "01.06.2012", "30.06.2012", "", {{error, "\r\"Кода взносов\" НЕ указан!\r"_cp, back}}, false,
         "ButtonNBFvKod"},
        {"code without signs", "01.06.2012", "30.06.2012", "НР"_cp, {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Handlers and answers queued by an earlier case are dropped so they cannot answer this
        // one.
        t::reset();
        std::string focus;
        // The first modal handler types the dates and presses Сохранить, which makes the dialog
        // run its checks.
        t::onModal([&c](ui::Form& f) {
            dynamic_cast<ui::Edit&>(*f.findComponent("EditDate1")).setText(c.start);
            dynamic_cast<ui::Edit&>(*f.findComponent("EditDate2")).setText(c.end);
            EXPECT_TRUE(t::press(f, "Сохранить"_cp));
            return 0;
        });
        for (const Box& box : c.boxes) answerBoxExpect(box.title, box.text, box.button);
        // This handler runs only if the dialog comes up again after a refused save. It records the
        // focused control and cancels.
        t::onModal([&focus](ui::Form& f) {
            focus = f.activeControl() ? f.activeControl()->name() : "";
            return int(ui::mrCancel);
        });
        // start begins at 20100101, so a refused edit can be seen to leave it unchanged. The three
        // signs begin at "2".
        std::string start = "20100101", end, code = c.code, ops = "2", oms = "2", oss = "2";
        rost16a::TFormNBFvCard dialog(nullptr, kOlder.InsuredSigns);
        // EditPeriod returns true only when the period was saved.
        EXPECT_EQ(dialog.EditPeriod(start, end, code, ops, oms, oss), c.saved);
        if (c.saved) {
            // On a save the second handler is never consumed, so exactly one queued answer
            // remains.
            EXPECT_EQ(t::pendingAnswers(), 1);  // the dialog closed by itself
            // The typed 01.06.2012 comes back as 20120601.
            EXPECT_EQ(start, "20120601");
            EXPECT_EQ(code, "НР"_cp);
            // The older dialog has no sign controls, so each sign keeps its incoming "2".
            EXPECT_EQ(ops + oms + oss, "222");
        } else {
            // Every queued box must have been shown and answered.
            expectEveryBoxAnswered();
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(start, "20100101");
        }
        // Reset again so leftover handlers do not reach the next test.
        t::reset();
    }
}

}  // namespace
