// The working-year operations of the main window: changing to another
// installed year, installing the next year from the one before it, and the
// one-time transition of the data to 2008. Each runs inside the window's
// operation frame and only while this instance runs alone and holds the
// wait request.
#include <array>

#include "ChangeY.h"
#include "Coordination.h"
#include "Lord.h"
#include "TamoVar.h"
#include "YearCopy.h"
#include "Years.h"
#include "files/OmDir.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

// Builds the refusal callback of one command: the caption, stripped of its accelerator and copied
// when the callback is made, becomes the command name passed to CommandRefuse with each reason and
// text. Lord is captured by reference, so the callback must not outlive the window.
Refusal refusalOf(TFormLord& Lord, const std::string& Caption) {
    return [&Lord, command = ui::stripAccelerator(Caption)](const std::string& reason, const std::string& text) {
        Lord.CommandRefuse(command, reason, text);
    };
}

// Makes the year folder silently; its path, or empty when it cannot be made.
std::string yearFolderMake(std::string_view Year) {
    // The data path is handed to FolderEnsure with the year, and that string is returned only when
    // FolderEnsure reports success; every caller treats the empty result as a failed installation.
    std::string folder = Layout().PathData;
    return om::FolderEnsure(folder, Year, true, true) ? folder : std::string();
}

// A year folder that already holds databases is replaced only when the
// user says so.
bool replaceAllowed(std::string_view Year, std::string_view SourceYear) {
    // Year is copied into a std::string so it can join the _cp literals. The log line comes first,
    // then the box; only the OK result, the replace button, allows the replacement, and any other
    // close of the box counts as a cancel.
    const std::string year(Year);
    om::LogWrite(0, "- Папка "_cp + year + " года уже содержит базы данных"_cp);
    const std::string text = "\rПапка "_cp + year + " года уже содержит базы данных!\r"_cp +
                             "\rПри продолжении установки они будут заменены"_cp + "\rбазами данных "_cp +
                             std::string(SourceYear) + " года.\r"_cp + "\rДля замены нажмите \"Заменить\"."_cp +
                             "\rДля отмены установки нажмите \"Отменить\".\r"_cp;
    return om::MessageOKCancel("Внимание!"_cp, text, "Заменить"_cp, "Отменить"_cp) == ui::mrOk;
}

// Logs the cancellation and hands back the Cancel button, so OperationRun moves the focus there.
ui::WinControl* cancelled(TFormLord& Lord) {
    om::LogWrite(0, "- Отменена"_cp);
    return Lord.BitBtnCancel;
}

// ---------------------------------------------------------------------------
// Changing the working year

void yearChange(TFormLord& Lord, const Refusal& Refuse) {
    // The dialog opens with the current working year. Only an OK close goes on; any other close
    // just logs and returns with nothing written.
    TFormChangeY dialog;
    dialog.EditYear->setText(Lord.EditYear->text());
    if (dialog.showModal() != ui::mrOk) {
        om::LogWrite(0, "Рабочий год НЕ изменен (отказ пользователя)"_cp);
        return;
    }
    // The sole-instance check comes after the dialog, so the user may sit in it while other
    // instances start. When the check fails, Refuse reports it and neither the year nor the
    // settings change.
    if (!SoleInstance(Refuse)) return;
    const std::string chosen = dialog.EditYear->text();
    // Only the leading integer counts, so a text such as "2010 год" gives 2010.
    const int year = om::StrToIntLead(chosen);
    const std::string old = Lord.OldYear();
    // With an older-package year set, any choice inside kYearFirst..kOldYearLast is overridden by
    // that year. Example: old "2012", chosen "2010": EditYear becomes "2012", the settings are
    // written, and the warning appears because 2010 differs from 2012. Choosing 2012 itself gives
    // no warning.
    if (!old.empty() && year >= kYearFirst && year <= kOldYearLast) {
        // The older payroll package holds the years up to 2014 to its own.
        const bool kept = Lord.EditYear->text() == old;
        Lord.EditYear->setText(old);
        Lord.SettingsWrite();
        om::LogWrite(0, (kept ? "Рабочий год НЕ изменен. Фиксированный год = "_cp
                              : "Рабочий год изменен. Фиксированный год = "_cp) +
                            om::StrQuoted(old));
        // Numbers are compared, not texts, so a chosen text that only differs after its leading
        // digits raises no warning.
        if (year != om::StrToIntLead(old))
            om::MessageCancel("Внимание"_cp,
                              "\rВ интервале "_cp + om::IntToText(kYearFirst) + " - " + om::IntToText(kOldYearLast) +
                                  " годов"_cp + "\rможно установить только \""_cp + old + "\" год!\r"_cp +
                                  "\rВернуться в любой другой год интервала"_cp + "\rможно только через режим"_cp +
                                  "\r\"Установка архивного года\".\r"_cp,
                              "Продолжить"_cp);
        return;
    }
    // Outside that range, or with no older-package year, the chosen text is taken as it is; the
    // settings are written even when it did not change, and only the log line differs.
    const bool changed = chosen != Lord.EditYear->text();
    Lord.EditYear->setText(chosen);
    Lord.SettingsWrite();
    om::LogWrite(0, (changed ? "Рабочий год изменен = "_cp : "Рабочий год НЕ изменен = "_cp) + om::StrQuoted(chosen));
}

// ---------------------------------------------------------------------------
// A new year

class NewYearInstall {
public:
    // Everything is derived once from Year. Example: 2015 gives year_ "2015", previous_ "2014",
    // source_ the folder of 2014 and target_ the folder of 2015. Whether the package's tables roll
    // is fixed here too, so a settings file appearing later in the run does not change it.
    NewYearInstall(TFormLord& Lord, int Year, bool OldPackage, const Refusal& Refuse)
        : lord_(Lord),
          number_(Year),
          year_(om::IntToText(Year)),
          previous_(om::IntToText(Year - 1)),
          source_(YearFolder(Year - 1)),
          target_(YearFolder(Year)),
          // The package's tables roll on only where the package is in use.
          rolls_(OldPackage && RostumIniExists()),
          refuse_(Refuse) {}

    ui::WinControl* run();

private:
    ui::WinControl* fromPrevious();
    ui::WinControl* withoutPrevious();
    ui::WinControl* failed();
    bool install();
    bool stepsRun(const std::string& Folder);
    bool archiveChecked();
    bool oldPackageRoll();
    void workingYearTake();

    // A reference: the window must outlive the installation.
    TFormLord& lord_;
    const int number_;
    const std::string year_;
    const std::string previous_;
    const std::string source_;
    const std::string target_;
    const bool rolls_;
    // The copy of the package's tables taken before they change.
    std::string backup_;
    bool backupMade_ = false;
    // A reference to the caller's Refusal; NewYearRun builds the installation as a temporary
    // inside ServiceRun while that Refusal still lives.
    const Refusal& refuse_;
};

// The checks run in a fixed order: the working year must be exactly the year before, after
// trimming (working "2013" refuses an installation of 2015 and returns null, so the focus goes
// back); an already marked year does no work and focuses EditYear; then the backup advice; then
// the sole-instance check; and last, the presence of Main.OmB in the folder of the year before
// chooses between copying and starting fresh.
ui::WinControl* NewYearInstall::run() {
    const std::string working = om::StrTrim(lord_.EditYear->text());
    if (working != previous_) {
        om::LogWrite(0, "С "_cp + working + " года на "_cp + year_ + " перейти нельзя"_cp);
        om::MessageCancel("Внимание!"_cp,
                          "\rС "_cp + working + " года на "_cp + year_ + " перейти нельзя!\r"_cp +
                              "\rОбратитесь к обслуживающему персоналу"_cp + "\rили поставщику за консультацией.\r"_cp,
                          "Отмена"_cp);
        return nullptr;
    }
    if (YearMarked(number_)) {
        om::LogWrite(0, "- Повторное выполнение не требуется"_cp);
        om::MessageOK("Сообщение"_cp,
                      "\rУстановка "_cp + year_ + " года уже выполнена!"_cp + "\rПовторное выполнение не требуется.\r"_cp +
                          "\rВоспользуйтесь кнопками:"_cp + "\r\"Изменить рабочий год\"\rили \"Установка архивного года\".\r"_cp,
                      "Продолжить"_cp);
        return lord_.EditYear;
    }
    const std::string backup =
        "\rПеред выполнением установки нового "_cp + year_ + " года"_cp +
        "\rнастоятельно рекомендуется создать резервную"_cp +
        "\rкопию баз данных, относящихся к пакету программ \"Окладия\"."_cp +
        "\rОбратитесь к обслуживающему персоналу"_cp + "\rза консультацией по данному вопросу!\r"_cp +
        "\rДля продолжения установки "_cp + year_ + " года"_cp + "\rнажмите \"Продолжить\"."_cp +
        "\rДля отмены установки нажмите \"Отменить\".\r"_cp;
    if (om::MessageOKCancel("Внимание!"_cp, backup, "Продолжить"_cp, "Отменить"_cp) != ui::mrOk) return nullptr;
    if (!SoleInstance(refuse_)) return nullptr;
    return os::fileExists(source_ + "Main.OmB") ? fromPrevious() : withoutPrevious();
}

ui::WinControl* NewYearInstall::fromPrevious() {
    // The replacement is asked about only when the target folder would lose bases; a refusal
    // cancels before anything is copied.
    if (YearBasesWouldReplace(source_, target_, YearBases()) && !replaceAllowed(year_, previous_))
        return cancelled(lord_);
    if (install()) {
        om::LogWrite(0, "- Выполнена"_cp);
        // On success the new year becomes the working year. When the tables rolled, the older
        // package's fixed year follows it as well.
        workingYearTake();
        if (rolls_) {
            lord_.OldYearSet(year_);
            om::LogWrite(0, "Фиксированный год = "_cp + om::StrQuoted(year_));
        }
        om::MessageOK("Сообщение"_cp, "\rУстановка "_cp + year_ + " года выполнена!\r"_cp, "Продолжить"_cp);
        return lord_.EditYear;
    }
    // What was copied stays: a repeated installation copies it all again.
    return failed();
}

// Logs the failure and shows what RostumBackupTold builds from backupMade_ and backup_, so the
// message can point at the package's backup when one was made. The focus goes to Cancel.
ui::WinControl* NewYearInstall::failed() {
    om::LogWrite(0, "- НЕ выполнена"_cp);
    om::MessageCancel("Внимание!"_cp,
                      "\rУстановка нового "_cp + year_ + " года НЕ выполнена!\r"_cp +
                          "\rСообщите об этом обслуживающему персоналу."_cp +
                          "\rНЕ предпринимайте самостоятельных действий"_cp +
                          "\rво избежание потери или порчи данных!\r"_cp + RostumBackupTold(backupMade_, backup_),
                      "Завершить"_cp);
    return lord_.BitBtnCancel;
}

// The marker goes last, and only when every step before it succeeded.
bool NewYearInstall::install() {
    // Without a year folder nothing else runs. The status bar is cleared after the steps whether
    // they succeeded or not; the marker is written only when done is true, because the && stops
    // the chain before it.
    const std::string folder = yearFolderMake(year_);
    if (folder.empty()) return false;
    const bool done = stepsRun(folder);
    // The package's steps show what they do in the status bar, also the
    // archive search and a step that stops early.
    if (rolls_) lord_.StatusBarOm->setSimpleText("");
    return done && YearMarkerWrite(folder, "Установка выполнена"_cp);
}

bool NewYearInstall::stepsRun(const std::string& Folder) {
    // The archive check runs first, since it can show a box while other instances start. The
    // sole-instance check is therefore made after it, even when the check failed, and before any
    // copying. Then the && chain copies only after a good check and rolls the tables only after a
    // good copy.
    const bool archiveOk = !rolls_ || archiveChecked();
    if (!SoleInstance(refuse_)) return false;
    return archiveOk && YearCopy(source_, Folder) && (!rolls_ || oldPackageRoll());
}

// A year already in the package's archive is replaced only when the user
// says so.
bool NewYearInstall::archiveChecked() {
    // Fails when the package's steps are incomplete or the search reports an error. A year not
    // found passes, and a found year is left to the user; it is removed later by ArchiveYearDelete
    // in oldPackageRoll.
    const OldPackageSteps& steps = lord_.OldSteps;
    if (!steps.Complete()) return false;
    bool error = false;
    const bool found = steps.ArchiveYearFind(year_, error);
    if (error) return false;
    if (!found) return true;
    const std::string text = "\r"_cp + year_ + " год обнаружен в архиве!"_cp + "\rСообщите обслуживающему персоналу!\r"_cp +
                             "\rЕсли в архиве записан неверный "_cp + year_ + " год,"_cp +
                             "\rнажмите \"Продолжить\", чтобы удалить его"_cp + "\rи продолжить установку "_cp +
                             year_ + " года.\r"_cp + "\rДля отмены установки "_cp + year_ + " года"_cp +
                             "\rнажмите \"Отменить\".\r"_cp;
    return om::MessageOKCancel("Внимание!"_cp, text, "Продолжить"_cp, "Отменить"_cp) == ui::mrOk;
}

// The package's archive takes the year before, its working tables start the
// new year empty.
bool NewYearInstall::oldPackageRoll() {
    const OldPackageSteps& steps = lord_.OldSteps;
    // Nothing changes in the package without a backup. After that, the chain stops at the first
    // failing step and leaves the later ones undone. The order is: delete the new year from the
    // archive, append the year before, clear the working tables, write the year into the settings
    // file, and set the working year.
    backupMade_ = steps.Backup(backup_);
    if (!backupMade_) return false;
    return steps.ArchiveYearDelete(year_) && steps.ArchiveYearAppend(previous_) && steps.WorkingTablesClear() &&
           steps.RostumIniYearWrite(year_) && steps.WorkingYearSet(year_);
}

// Sets EditYear, writes the settings and logs the new working year.
void NewYearInstall::workingYearTake() {
    lord_.EditYear->setText(year_);
    lord_.SettingsWrite();
    om::LogWrite(0, "Рабочий год = "_cp + om::StrQuoted(year_));
}

// With no bases of the year before, the user may declare that the card index starts this year.
// Then only the marker is written, with no copy. The sole-instance check is made again after the
// box, and the null result sends the focus back.
ui::WinControl* NewYearInstall::withoutPrevious() {
    om::LogWrite(0, "- Нет "_cp + previous_ + " года"_cp);
    const std::string text = "\rНет "_cp + previous_ + " года!\r"_cp + "\rЕсли программа установлена в "_cp + year_ +
                             " году,"_cp + "\rнажмите \"С "_cp + year_ + " года\"."_cp +
                             "\rЕсли программа установлена раньше,"_cp + "\rнажмите \"Отменить\" и обратитесь"_cp +
                             "\rк обслуживающему персоналу.\r"_cp;
    if (om::MessageOKCancel("Внимание"_cp, text, "С "_cp + year_ + " года"_cp, "Отменить"_cp) != ui::mrOk)
        return cancelled(lord_);
    if (!SoleInstance(refuse_)) return nullptr;
    const std::string line = "Картотека начата в "_cp + year_ + " году"_cp;
    om::LogWrite(0, "- " + line);
    const std::string folder = yearFolderMake(year_);
    if (folder.empty() || !YearMarkerWrite(folder, line)) return failed();
    workingYearTake();
    if (rolls_) {
        lord_.OldYearSet(year_);
        om::LogWrite(0, "Фиксированный год: "_cp + year_);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The transition to 2008: the settings and the card index of 2007 come over;
// the working year stays.

constexpr std::string_view kYear2008 = "2008";

// Logs and reports a failed transition to 2008 and focuses Cancel.
ui::WinControl* year2008Failed(TFormLord& Lord) {
    om::LogWrite(0, "- НЕ выполнена"_cp);
    om::MessageCancel("Внимание!"_cp,
                      "\rУстановка нового 2008 года НЕ выполнена!\r\rСообщите об этом обслуживающему персоналу.\r"_cp,
                      "Завершить"_cp);
    return Lord.BitBtnCancel;
}

// Asks with the box; its first button marks the folder of 2008 (made when
// missing) with the line.
ui::WinControl* year2008MarkAsked(TFormLord& Lord, const std::string& Text, const std::string& Button,
                                  const std::string& Line) {
    // A cancel focuses Cancel. Otherwise the folder of 2008 is made when missing and marked with
    // Line; success returns null, and a missing folder or a failed marker reports the failure.
    if (om::MessageOKCancel("Внимание"_cp, Text, Button, "Отменить"_cp) != ui::mrOk) return cancelled(Lord);
    om::LogWrite(0, "- " + Line);
    const std::string folder = yearFolderMake(kYear2008);
    return !folder.empty() && YearMarkerWrite(folder, Line) ? nullptr : year2008Failed(Lord);
}

ui::WinControl* year2008Imported(TFormLord& Lord) {
    om::LogWrite(0, "- 2008 год уже существует"_cp);
    const std::string text =
        "\rКартотека 2008 года уже существует!\r\rЕсли 2008 год был импортирован из\rпрограммы \"Фаюлия\" таким же\r"
        "способом, как и 2007 год, и Вы уверены\rв правильности картотеки, нажмите \"Верно\".\r"
        "Если в чем-либо сомневаетесь,\rнажмите \"Отменить\" и обратитесь\rк обслуживающему персоналу.\r"_cp;
    return year2008MarkAsked(Lord, text, "Верно"_cp, "Картотека импортирована обычным способом"_cp);
}

// Only the records of these two bases of 2007 are copied, Init.OmB first and then Main.OmB. The
// marker goes last and only when both copies succeeded.
ui::WinControl* year2008Copied(TFormLord& Lord) {
    static constexpr std::array<std::string_view, 2> kBases = {"Init.OmB", "Main.OmB"};
    const std::string source = YearFolder(2007);
    if (YearBasesWouldReplace(source, YearFolder(2008), kBases) && !replaceAllowed(kYear2008, "2007"))
        return cancelled(Lord);
    const std::string folder = yearFolderMake(kYear2008);
    const bool ok = !folder.empty() && BaseCopyRecords(source, kBases[0], folder) &&
                    BaseCopyRecords(source, kBases[1], folder) && YearMarkerWrite(folder, "Установка выполнена"_cp);
    if (!ok) return year2008Failed(Lord);
    om::LogWrite(0, "- Выполнена"_cp);
    om::MessageOK("Сообщение"_cp, "\rУстановка 2008 года выполнена!\r"_cp, "Продолжить"_cp);
    return Lord.EditYear;
}

ui::WinControl* year2008Started(TFormLord& Lord) {
    om::LogWrite(0, "- Нет 2007 года"_cp);
    const std::string text =
        "\rНет 2007 года!\r\rЕсли программа установлена в 2008 году,\rнажмите \"С 2008 года\".\r"
        "Если программа установлена раньше,\rнажмите \"Отменить\" и обратитесь\rк обслуживающему персоналу.\r"_cp;
    return year2008MarkAsked(Lord, text, "С 2008 года"_cp, "Картотека начата в 2008 году"_cp);
}

// The cases are decided in order: already marked → nothing to do; no Main.OmB of 2007 → started in
// 2008; a Main.OmB of 2008 already present → imported; otherwise copy. No branch touches EditYear.
ui::WinControl* year2008(TFormLord& Lord) {
    if (YearMarked(2008)) {
        om::LogWrite(0, "- Повторное выполнение не требуется"_cp);
        om::MessageOK("Сообщение"_cp, "\rУстановка 2008 года уже выполнена!\rПовторное выполнение не требуется.\r"_cp,
                      "Продолжить"_cp);
        return Lord.EditYear;
    }
    if (!os::fileExists(YearFolder(2007) + "Main.OmB")) return year2008Started(Lord);
    if (os::fileExists(YearFolder(2008) + "Main.OmB")) return year2008Imported(Lord);
    return year2008Copied(Lord);
}

}  // namespace

// ---------------------------------------------------------------------------
// The handlers

void TFormLord::yearHandlersWire() {
    BitBtnYearChange->onClick = [this] { BitBtnYearChangeClick(); };
    BitBtnYear->onClick = [this] { BitBtnYearClick(); };
    MenuYear2008->onClick = [this] { MenuYear2008Click(); };
    MenuYearNNNN->onClick = [this] { MenuYearNNNNClick(); };
}

// ini_ must be set by settingsDefine before any operation calls this.
void TFormLord::SettingsWrite() { ini_->Write(); }

// Logs at level 1 around the change; the same Refusal serves ServiceRun and yearChange. The null
// result sends the focus back where it was.
void TFormLord::BitBtnYearChangeClick() {
    OperationRun([this]() -> ui::WinControl* {
        om::LogWrite(1, "Изменение рабочего года..."_cp);
        const Refusal refuse = refusalOf(*this, BitBtnYearChange->caption());
        ServiceRun(refuse, [&] { yearChange(*this, refuse); });
        om::LogWrite(1, "Изменение рабочего года завершено"_cp);
        return nullptr;
    });
}

void TFormLord::BitBtnYearClick() {
    // Both items start disabled, so a working year outside the range leaves both off; the year
    // item keeps its last caption then.
    MenuYear2008->setEnabled(false);
    MenuYearNNNN->setEnabled(false);
    const int year = WorkingYear();
    // The 2008 item is on only when the working year equals kYearMarkedFrom.
    MenuYear2008->setEnabled(year == kYearMarkedFrom);
    // For a working year in [kYearMarkedFrom, kYearLast) the item offers the next year and carries
    // it in its tag for MenuYearNNNNClick. Example: with 2016 in range, the caption names 2017,
    // the tag is 2017, and the item is enabled only when 2016 is marked.
    if (year >= kYearMarkedFrom && year < kYearLast) {
        const std::string caption = "Установка нового "_cp + om::IntToText(year + 1) + " года"_cp;
        MenuYearNNNN->setTag(year + 1);
        MenuYearNNNN->setCaption(caption);
        MenuYearNNNN->setHint(caption);
        MenuYearNNNN->setEnabled(YearMarked(year));
    }
    // Pops the menu up at the button's lower left corner, in screen coordinates.
    const ui::Point below = BitBtnYear->clientToScreen({0, BitBtnYear->height()});
    PopupMenuYear->popup(below.x, below.y);
}

void TFormLord::MenuYear2008Click() {
    OperationRun([this]() -> ui::WinControl* {
        ui::WinControl* focus = nullptr;
        // focus stays null, so the focus goes back, when ServiceRun does not run the body.
        ServiceRun(refusalOf(*this, MenuYear2008->caption()), [&] {
            om::LogWrite(0, "Установка нового 2008 года..."_cp);
            focus = year2008(*this);
            om::LogWrite(0, "Установка нового 2008 года завершена"_cp);
        });
        return focus;
    });
}

void TFormLord::MenuYearNNNNClick() {
    // The tag is read before the operation; the by-reference capture holds because OperationRun
    // runs the lambda before returning. Years in kYearFirst..kOldYearLast also roll the older
    // package's tables.
    const int year = static_cast<int>(MenuYearNNNN->tag());
    OperationRun([&] { return NewYearRun(om::IntToText(year), year >= kYearFirst && year <= kOldYearLast); });
}

// refuse lives through ServiceRun, which the installation holds by reference. The installation is
// built and run within one expression.
ui::WinControl* TFormLord::NewYearRun(const std::string& NewYear, bool OldPackage) {
    ui::WinControl* focus = nullptr;
    const Refusal refuse = refusalOf(*this, MenuYearNNNN->caption());
    ServiceRun(refuse, [&] {
        om::LogWrite(0, "Установка нового "_cp + NewYear + " года..."_cp);
        focus = NewYearInstall(*this, om::StrToIntLead(NewYear), OldPackage, refuse).run();
        om::LogWrite(0, "Установка нового "_cp + NewYear + " года завершена"_cp);
    });
    return focus;
}

}  // namespace tamo
