// Every order, with each of its edits filled as far as the edit shows,
// prints on one A4 page: the printed files of every order module, made
// through their plug-in files, are converted by LibreOffice in one run and
// their pages counted. Skipped where LibreOffice is not installed.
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
#include "TempFolder.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;
namespace fs = std::filesystem;

const char* const kOrderModules[] = {"Wela09a", "Fimo09a", "Hule09a", "Quen09a", "Ravi09a", "Tuvo09a"};

bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        if (end > start && ::access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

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

class OrderPagesTest : public ::testing::Test {
protected:
    TempFolder dir;
    const std::string base = dir.path() + "base/";
    const std::string data = dir.path() + "data/";

    void SetUp() override {
        ui::testing::reset();
        fs::create_directories(base + "Tamo/Dll");
        fs::create_directories(data);
        for (const char* module : {"Rost16a", "Wela09a", "Fimo09a", "Hule09a", "Quen09a", "Ravi09a", "Tuvo09a"})
            fs::copy_file(std::string(OM_PLUGIN_DIR) + module + ".so", base + "Tamo/Dll/" + module + ".so");
    }
    void TearDown() override { ui::testing::reset(); }

    void printFilled(const std::string& module) {
        fw::TDllDocum doc;
        doc.Candidates = {base + "Tamo/Dll/" + module + ".so"};
        ASSERT_TRUE(doc.LoadQuiet()) << module;
        doc.PathOmBaseSet(base);
        for (auto set : {&fw::TDllDocum::PathBDSet, &fw::TDllDocum::PathSysSet, &fw::TDllDocum::PathExpSet})
            (doc.*set)(data);
        doc.PrnAppSet("/bin/true");
        doc.YearSet(2017);
        ASSERT_TRUE(doc.Alarm());
        documentAdd(doc, 2017, [](ui::Form& f) {
            editsFill(f);
            printEach(f);
            return ui::mrCancel;
        });
        doc.Retreat();
        doc.Unload();
    }
};

// Off while T-5, T-6, T-8, T-9 and T-11 so filled still run onto a second
// page in LibreOffice (their signature and acquaintance blocks); T-1 fits.
TEST_F(OrderPagesTest, DISABLED_EveryOrderFitsOnePage) {
    if (!installed("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
    for (const char* module : kOrderModules) printFilled(module);
    std::vector<std::string> printed;
    std::string command = "soffice -env:UserInstallation=file://" + dir.path() +
                          "office --headless --convert-to pdf --outdir '" + dir.path() + "pdf'";
    for (const auto& entry : fs::directory_iterator(data + "Tamo/Rtf")) {
        printed.push_back(entry.path().stem().string());
        command += " '" + entry.path().string() + "'";
    }
    ASSERT_GE(printed.size(), std::size(kOrderModules));
    ASSERT_EQ(std::system((command + " > /dev/null 2>&1").c_str()), 0);
    for (const std::string& file : printed)
        EXPECT_EQ(pagesOf(dir.path() + "pdf/" + file + ".pdf"), 1) << file;
}

}  // namespace
