/*
 * Runs the archive-year command of the main window. Run refuses unless this is the only running
 * instance and then runs procedure under ServiceRun. Procedure asks the user to confirm the backup
 * warning, checks that the older package is in use, reads the archived years and lets the user
 * pick one. It repeats the single-instance check after each wait for the user. For the chosen
 * year, install checks that the year is installable, and tablesRoll makes its folder, puts a
 * backup aside and runs four Rostum steps. The main window's year and settings change only on
 * success. Each path returns the control that should get the focus next.
 */
#include "YearArc.h"

#include "ImpY.h"
#include "Lord.h"
#include "Rostum.h"
#include "TamoVar.h"
#include "Years.h"
#include "files/OmDir.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

namespace {

std::string commandName() { return "Установка архивного года"_cp; }

void cancelledLog() { om::LogWrite(0, " Установка отменена пользователем"_cp); }

void messageShow(const std::string& Text) { om::MessageCancel("Сообщение"_cp, Text, "Отменить"_cp); }

// Joins the years with commas, so {"2010", "2011"} gives "2010, 2011" and an empty list gives "".
std::string yearsJoined(const std::vector<std::string>& years) {
    std::string joined;
    for (const std::string& year : years) joined += (joined.empty() ? "" : ", ") + year;
    return joined;
}

// A year from 2008 on came about by a new-year installation only when its
// folder holds the marker.
bool installable(int year) {
    // Years from kYearFirst up to kYearMarkedFrom - 1 always qualify. Years from kYearMarkedFrom
    // to kOldYearLast qualify only if marked. Any other number, kOldYearLast + 1 and above among
    // them, is refused.
    return (year >= kYearFirst && year < kYearMarkedFrom) ||
           (year >= kYearMarkedFrom && year <= kOldYearLast && YearMarked(year));
}

}  // namespace

void TFormLord::yearArcWire() {
    BitBtnYearArc->onClick = [this] { BitBtnYearArcClick(); };
    // The steps of the older package report progress through the main window's status bar.
    OldSteps = RostumSteps([this](const std::string& text) { StatusBarOm->setSimpleText(text); });
}

void TFormLord::BitBtnYearArcClick() {
    // OperationRun gets the control that Run returns, which is null when there is nothing to
    // focus.
    OperationRun([this] { return TYearArc(*this).Run(); });
}

TYearArc::TYearArc(TFormLord& Lord)
    : lord_(Lord),
      refuse_([this](const std::string& reason, const std::string& text) {
          // Every refusal is reported under this command's name.
          lord_.CommandRefuse(commandName(), reason, text);
      }) {}

ui::WinControl* TYearArc::Run() {
    // The first check comes before anything is logged, so a refused command leaves no start line
    // in the log.
    if (!SoleInstance(refuse_)) return nullptr;
    om::LogWrite(0, "Установка архивного года..."_cp);
    ui::WinControl* focus = nullptr;
    // The focus control is passed out through the captured reference, because ServiceRun takes a
    // callable that returns nothing.
    ServiceRun(refuse_, [&] { focus = procedure(); });
    om::LogWrite(0, "Установка архивного года завершена"_cp);
    return focus;
}

ui::WinControl* TYearArc::procedure() {
    const std::string warning =
        "\rПеред выполнением установки архивного года\rнастоятельно рекомендуется создать резервную"
        "\rкопию баз данных, относящихся к пакету программ \"Окладия\".\rОбратитесь к обслуживающему персоналу"
        "\rза консультацией по данному вопросу!\r\rДля продолжения установки архивного года"
        "\rнажмите \"Продолжить\".\rДля отмены установки нажмите \"Отменить\".\r"_cp;
    // Any answer other than OK counts as a cancel, closing the box included.
    if (om::MessageOKCancel("Внимание!"_cp, warning, "Продолжить"_cp, "Отменить"_cp) != ui::mrOk) {
        cancelledLog();
        return nullptr;
    }
    // Checked again because other instances may have started while the warning box waited for the
    // user.
    if (!SoleInstance(refuse_)) return nullptr;
    if (!RostumIniExists()) {
        om::LogWrite(0, " Старые программы НЕ используются => архивов нет"_cp);
        messageShow(
            "\rРабота с архивными годами требуется только\rпри использовании старых программ пакета \"Окладия\".\r"_cp);
        return nullptr;
    }
    std::vector<std::string> years;
    // A failed read ends the command with no further box here.
    if (!yearsRead(years)) return nullptr;
    if (years.empty()) {
        om::LogWrite(0, " Архив пуст"_cp);
        messageShow("\rАрхив пуст!\r"_cp);
        return nullptr;
    }
    om::LogWrite(0, " В архиве обнаружены годы: "_cp + yearsJoined(years));
    TFormImpY picker;
    picker.YearsSet(years);
    // A cancelled picker and an empty choice both lead to the cancel path below.
    const std::string year = picker.Execute() ? picker.YearChosen() : std::string();
    if (year.empty()) {
        cancelledLog();
        return nullptr;
    }
    // The last check before tables are changed, after the picker has waited for the user.
    if (!SoleInstance(refuse_)) return nullptr;
    return install(year);
}

// A missing archive shows its box and holds no year; false when the archive
// cannot be read.
bool TYearArc::yearsRead(std::vector<std::string>& Years) {
    const TableRead read = TRostum().ArchiveYearsRead(Years);
    if (read == TableRead::Missing) {
        om::LogWrite(0, " ОШИБКА: Нет архива \"Rostum.dba\""_cp);
        messageShow("\rНет архивного файла \"Rostum.dba\"!\r\rСообщите обслуживающему персоналу.\r"_cp);
    }
    return read != TableRead::Failed;
}

ui::WinControl* TYearArc::install(const std::string& Year) {
    om::LogWrite(0, " Установка архивного "_cp + Year + " года..."_cp);
    ui::WinControl* focus = nullptr;
    // The year is taken as the number StrToIntLead reads from the start of the text, for example
    // 2010 from "2010".
    if (!installable(om::StrToIntLead(Year))) {
        om::LogWrite(0, "  Для "_cp + Year + " года не выполнялась \"Установка нового года\""_cp);
        messageShow("\r" + Year + " год не может быть выбран из архива,"_cp +
                    "\rтак как он не был корректно установлен.\r"_cp +
                    "\rВоспользуйтесь кнопкой \"Установка нового ... года\""_cp +
                    "\rили обратитесь к обслуживающему персоналу"_cp + "\rза консультацией по данному вопросу.\r"_cp);
    } else if (tablesRoll(Year)) {
        const std::string text = "Установка архивного "_cp + Year + " года выполнена"_cp;
        om::LogWrite(0, " " + text);
        lord_.EditYear->setText(Year);
        // The year is set on the main window first, and the settings are written after it, so that
        // they hold the new year.
        lord_.OldYearSet(Year);
        lord_.SettingsWrite();
        om::LogWrite(0, " Фиксированный год: "_cp + Year);
        om::MessageOK("Сообщение"_cp, "\r" + text + "!\r", "Продолжить"_cp);
        // After success the focus goes to the year edit. After a failure it goes to the Cancel
        // button.
        focus = lord_.EditYear;
    } else {
        const std::string text = "Установка архивного "_cp + Year + " года НЕ выполнена"_cp;
        om::LogWrite(0, " " + text);
        om::MessageCancel("Внимание!"_cp,
                          "\r" + text + "!\r" + "\rСообщите об этом обслуживающему персоналу."_cp +
                              "\rНЕ предпринимайте самостоятельных действий"_cp +
                              "\rво избежание потери или порчи данных!\r"_cp + RostumBackupTold(backupMade_, backup_),
                          "Завершить"_cp);
        focus = lord_.BitBtnCancel;
    }
    om::LogWrite(0, " Установка архивного "_cp + Year + " года завершена"_cp);
    return focus;
}

// The working year goes into the archive and the chosen year comes out; the
// tables are copied aside first, so that a failure halfway can be undone by
// hand.
bool TYearArc::tablesRoll(const std::string& Year) {
    std::string folder = Layout().PathData;
    // The chosen year's folder is made in PathData if it is missing, named by the number read from
    // the year text.
    if (!om::FolderEnsure(folder, om::IntToText(om::StrToIntLead(Year)), true, true)) return false;
    // The backup is made before any table is touched, and a failed backup stops the command before
    // any change.
    backupMade_ = RostumBackup(backup_);
    if (!backupMade_) return false;
    TRostum rostum([this](const std::string& text) { statusShow(text); });
    // The working year that goes into the archive is the one shown in the main window's edit,
    // trimmed.
    const std::string working = om::StrTrim(lord_.EditYear->text());
    // The four steps short-circuit. A failure leaves the earlier steps done and skips the rest,
    // and the backup lets them be undone by hand.
    const bool ok = rostum.ArchiveYearAppend(working) && rostum.ArchiveYearSelect(Year) &&
                    rostum.RostumIniYearWrite(Year) && rostum.WorkingYearSet(Year);
    // The status text is cleared whether or not the steps succeeded.
    statusShow({});
    return ok;
}

void TYearArc::statusShow(const std::string& Text) { lord_.StatusBarOm->setSimpleText(Text); }

}  // namespace tamo
