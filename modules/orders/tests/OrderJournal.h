// Order modules driven through their plug-in files as the main program
// drives them (DocumentPlugin.h), and a journal's orders read back from its
// file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DocumentPlugin.h"
#include "db/OmBase.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

// A record's properties, name and value, in file order.
using OrderProps = std::vector<std::pair<std::string, std::string>>;

// The properties of the orders in the journal File, in file order.
inline std::vector<OrderProps> journalOrders(const std::string& File) {
    std::vector<OrderProps> all;
    om::TOmBase b;
    b.FileNameSet(File);
    EXPECT_TRUE(b.BaseOpen()) << File;
    if (b.RecordGo(1))
        while (b.RecordNext() && b.RecordRead()) {
            if (b.ValueGet(om::utf8ToCp1251("К"), "").empty()) continue;
            OrderProps props;
            for (bool on = b.PropFirst(); on; on = b.PropNext()) props.emplace_back(b.PropName(), b.PropValue());
            all.push_back(props);
        }
    b.BaseClose();
    return all;
}
