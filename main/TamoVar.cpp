#include "TamoVar.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "CommandLine.h"
#include "LockFile.h"
#include "files/OmDir.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "os/wildcard.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/application.h"

namespace tamo {

using om::operator""_cp;
using om::operator""_cpv;

TStart& Start() {
    static TStart start;
    return start;
}

TLayout& Layout() {
    static TLayout layout;
    return layout;
}

// ---------------------------------------------------------------------------
// Command line and folders

namespace {

// Base changed by Name as a change of folder would: a relative name lands
// below (or, with "..", above) the base, a full path replaces it.
std::string joined(const std::string& base, std::string_view name) {
    std::filesystem::path path{std::string(name)};
    if (path.is_relative()) path = std::filesystem::path(base) / path;
    return om::PathAddBackslash(path.lexically_normal().string());
}

// The layout's folders in the order they are made. After the first folder
// that cannot be made, the rest are only named.
class FolderSteps {
public:
    explicit FolderSteps(TLayout& layout) : layout_(layout) {}

    bool ok() const { return ok_; }

    // Folder = Folder changed by Name, made when missing.
    void ensure(std::string& Folder, std::string_view Name) {
        std::string made = Folder;
        if (ok_ && om::FolderEnsure(made, Name, true, true)) {
            Folder = made;
            return;
        }
        Folder = joined(Folder, Name);
        if (ok_) layout_.FolderFailed = Folder;
        ok_ = false;
    }

    void derive(std::string& Folder, const std::string& Parent, std::string_view Name) {
        Folder = Parent;
        ensure(Folder, Name);
    }

    // An option's value applied to its default base; the special form's
    // letter may pick another base from Bases.
    void option(std::string& Folder, const std::optional<std::string>& Value,
                std::initializer_list<std::pair<char, const std::string*>> Bases) {
        if (!Value) return;
        std::string name = *Value;
        if (auto special = SpecialValueOf(*Value)) {
            for (const auto& [letter, base] : Bases)
                if (letter == special->Letter) Folder = *base;
            name = special->Rest;
        }
        ensure(Folder, name);
    }

private:
    TLayout& layout_;
    bool ok_ = true;
};

constexpr std::string_view kNoOption = "   Нет параметра:"_cpv;
constexpr std::string_view kPlain = "   Обычный параметр (\"<>\"):"_cpv;
constexpr std::string_view kSpecial = "   Параметр специального режима (\"*<Символ>\\<>\"):"_cpv;
constexpr std::string_view kStarStar = "     \"**\\<>\" - принимается \"<Рабочая папка>\""_cpv;
constexpr std::string_view kThen = "     затем (для всех вариантов) корректируется на \"<>\""_cpv;
constexpr std::string_view kOmBase = "     принимается \"<Папка OmBase>\""_cpv;
constexpr std::string_view kOmBaseChanged = "     принимается \"<Папка OmBase>\" и корректируется на \"<>\""_cpv;
constexpr std::string_view kStarK = "     \"*K\\<>\" - принимается \"<Папка OmBase>\""_cpv;
constexpr std::string_view kOtherOmBase = "     иные варианты - принимается \"<Папка OmBase>\""_cpv;
constexpr std::string_view kStarB = "     \"*B\\<>\" - принимается \"<Папка Баз Данных>\""_cpv;

constexpr std::string_view kHelp[] = {
    "ДОПУСТИМЫЕ ПАРАМЕТРЫ:"_cpv,
    "",
    "\"/?\" - данная подсказка"_cpv,
    "",
    "\"/K:<Имя папки OmBase>\""_cpv,
    "   В этой папке расположены все программы, обновляемые"_cpv,
    "     с использованием программы \"Доставщик\""_cpv,
    kNoOption,
    "     принимается \"<Папка приложения>\"+\"..\\\""_cpv,
    kPlain,
    "     принимается \"<Папка приложения>\"+\"..\\\" и корректируется на \"<>\""_cpv,
    kSpecial,
    kStarStar,
    "     иные варианты - принимается \"<Папка приложения>\"+\"..\\\""_cpv,
    kThen,
    "",
    "\"/В:<Имя папки Баз Данных>\""_cpv,
    "   В этой папке расположены данные всех программ OmBase."_cpv,
    kNoOption,
    kOmBase,
    kPlain,
    kOmBaseChanged,
    kSpecial,
    kStarStar,
    kStarK,
    kOtherOmBase,
    kThen,
    "",
    "\"/S:<Имя Служебной папки>\""_cpv,
    "   В Служебной папке располагаются папки служебных справочников"_cpv,
    "     (System), справочник адресов России (System\\ARus),"_cpv,
    "     папка стартовой БД (Tamo\\1st)"_cpv,
    kNoOption,
    kOmBase,
    kPlain,
    kOmBaseChanged,
    kSpecial,
    kStarStar,
    kStarK,
    kStarB,
    "     \"*S\\<>\" - принимается \"<Папка OmBase>\""_cpv,
    kOtherOmBase,
    kThen,
    "",
    "\"/E:<Имя папки Расширения>\""_cpv,
    "   Папка Расширения - локальная папка на компьютере, в которой"_cpv,
    "     располагаются папки программ OmBase для хранения"_cpv,
    "     локальной информации (протоколов, документов для печати)"_cpv,
    kNoOption,
    "     принимается \"<Папка Баз Данных>\""_cpv,
    kPlain,
    "     принимается \"<Папка Баз Данных>\" и корректируется на \"<>\""_cpv,
    kSpecial,
    kStarStar,
    kStarK,
    kStarB,
    "     \"*S\\<>\" - принимается \"<Папка Служебная>\""_cpv,
    "     \"*E\\<>\" - принимается \"<Папка Баз Данных>\""_cpv,
    "     иные варианты - принимается \"<Папка Баз Данных>\""_cpv,
    kThen,
    "",
    "\"/2L:<Уровень протоколирования>\""_cpv,
    "",
    "ПРОЧИЕ ПАРАМЕТРЫ, ОПРЕДЕЛЯЕМЫЕ АВТОМАТИЧЕСКИ:"_cpv,
    "",
    "\"<Имя папки Программы>\""_cpv,
    "   В этой папке расположены ядро и модули данной программы."_cpv,
    "   Принимается \"<Папка OmBase>\"+\"Tamo\\\""_cpv,
    "",
    "\"<Имя папки Data>\""_cpv,
    "   Папка Data содержит рабочую информацию программы."_cpv,
    "   Принимается \"<Папка Баз Даных>\"+\"Tamo\\Data\\\""_cpv,
    "",
    "\"<Имя локальной папки>\""_cpv,
    "   В локальной папке располагаются папки протоколов (Log)"_cpv,
    "     и документов для печати (Rtf)"_cpv,
    "   Принимается \"<Папка Расширения>\"+\"Tamo\\\""_cpv,
    "",
    "\"<Имя папки настроек Базы Данных>\";"_cpv,
    "   Принимается \"<Папка Data>\""_cpv,
    "",
    "\"<Имя папки настроек машины>\""_cpv,
    "   Принимается \"<Папка Локальная>\"+\"Data\\\""_cpv,
};

}  // namespace

bool HV_ParamsDefine() {
    TLayout& L = Layout();
    L = {};
    const TCommandLine line = CommandLineParse(Start().Args);
    if (line.Help) {
        HV_ParamsHelp();
        return false;
    }
    FolderSteps steps(L);
    L.PathDefault = om::PathAddBackslash(Start().CurrentFolder);
    L.PathOmBase = joined(om::PathAddBackslash(Start().ProgramFolder), "..");
    steps.option(L.PathOmBase, line.K, {{'*', &L.PathDefault}});
    L.PathBD = L.PathOmBase;
    steps.option(L.PathBD, line.B, {{'*', &L.PathDefault}, {'K', &L.PathOmBase}});
    L.PathSys = L.PathOmBase;
    steps.option(L.PathSys, line.S, {{'*', &L.PathDefault}, {'B', &L.PathBD}});
    L.PathExp = L.PathBD;
    steps.option(L.PathExp, line.E, {{'*', &L.PathDefault}, {'K', &L.PathOmBase}, {'S', &L.PathSys}});

    steps.derive(L.PathApp, L.PathOmBase, "Tamo");
    steps.derive(L.PathData, L.PathBD, "Tamo/Data");
    steps.derive(L.PathLocal, L.PathExp, "Tamo");
    L.PathIniD = L.PathData;
    steps.derive(L.PathIniM, L.PathLocal, "Data");
    steps.derive(L.PathDll, L.PathApp, "Dll");
    steps.derive(L.PathSystem, L.PathSys, "System");
    steps.derive(L.PathARus, L.PathSystem, "ARus");
    steps.derive(L.PathCorix, L.PathOmBase, "Corix");
    steps.derive(L.Path1st, L.PathSys, "Tamo/1st");
    steps.derive(L.LogPath, L.PathLocal, "Log");
    steps.derive(L.PrnPath, L.PathLocal, "Rtf");
    L.FileIniM = L.PathIniM + "Init.OmB";
    L.FileIniD = L.PathIniD + "Init.OmB";
    L.LogLevel = line.LogLevel ? om::StrToIntLead(*line.LogLevel) : 0;
    return steps.ok();
}

void HV_ParamsHelp() {
    om::InfoShow("Сообщение"_cp, "Закрыть"_cp, std::vector<std::string>(std::begin(kHelp), std::end(kHelp)));
}

// ---------------------------------------------------------------------------
// Lock and wait files

namespace {

constexpr std::string_view kLockPattern = "~*._X_";
constexpr std::string_view kWaitName = "~Wait~._Go";
// Taking the lock starts over when its file cannot be made; a folder that
// refuses every attempt must not hold the start-up for ever.
constexpr int kLockAttempts = 20;

struct Nested {
    TLockFile file;
    int count = 0;
};

struct LockState : Nested {
    std::string number;
};

LockState& lock() {
    static LockState state;
    return state;
}

Nested& wait() {
    static Nested state;
    return state;
}

// The number in a lock file's name: what follows the first "~" of the part
// before the last ".", read as a leading integer.
int lockNumberOf(std::string_view name) {
    return om::StrToIntLead(om::StrAfterChar(om::StrBeforeLastChar(name, '.'), '~'));
}

std::vector<std::string> lockFiles() {
    std::vector<std::string> names;
    for (const os::FolderEntry& e : os::listFolder(Layout().PathData))
        if (!e.isFolder && os::wildcardMatch(kLockPattern, e.name)) names.push_back(e.name);
    return names;
}

// Deletes the stale lock files and answers the highest number among the
// held ones, -1 when none is held.
int heldLockMax() {
    int highest = -1;
    for (const std::string& name : lockFiles()) {
        const std::string full = Layout().PathData + name;
        if (os::deleteFile(full))
            om::LogWrite(0, "Удален файл блокировки "_cp + om::StrQuoted(full));
        else if (os::fileExists(full))
            highest = std::max(highest, lockNumberOf(name));
        ui::application().processMessages();
    }
    return highest;
}

// Counts one free of a nested take; the last one releases the file, logging
// a failure always and the success when asked. True for the last one.
bool nestedFree(Nested& N, bool Log, const std::string& failed, const std::string& freed) {
    if (N.count <= 0 || --N.count != 0) return false;
    if (!N.file.Held()) return true;
    const std::string name = N.file.Name();
    if (!N.file.Release())
        om::LogWrite(0, failed + om::StrQuoted(name));
    else if (Log)
        om::LogWrite(0, freed);
    return true;
}

void countLog(std::string_view what, int count) {
    if (om::LogLevelOn(10)) om::LogWrite(10, std::string(what) + "=" + om::IntToText(count));
}

}  // namespace

void HV_YMDBlockSet(bool Log) {
    LockState& L = lock();
    if (++L.count != 1) return;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const std::string n = om::IntToText(heldLockMax() + 1);
        const std::string name = Layout().PathData + "~" + n + "._X_";
        // Exclusive creation: of two instances that chose n together, one
        // gets it and the other scans again.
        if (os::fileExists(name) || !L.file.Take(name)) continue;
        L.number = n;
        if (Log) om::LogWrite(0, "Блокировка ["_cp + n + "] установлена"_cp);
        return;
    }
}

void HV_YMDBlockFree(bool Log) {
    LockState& L = lock();
    const std::string lockName = "Блокировка ["_cp + L.number + "] ";
    if (nestedFree(L, Log, "ОШИБКА! "_cp + lockName + "НЕ снята! "_cp, lockName + "снята"_cp)) L.number.clear();
}

const std::string& HV_YMDBlockNum() { return lock().number; }

// A lock counts only while its holder has it open: the file of an instance
// that crashed is not a running instance, though it stays until the next
// start deletes it.
int HV_YMDBlockCount() {
    int count = 0;
    for (const std::string& name : lockFiles()) {
        const std::string full = Layout().PathData + name;
        os::File probe;
        if (!probe.open(full, os::Access::ReadWrite) && os::fileExists(full)) ++count;
    }
    countLog("HV_YMDBlockCount", count);
    return count;
}

std::string HV_YMDBlockText(int N) {
    const std::string count = N > 0 ? om::IntToText(N) : "нескольких"_cp;
    const std::string ending = N % 10 == 1 && N % 100 != 11 ? "а"_cp : "ов"_cp;
    return "Одновременная работа "_cp + count + " экземпляр"_cp + ending + " программы!"_cp;
}

void HV_YMDWaitSet(bool Log) {
    Nested& W = wait();
    if (++W.count != 1) return;
    const std::string name = Layout().PathData + std::string(kWaitName);
    if (os::fileExists(name)) {
        if (!os::deleteFile(name)) return;  // another instance holds it
        om::LogWrite(0, "Удален файл требования ожидания "_cp + om::StrQuoted(name));
    }
    if (W.file.Take(name) && Log) om::LogWrite(0, "Требование ожидания установлено"_cp);
}

void HV_YMDWaitFree(bool Log) {
    nestedFree(wait(), Log, "ОШИБКА! Требование ожидания НЕ снято! "_cp, "Требование ожидания снято"_cp);
}

bool HV_YMDWaitHeld() { return wait().file.Held(); }

int HV_YMDWaitCount() {
    const int count = os::fileExists(Layout().PathData + std::string(kWaitName)) ? 1 : 0;
    countLog("HV_YMDWaitCount", count);
    return count;
}

}  // namespace tamo
