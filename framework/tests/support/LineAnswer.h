// The next line dialog of a document's list answered as a clerk fills it:
// what it shows looked at first, then its edits typed into and the line
// saved.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "text/cp1251.h"
#include "ui/testing.h"
#include "ui/ui.h"

// Texts typed by edit name, in order.
using EditTexts = std::vector<std::pair<const char*, std::string>>;

// The next line dialog: Before looks at it as it opens, then Texts are
// typed and "Сохранить" pressed.
inline void lineDialogAnswer(EditTexts Texts, std::function<void(ui::Form&)> Before = nullptr) {
    ui::testing::onModal([Texts = std::move(Texts), Before = std::move(Before)](ui::Form& d) {
        if (Before) Before(d);
        for (const auto& [name, text] : Texts) {
            auto* edit = dynamic_cast<ui::CustomEdit*>(d.findComponent(name));
            EXPECT_TRUE(edit) << name;
            if (edit) edit->setText(text);
        }
        EXPECT_TRUE(ui::testing::press(d, om::utf8ToCp1251("Сохранить")));
        return ui::mrNone;
    });
}

// The same, the dialog's caption kept in Caption.
inline void lineDialogAnswer(std::string& Caption, EditTexts Texts) {
    lineDialogAnswer(std::move(Texts), [&Caption](ui::Form& d) { Caption = d.caption(); });
}
