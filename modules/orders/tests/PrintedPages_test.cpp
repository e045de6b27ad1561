// Every order and the notes T-60 and T-73, with each of their edits filled
// as far as the edit shows (and the notes with lines and without), print on
// one A4 page: the printed files of each module, made through its plug-in
// file, are converted by LibreOffice in one run and their pages counted.
// Skipped where LibreOffice is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "OrderJournal.h"
#include "Office.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
namespace fs = std::filesystem;

// A module printed with Lines lines added to each of its line tables.
struct Printing {
    const char* Module;
    int Lines;
};
const Printing kPrintings[] = {{"Wela09a", 0}, {"Fimo09a", 0}, {"Hule09a", 0}, {"Quen09a", 0}, {"Ravi09a", 0},
                               {"Tuvo09a", 0}, {"Mopa08a", 0}, {"Mopa08a", 3}, {"Gavi09a", 0}, {"Gavi09a", 3}};

// Words repeated to the width of the edit, as the clerk would fill it.
std::string filling(const ui::Control& edit) {
    const std::string words = "Длинное значение поля "_cp;
    std::string text;
    while (ui::application().textExtent(edit.font(), text + words[text.size() % words.size()]).width < edit.width())
        text += words[text.size() % words.size()];
    return om::StrTrim(text);
}

// A date edit has its weekday label beside it.
bool dateEdit(const ui::Form& f, const std::string& name) {
    return name.starts_with("Edit") && f.findComponent("Label" + name.substr(4) + "Info");
}

void editsFill(ui::Form& f) {
    for (ui::Component* c : f.components()) {
        auto* edit = dynamic_cast<ui::CustomEdit*>(c);
        if (!edit) continue;
        if (dateEdit(f, edit->name())) {
            edit->setText("28.02.2017");
        } else if (dynamic_cast<ui::Memo*>(edit)) {
            const std::string line = filling(*edit);
            edit->setText(line + "\r\n" + line + "\r\n" + line);
        } else {
            edit->setText(filling(*edit));
        }
    }
}

// Lines lines added to each line table, every edit of the row dialog
// holding a short value (a long one in every column of a line makes the
// line a third of the page high).
void linesAdd(ui::Form& f, int Lines) {
    for (ui::Component* c : f.components()) {
        auto* add = dynamic_cast<ui::Control*>(c);
        if (!add || !c->name().ends_with("OmMasterBitBtnAdd")) continue;
        for (int i = 0; i < Lines; ++i) {
            ui::testing::onModal([](ui::Form& d) {
                for (ui::Component* e : d.components())
                    if (auto* edit = dynamic_cast<ui::CustomEdit*>(e)) edit->setText("12");
                return ui::mrOk;
            });
            add->click();
        }
    }
}

// Each of the editor's printed forms, through its print menu when it has one.
void printEach(ui::Form& f) {
    if (auto* menu = dynamic_cast<ui::PopupMenu*>(f.findComponent("PopupMenuPrint"))) {
        for (ui::MenuItem* item : menu->items().items()) item->click();
        return;
    }
    EXPECT_TRUE(ui::testing::press(f, "Печать"_cp));
}

int pagesOf(const std::string& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

class PrintedPagesTest : public ::testing::Test {
protected:
    TempFolder dir;
    const std::string base = dir.path() + "base/";
    const std::string data = dir.path() + "data/";
    const std::string printed = dir.path() + "printed/";

    void SetUp() override {
        ui::testing::reset();
        fs::create_directories(base + "Tamo/Dll");
        fs::create_directories(data);
        fs::create_directories(printed);
        for (const char* module : {"Rost16a", "Wela09a", "Fimo09a", "Hule09a", "Quen09a", "Ravi09a", "Tuvo09a",
                                   "Mopa08a", "Gavi09a"})
            fs::copy_file(std::string(OM_PLUGIN_DIR) + module + ".so", base + "Tamo/Dll/" + module + ".so");
    }
    void TearDown() override { ui::testing::reset(); }

    // The module's printed files, named by the module and the lines.
    void printFilled(const Printing& p) {
        const std::string module = p.Module;
        fw::TDllDocum doc;
        doc.Candidates = {base + "Tamo/Dll/" + module + ".so"};
        ASSERT_TRUE(doc.LoadQuiet()) << module;
        doc.PathOmBaseSet(base);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(data);
        doc.PrnAppSet("/bin/true");
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
        documentAdd(doc, 2017, [&p](ui::Form& f) {
            editsFill(f);
            linesAdd(f, p.Lines);
            printEach(f);
            return ui::mrCancel;
        });
        doc.Retreat();
        doc.Unload();
        for (const auto& entry : fs::directory_iterator(data + "Tamo/Rtf"))
            fs::rename(entry.path(), printed + module + "-" + std::to_string(p.Lines) + "-" +
                                         entry.path().stem().string().substr(0, 4) + ".rtf");
    }
};

TEST_F(PrintedPagesTest, EveryOrderAndNoteFitsOnePage) {
    if (!OfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
    for (const Printing& p : kPrintings) printFilled(p);
    std::vector<std::string> files;
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(printed)) {
        files.push_back(entry.path().stem().string());
        paths.push_back(entry.path().string());
    }
    ASSERT_GE(files.size(), std::size(kPrintings));
    ASSERT_TRUE(OfficeConvert(paths, dir.path() + "pdf/", "pdf"));
    for (const std::string& file : files) EXPECT_EQ(pagesOf(dir.path() + "pdf/" + file + ".pdf"), 1) << file;
}

}  // namespace
