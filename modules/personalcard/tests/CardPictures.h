// The card editor of a personal-card module with a whole card as a real
// window at its least size, every page saved as a picture to look at
// (build/pictures) and checked for controls cut off or overlapping. Under
// CTest the Qt backend draws offscreen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "document/LineTable.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"
#include "ui/backend.h"
#include "ui/testing.h"
#include "ui/ui.h"

namespace card_test {

using om::operator""_cp;

inline void settle() {
    for (int i = 0; i < 20; ++i) ui::application().processMessages();
}

inline std::string picturePath(const std::string& name) {
    std::filesystem::create_directories(OM_PICTURES_DIR);
    return std::string(OM_PICTURES_DIR) + "/" + std::string(personalcard::ThisVariant().Document.Name) + "-" + name +
           ".png";
}

using PictureFields = std::vector<std::pair<const char*, const char*>>;

// Every field of the card with a value of its own, two lines in every table;
// More, the form's own fields, after them (UTF-8).
inline void wholeCardFill(om::TOmBase& card, const PictureFields& More) {
    const fw::DocumentModule& module = personalcard::ThisVariant().Document;
    const std::pair<const char*, const char*> fields[] = {
        {"ФН", "12"},          {"Абс", "И"},          {"ФФ", "ИВАНОВА"},      {"ФИ", "МАРИЯ"},
        {"ФО", "ПЕТРОВНА"},    {"ФП", "2"},           {"ФИНН", "500100732259"}, {"ФПФН", "112-233-445 95"},
        {"ФДр", "19850314"},   {"ФМ", "21"},          {"ФМс", "45 06"},       {"ФМн", "123456"},
        {"ФМд", "20100520"},   {"ФМв", "ОВД РАЙОНА АРБАТ ГОРОДА МОСКВЫ"},     {"ФС", "1"},
        {"ФГ", "643"},         {"РСН", "РОССИЯ"},     {"РИ", "119002"},       {"РГН", "МОСКВА"},
        {"РГС", "Г"},          {"РУН", "АРБАТ"},      {"РУС", "УЛ"},          {"РД", "10"},
        {"РК", "15"},          {"ЖА", "МОСКВА, АРБАТ, 10-15"}, {"РСО", "01.02.2017"}, {"ИН", "МСЭ-2011 1234567"},
        {"ИД", "20160105"},    {"ИГ", "2"},           {"ИДН", "20160101"},    {"ИДК", "20170101"},
        {"ДН", "ВЕДУЩИЙ СПЕЦИАЛИСТ"}, {"ДД", "20150601"}, {"ТН", "15"},       {"ТД", "01.06.2015"},
        {"КАР", "ИНСПЕКТОР"},  {"КАИ", "КАДРОВА О. И."}, {"КАД", "20170201"}, {"РВ", "0"},
    };
    for (const auto& [code, value] : fields) card.PropAdd(om::utf8ToCp1251(code), om::utf8ToCp1251(value));
    for (const auto& [code, value] : More) card.PropAdd(om::utf8ToCp1251(code), om::utf8ToCp1251(value));
    // A disability group is a digit; its column is as wide as its caption.
    auto value = [](const fw::LineColumn& column, int line) {
        if (column.Kind == fw::LineCell::Date) return "2016050" + std::to_string(line);
        return column.Code.text() == "иГ"_cp ? std::to_string(line) : "Значение "_cp + std::to_string(line);
    };
    for (const fw::LineTable& table : module.Tables)
        for (const fw::LineColumn& column : table.Columns)
            for (int line = 1; line <= 2; ++line) card.PropAdd(column.Code.text(), value(column, line));
}

// The editor captioned Caption, at the least size, page by page.
inline void everyPagePictured(const std::string& Caption, const PictureFields& More = {}) {
    static int argc = 1;
    static char arg0[] = "card_tests";
    static char* argv[] = {arg0, nullptr};
    ui::BackendScope scope{argc, argv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(personalcard::ThisVariant().Document, nullptr));
    // 560 high would show the lists of the education and attestation pages
    // fewer than five rows, and the lists too wide for the screen scroll
    // sideways under a scroll bar: the window is higher by what they lack.
    // 599 wide (560 at least) would cut the captions of the retraining and
    // attestation lists: the window is wider by what they lack.
    EXPECT_EQ(editor->width(), 775);
    EXPECT_EQ(editor->height(), 662);
    EXPECT_EQ(editor->constraints().minWidth, 775);
    EXPECT_EQ(editor->constraints().minHeight, 662);
    om::TOmBase card;
    wholeCardFill(card, More);
    editor->Load(card);
    editor->setCaption(Caption);
    editor->setBounds(editor->left(), editor->top(), editor->constraints().minWidth, editor->constraints().minHeight);
    editor->show();
    settle();
    for (ui::Control* child : editor->PageControl->controls()) {
        auto* page = dynamic_cast<ui::TabSheet*>(child);
        if (!page) continue;
        editor->PageControl->setActivePage(page);
        settle();
        EXPECT_TRUE(ui::testing::savePicture(*editor, picturePath(page->name())));
        EXPECT_EQ(ui::testing::layoutFaults(*editor), std::vector<std::string>{}) << page->name();
        EXPECT_EQ(ui::testing::readabilityFaults(*editor), std::vector<std::string>{}) << page->name();
    }
    editor->hide();
}

// The tab sheet Control stands on, made the active one.
inline void sheetShow(fw::TFormDocument& Editor, ui::Control& Control) {
    for (ui::Control* at = &Control; at; at = at->parent())
        if (auto* sheet = dynamic_cast<ui::TabSheet*>(at)) Editor.PageControl->setActivePage(sheet);
}

// The editor with a whole card at its least size: a table narrower than its
// columns reads to its last column, by its thumb dragged to the bar's end
// and by the right key in its list, also where the card index owns the
// lines and the editor only shows them; a wider window widens every table
// by as much.
inline void everyTableReadsToItsLastColumn() {
    const fw::DocumentModule& module = personalcard::ThisVariant().Document;
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(module, nullptr));
    om::TOmBase card;
    wholeCardFill(card, {});
    editor->Load(card);
    const ui::Rect least = ui::Rect::bounds(editor->left(), editor->top(), editor->constraints().minWidth,
                                            editor->constraints().minHeight);
    editor->setBounds(least.left, least.top, least.width(), least.height());
    editor->show();
    int scrolled = 0;
    for (const fw::LineTable& table : module.Tables) {
        fw::TLineList* lines = editor->LinesOf(table.Name);
        ASSERT_NE(lines, nullptr) << table.Name;
        fw::TOmColLi& list = lines->Master().list();
        ui::ScrollBox& box = *list.scrollBox();
        if (!box.horzScrollBarShowing()) continue;
        ++scrolled;
        sheetShow(*editor, box);
        auto lastShown = [&] { return box.horzPosition() + box.clientSize().width >= box.contentSize().width; };
        EXPECT_FALSE(lastShown()) << table.Name;
        EXPECT_TRUE(ui::testing::dragThumb(box, true, box.width())) << table.Name;
        EXPECT_TRUE(lastShown()) << table.Name;
        box.setHorzPosition(0);
        EXPECT_TRUE(ui::testing::focus(*list.listBox())) << table.Name;
        for (int i = 0; i < 40 && !lastShown(); ++i) ui::testing::key(*editor, ui::VK_RIGHT);
        EXPECT_TRUE(lastShown()) << table.Name;
    }
    EXPECT_GT(scrolled, 0);  // the service periods' table at least
    std::map<std::string, int> widths;
    for (const fw::LineTable& table : module.Tables)
        widths[table.Name] = editor->LinesOf(table.Name)->Master().list().hostPanel()->width();
    editor->setBounds(least.left, least.top, least.width() + 200, least.height() + 100);
    for (const fw::LineTable& table : module.Tables)
        EXPECT_EQ(editor->LinesOf(table.Name)->Master().list().hostPanel()->width(), widths[table.Name] + 200)
            << table.Name;
    editor->hide();
}

}  // namespace card_test
