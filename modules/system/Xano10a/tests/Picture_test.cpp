// The module's windows and card editors as real widgets over copies of the
// shipped books, saved as pictures to look at (build/pictures). Under CTest
// the Qt backend draws offscreen; under Xvfb it draws on that display.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "TempFolder.h"
#include "Xano10a/BookFields.h"
#include "Xano10a/FormDocp.h"
#include "Xano10a/FormMain.h"
#include "Xano10a/FormNBFv.h"
#include "Xano10a/Instance.h"
#include "Xano10a/tools/ShippedBooks.h"
#include "text/cp1251.h"
#include "ui/testing.h"
#include "QtArgs.h"

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// Creates the picture folder on every call, so the first picture in a run needs no set-up.
std::string picturePath(const std::string& name) {
    std::filesystem::create_directories(OM_PICTURES_DIR);
    return std::string(OM_PICTURES_DIR) + "/Xano10a-" + name + ".png";
}

// Once the innermost modal window has shown for a while: Act runs (it may
// open a nested window), then the window is pictured and closed.
std::vector<std::unique_ptr<ui::Timer>> timers;

// Timers live in the global vector so they outlive this call; TearDown clears them. Each timer
// polls the innermost modal form every 50 ms. It waits while that form is disabled, then stops
// itself and runs Act. It then pictures the form, expects no layout faults and cancels the form.
// When no modal form is up, nothing is pictured, but messages are still processed.
void pictureWhenShown(const std::string& name, std::function<void()> act = nullptr) {
    auto* timer = timers.emplace_back(std::make_unique<ui::Timer>(nullptr)).get();
    timer->setInterval(50);
    timer->onTimer = [timer, name, act] {
        ui::Form* form = ui::application().topModalForm();
        // The tariff window loads its list on activation, disabled meanwhile.
        if (form && !form->enabled()) return;
        timer->setEnabled(false);
        if (act) act();
        if (form) {
            EXPECT_TRUE(ui::testing::savePicture(*form, picturePath(name))) << name;
            EXPECT_EQ(ui::testing::layoutFaults(*form), std::vector<std::string>{}) << name;
            form->setModalResult(ui::mrCancel);
        }
        ui::application().processMessages();
    };
}

class PictureTest : public ::testing::Test {
protected:
    TempFolder dir;

    void TearDown() override { timers.clear(); }

    // Works on a copy so the shipped book is never written. copy_file throws if the copy is
    // already there.
    std::string shipped(const char* name) {
        std::filesystem::copy_file(std::string(OM_SYSTEM_DIR) + name, dir.path() + name);
        return dir.path() + name;
    }
    // Runs the window over the book; with EditorName the first card's
    // editor is pictured too.
    void show(fw::TCodeBookForm& form, om::TOmBUseIt& schema, const std::string& file, const std::string& name,
              const std::string& editorName = {}) {
        // Points the view's job at the schema, preselects the card with code "1", and arms the
        // picture timer before RunPick opens the window modally.
        schema.FileNameSet(file);
        form.View().Job->Schema = &schema;
        form.ItemKind = 0;
        form.ItemCode = "1";
        // For an editor, a second timer is armed before the edit action, so the editor opened by
        // that action is the modal form that timer pictures.
        pictureWhenShown(name, editorName.empty() ? std::function<void()>() : [&form, editorName] {
            pictureWhenShown(editorName);
            form.MenuEditEditClick();
        });
        form.RunPick(true, true, true);
    }
};

TEST_F(PictureTest, CodeBookWindows) {
    // The scope must really be the Qt backend; any other backend stops the test here.
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    {
        xano::TMainUse schema;
        xano::TFormMain form(nullptr, true, true);
        form.setCaption("Коды доходов"_cp);
        show(form, schema, shipped("Profit.OmB"), "TFormMain-NDFL", "TFormNDFLJob");
    }
    {
        // The shipped books carry no rate letters: a book of our own.
        const std::string file = dir.path() + "Rates.OmB";
        std::string problem;
        ASSERT_TRUE(xano::BookWrite(
            file, xano::BookKind::Main,
            {{{xano::kKod, "2000"}, {xano::kName, "Оплата труда"_cpv}, {xano::kTax, "П"_cpv}},
             {{xano::kKod, "2010"}, {xano::kName, "Договоры подряда"_cpv}, {xano::kTax, "П"_cpv},
              {xano::kStart, "20100101"}, {xano::kEnd, "20151231"}, {xano::kRem, "Действовал до 2016 года"_cpv}},
             {{xano::kKod, "2300"}, {xano::kName, "Пособия"_cpv}, {xano::kTax, "ПВ"_cpv}, {xano::kRed, "12"}},
             {{xano::kKod, "9999"}, {xano::kName, "Справка: коды 2xxx"_cpv}, {xano::kTax, "П"_cpv},
              {xano::kBlocked, "1"}}},
            problem))
            << problem;
        xano::TMainUse schema;
        xano::TFormMain form(nullptr, true, false);
        form.setCaption("Коды доходов"_cp);
        // The dated view uses 20200101 with the rate П and the period box checked. The 2010 card's
        // period ends on 20151231, so it is out of period on that date.
        form.DateFilter = "20200101";
        form.NDFLView()->Filter.Rates = "П"_cp;
        form.CheckBoxNDFLPeriod->setChecked(true);
        show(form, schema, file, "TFormMain-NDFL-dated");
    }
    {
        xano::TMainUse schema;
        xano::TFormMain form(nullptr, false, false);
        form.setCaption("ПФР Территориальные условия"_cp);
        form.DateFilter = "20200101";
        // Turns on the pension-fund column widths for this window.
        form.MainView().PensionFund = true;
        show(form, schema, shipped("Territor.OmB"), "TFormMain-PFR");
    }
    {
        xano::TMainUse schema;
        xano::TFormMain form(nullptr, false, false);
        form.setCaption("ОКОПФ"_cp);
        show(form, schema, shipped("OKOPF.OmB"), "TFormMain", "TFormMainJob");
    }
}

TEST_F(PictureTest, CategoryTypeAndTariffWindows) {
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    {
        std::string problem;
        const std::string file = dir.path() + "Docp.OmB";
        // A category-type book of its own, with a dated card and a blocked information card next
        // to a plain one.
        ASSERT_TRUE(xano::BookWrite(
            file, xano::BookKind::Docp,
            {{{xano::kKod, "01"}, {xano::kName, "Руководители"_cpv}, {xano::kFullName, "Руководители организации"_cpv},
              {xano::kRem, "Высшее звено"_cpv}},
             {{xano::kKod, "02"}, {xano::kName, "Специалисты"_cpv}, {xano::kFullName, "Специалисты и служащие"_cpv},
              {xano::kStart, "20100101"}},
             {{xano::kKod, "99"}, {xano::kName, "Справка"_cpv}, {xano::kBlocked, "1"}}},
            problem))
            << problem;
        xano::TDocpUse schema;
        xano::TFormDocp form(nullptr);
        form.setCaption("Категории персонала"_cp);
        show(form, schema, file, "TFormDocp", "TFormDocpJob");
    }
    {
        xano::TNBFvUse schema;
        xano::TFormNBFv form(nullptr);
        form.setCaption("Коды"_cp);
        // The tariff window is pictured over a copy of the shipped tariff book, together with its
        // card editor.
        show(form, schema, shipped("Ktrf.OmB"), "TFormNBFv", "TFormNBFvCard");
    }
}

}  // namespace
