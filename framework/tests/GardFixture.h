// A document journal for the mapper's and the document routines' tests: the
// schema of a small document module on a base in a test folder, records
// appended as given and read back whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFixture.h"
#include "db/OmBCnt.h"
#include "journal/GardUse.h"

namespace gard_test {

using om::operator""_cp;
using om::operator""_cpv;
using base_test::Props;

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

class JournalTest : public base_test::BaseTest {
protected:
    JournalTest() : BaseTest("Otps.OmB") {}

    fw::TGardUse schema{orderScheme()};

    void SetUp() override {
        BaseTest::SetUp();
        schema.FileNameSet(path);
    }

    void create() { ASSERT_TRUE(schema.BaseControl(false, false, false)); }
    // The data records (after the dictionary), whole, in file order.
    std::vector<Props> records() { return recordsAfter(schema.SystemCount); }
    // The group claimed once more, as by one more record that lists it.
    void claimAdd(const std::string& group) {
        om::TOmBCnt claim;
        claim.Change(path, "Г"_cp, group, 1, 0);
        ASSERT_TRUE(claim.Execute());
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
