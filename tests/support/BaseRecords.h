// Records of a record-database file as tests lay them down and read them
// back through the database itself: appended as property lists in order, and
// read whole in file order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "db/OmBase.h"

namespace base_records {

using Props = std::vector<std::pair<std::string, std::string>>;

// One record per property list, the properties in order.
inline void append(const std::string& path, const std::vector<Props>& records) {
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

// The records after the first `skipped`, whole, in file order.
inline std::vector<Props> readAfter(const std::string& path, int skipped) {
    std::vector<Props> out;
    om::TOmBase b;
    b.FileNameSet(path);
    EXPECT_TRUE(b.BaseOpen());
    if (b.RecordGo(skipped))
        while (b.RecordNext()) {
            EXPECT_TRUE(b.RecordRead());
            Props p;
            for (const om::Prop& prop : b.props()) p.emplace_back(prop.name, prop.value);
            out.push_back(std::move(p));
        }
    b.BaseClose();
    return out;
}

// The values of the field Code in Record, in order.
inline std::vector<std::string> valuesOf(const Props& Record, const std::string& Code) {
    std::vector<std::string> out;
    for (const auto& [name, value] : Record)
        if (name == Code) out.push_back(value);
    return out;
}

// The first value of the field Code in Record, "-" for none.
inline std::string valueOf(const Props& Record, const std::string& Code) {
    for (const auto& [name, value] : Record)
        if (name == Code) return value;
    return "-";
}

}  // namespace base_records
