// The protocol window: one line and one card per chosen number in the
// chosen order, a line for a number whose record is gone, the closing rule.
#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "import/FormGardImp.h"

using namespace import_test;

namespace {

class Protocol : public ImportTest {
protected:
    // The protocol's lines once its run is over.
    std::vector<std::string> run(const std::vector<std::string>& Numbers) {
        rost07a::TFormGardImp protocol;
        protocol.Chosen = &Numbers;
        protocol.Rob = &rob;
        std::vector<std::string> lines;
        ui::testing::onModal([&](ui::Form& f) {
            EXPECT_FALSE(protocol.BitBtnSaveA->visible() || protocol.BitBtnSave->visible());
            ui::testing::advance(100);
            lines = protocol.LinesGet();
            EXPECT_FALSE(protocol.PanelProgress->visible());
            EXPECT_TRUE(ui::testing::press(f, "Закрыть"_cp));
            return ui::mrNone;
        });
        protocol.DiskMenuFill();
        return lines;
    }
};

TEST_F(Protocol, EachNumberGetsItsLineAndItsCardAndAGoneOneNone) {
    std::vector<Employee> employees = threeEmployees();
    employees.push_back({"5", "Гусев"_cp, "Олег"_cp, "Олегович"_cp, "РЕЗИДЕНТ"_cp, true});
    rostumWrite(employees);
    EXPECT_EQ(run({"12", "5", "3", "7"}), (std::vector<std::string>{
                                              "(12) Яковлев Иван Ильич - Резидент"_cp,
                                              "(5) - запись не найдена, карточка не добавлена"_cp,
                                              "(3) Абрамов Петр Сергеевич - Нерезидент"_cp,
                                              "(7) Борисова Анна Олеговна - Нерезидент"_cp,
                                              std::string(44, '='),
                                          }));
    EXPECT_EQ(cardNumbers(), (std::vector<std::string>{"12", "3", "7"}));
}

}  // namespace
