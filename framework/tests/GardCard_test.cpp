/*
 * Drives PatronymicExit on a bare form holding only the name edit and sex box it finds by name:
 * the patronymic comes back trimmed, a male ending (ОГЛЫ too) selects item 0, a female one (КЫЗЫ
 * too) item 1, and an empty or unknown value leaves the selection, even -1.
 */
#include "journal/GardCard.h"

#include "GardFixture.h"

using namespace gard_test;

namespace {

TEST(GardPatronymic, EndingSetsTheSexOrLeavesIt) {
    ui::Form form;
    auto* edit = form.add<ui::Edit>("EditName2");
    auto* sex = form.add<ui::ComboBox>("ComboBoxSex");
    sex->items().add("Мужской"_cp);
    sex->items().add("Женский"_cp);
    const std::vector<std::tuple<const char*, int, const char*, int>> cases = {
        // typed, sex before, patronymic after, sex after
        {" ПЕТРОВИЧ ", 1, "ПЕТРОВИЧ", 0},
        {"ИВАНОВНА", 0, "ИВАНОВНА", 1},
        {"МАМЕД ОГЛЫ", 1, "МАМЕД ОГЛЫ", 0},
        {"АЛИ КЫЗЫ", 0, "АЛИ КЫЗЫ", 1},
        {"", 1, "", 1},
        {"ДЖОН", 0, "ДЖОН", 0},
        {"  ", -1, "", -1},
    };
    for (auto [typed, before, after, sexAfter] : cases) {
        edit->setText(om::utf8ToCp1251(typed));
        sex->setItemIndex(before);
        fw::PatronymicExit(*edit, *sex);
        EXPECT_EQ(edit->text(), om::utf8ToCp1251(after)) << typed;
        EXPECT_EQ(sex->itemIndex(), sexAfter) << typed;
    }
}

}  // namespace
