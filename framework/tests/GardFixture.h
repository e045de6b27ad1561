// A document journal for the mapper's and the document routines' tests: the
// schema of a small document module on a base in a test folder, records
// appended as given and read back whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AnswerBox.h"
#include "GardUse.h"
#include "OmBase.h"
#include "TempFolder.h"
#include "cp1251.h"
#include "testing.h"

namespace gard_test {

using om::operator""_cp;
using om::operator""_cpv;
using Props = std::vector<std::pair<std::string, std::string>>;

inline fw::GardScheme orderScheme() {
    return {fw::GardFlavour::Journal,
            "Приказы об отпуске"_cp,
            {{"МГ"_cp, "Год"_cp}, {"МН"_cp, "Номер документа"_cp}, {"МД"_cp, "Дата составления"_cp},
             {"ФК"_cp, "G-код работника"_cp}, {"ФН"_cp, "Табельный номер работника"_cp},
             {"ФФ"_cp, "Фамилия работника"_cp}, {"ФИ"_cp, "Имя работника"_cp}, {"ФО"_cp, "Отчество работника"_cp},
             {"РК"_cp, "G-код руководителя"_cp}},
            {"приказ"_cpv, "приказа"_cpv, "приказу"_cpv, "приказ"_cpv, "приказом"_cpv, "приказе"_cpv,
             "приказы"_cpv, "приказов"_cpv, "приказам"_cpv, "приказы"_cpv, "приказами"_cpv, "приказах"_cpv}};
}

class JournalTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.path() + "Otps.OmB";
    fw::TGardUse schema{orderScheme()};

    void SetUp() override {
        ui::testing::reset();
        schema.FileNameSet(path);
    }
    void TearDown() override {
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_TRUE(ui::testing::unanswered().empty());
        ui::testing::reset();
    }

    void create() { ASSERT_TRUE(schema.BaseControl(false, false, false)); }
    void append(const std::vector<Props>& records) {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        for (const Props& props : records) {
            b.PropClear();
            for (auto& [n, v] : props) b.PropAdd(n, v);
            ASSERT_TRUE(b.RecordAppend());
        }
        ASSERT_TRUE(b.BaseClose());
    }
    // The data records (after the dictionary), whole, in file order.
    std::vector<Props> records() {
        std::vector<Props> out;
        om::TOmBase b;
        b.FileNameSet(path);
        EXPECT_TRUE(b.BaseOpen());
        if (b.RecordGo(schema.SystemCount))
            while (b.RecordNext()) {
                EXPECT_TRUE(b.RecordRead());
                Props p;
                for (const om::Prop& prop : b.props()) p.emplace_back(prop.name, prop.value);
                out.push_back(std::move(p));
            }
        b.BaseClose();
        return out;
    }
    // The record whose field holds value, or an empty list.
    Props recordWith(const std::string& field, const std::string& value) {
        for (Props& r : records())
            for (auto& [n, v] : r)
                if (n == field && v == value) return r;
        return {};
    }
    // The claim and busy counts of a group as "В/З" ("-" for none).
    std::string counts(const std::string& group) {
        const Props r = recordWith("Г"_cp, group);
        std::string claim = "-", busy = "-";
        for (auto& [n, v] : r) {
            if (n == "В"_cp) claim = v;
            if (n == "З"_cp) busy = v;
        }
        return claim + "/" + busy;
    }
};

}  // namespace gard_test
