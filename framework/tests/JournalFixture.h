// A certificate journal on disk for the tests of the journal list and
// window: the schema of the fixture journal over a fresh folder, records
// appended as property lists, and the rows a list shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "RecordFixture.h"
#include "journal/GardView.h"

namespace journal_test {

using om::operator""_cp;
using base_test::Props;

class CertificateJournalTest : public base_test::BaseTest {
protected:
    CertificateJournalTest() : BaseTest("Sprv.OmB") {}

    fw::TGardUse schema{doc_fixture::certificateScheme()};

    void SetUp() override {
        BaseTest::SetUp();
        schema.FileNameSet(path);
        ASSERT_TRUE(schema.BaseControl(false, false, false));
    }

    // The rows of the list as kind and code ("0-12", "1-5"), sorted.
    static std::vector<std::string> rows(const fw::TGardView& view) {
        std::vector<std::string> out;
        for (int row = 0; row < view.itemCode().Count(); ++row) {
            int kind;
            std::string code;
            view.itemCode().ItemGet(row, kind, code);
            out.push_back(std::to_string(kind) + "-" + code);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A document: its code, employee reference, year and groups.
inline Props document(const std::string& code, const std::string& employee, const std::string& year,
                      const std::vector<std::string>& groups = {" "}) {
    Props props{{"К"_cp, code}, {"МН"_cp, code}};
    if (!employee.empty()) props.push_back({"ФК"_cp, employee});
    if (!year.empty()) props.push_back({"МГ"_cp, year});
    for (const std::string& g : groups) props.push_back({"П"_cp, g});
    return props;
}

inline Props group(const std::string& code, const std::string& name, const std::string& parent = " ") {
    return {{"Г"_cp, code}, {"Н"_cp, name}, {"П"_cp, parent}};
}

}  // namespace journal_test
