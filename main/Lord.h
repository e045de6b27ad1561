// The main window. Its creation runs the whole start-up: the title window,
// the command line and folders, the log, the wait for other instances, the
// instance lock, the settings and the working year, and on the very first
// run the first year of the data. Its buttons open the card index and the
// document windows of the working year; its timer keeps an eye on the other
// running instances.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "OldPackage.h"
#include "db/OmIni.h"
#include "dialogs/OmForm.h"

namespace tamo {

class TFormDocums;
class TFormDocumsA;
class TFormDocumsBase;
class TFormTitul;

class TFormLord : public om::TOmFormMain {
public:
    // Runs the start-up (FormCreate); Ready() tells how it ended.
    explicit TFormLord(ui::Component* Owner = nullptr);
    ~TFormLord() override;

    bool Ready() const { return !notReady_; }
    // The leading integer of EditYear.
    int WorkingYear() const;
    // The year of the older payroll package's tables, empty when none.
    const std::string& OldYear() const { return oldYear_; }
    void OldYearSet(std::string Year) { oldYear_ = std::move(Year); }
    // Brings an archived year of the older package back (YearArc.cpp).
    void BitBtnYearArcClick();

    void ControlsDisable();
    void ControlsEnable();
    // Shows the warning when other instances run; true then.
    bool YMDBlockShow();
    void TimerYMDBlockOff();
    void TimerYMDBlockOn();
    void TimerYMDBlockTimer();
    // Every operation of a button: controls disabled and the timer paused
    // around it; the focus goes to the control the operation names (or back
    // where it was).
    void OperationRun(const std::function<ui::WinControl*()>& Operation);
    // Refusals of the service procedures.
    void CommandRefuse(const std::string& Command, const std::string& Reason, const std::string& Text);
    void StartDefineRefuse(const std::string& Reason, const std::string& Text);
    // The date of an update of the modules, shown beside the version.
    void UpdateVersionRead();

    // The working years (LordYears.cpp).
    void BitBtnYearChangeClick();
    // Prepares the new-year menu and pops it up under the button.
    void BitBtnYearClick();
    void MenuYear2008Click();
    void MenuYearNNNNClick();
    // Installs NewYear from the year before; the control to focus after.
    ui::WinControl* NewYearRun(const std::string& NewYear, bool OldPackage);
    // Writes the working year into the settings store.
    void SettingsWrite();
    // The older payroll package's part of a new year.
    OldPackageSteps OldSteps;

    void BitBtnOpenClick();
    void BitBtnZOtpClick();
    void BitBtnDocumsAClick();

    // The document windows, made by the program after this window.
    TFormDocums* Docums = nullptr;
    TFormDocumsA* DocumsA = nullptr;

    ui::Label* LabelYear;
    ui::Edit* EditYear;
    ui::GlyphButton* BitBtnOpen;
    ui::GlyphButton* BitBtnZOtp;
    ui::GlyphButton* BitBtnDocumsA;
    ui::GlyphButton* BitBtnYearChange;
    ui::GlyphButton* BitBtnYear;
    ui::GlyphButton* BitBtnYearArc;
    ui::GlyphButton* BitBtnOptions;
    ui::GlyphButton* BitBtnCancel;
    ui::Label* LabelYMDBlock;
    ui::PopupMenu* PopupMenuYear;
    ui::MenuItem* MenuYear2008;
    ui::MenuItem* MenuYearNNNN;
    ui::Timer* TimerYMDBlock;
    TFormTitul* Titul() const { return titul_.get(); }

private:
    void controlsMake();
    void yearHandlersWire();
    // The archive-year button and the older package's steps of a new year.
    void yearArcWire();
    ui::GlyphButton* buttonAdd(std::string name, int top, std::string caption, std::string hint);
    void bevelAdd(std::string name, int top);

    void FormCreate();
    bool startUp();
    void titleShow();
    void logPathsWrite();
    void oldYearRead();
    void dataCheck();
    void startDefine();
    void FormShow();
    void FormActivate();
    void FormDestroy();
    void documsShow(TFormDocumsBase* Window);

    // The working year in the settings store Init.OmB of the data folder.
    void settingsDefine();

    bool notReady_ = true;
    std::string oldYear_;
    int timerCount_ = 0;
    std::unique_ptr<TFormTitul> titul_;
    std::unique_ptr<om::TOmIni> ini_;
};

}  // namespace tamo
