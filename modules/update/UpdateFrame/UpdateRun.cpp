/*
 * Runs one update: for each package set it fetches the list archive "Pelmora" + set + ".rar" from
 * the source's base address, unpacks it into In and reads its Pelmora.lst, gathering each distinct
 * line into Run.AllLines. Once any list was read, the obsolete packages named by those lines are
 * marked and destroyed. Each remaining listed package that is neither obsolete nor prepared
 * earlier gets its description archive fetched, unpacked into Download/<pkg>/ and stamped with its
 * own list line. The source's wizard, SourcePrepare and the install module follow, each only while
 * Run.Success holds. The TRunContext carries the folders, the wait window, the messages and that
 * flag through every step.
 */
#include "UpdateRun.h"

#include <algorithm>

#include "SourcePrepare.h"
#include "TDllDero08a.h"
#include "UpdateFiles.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "plugin/ExportGuard.h"
#include "prompt/OmMsg.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "update/Markers.h"
#include "update/Obsolete.h"
#include "update/OmUnRar.h"
#include "update/TextFile.h"

namespace upd {

using om::operator""_cp;

namespace {

// The list file's name both in In and in each Download/<pkg>/. listRead deletes the In copy after
// reading it, so a later set that brings no list fails its search instead of reading the previous
// one again.
constexpr const char* kList = "Pelmora.lst";

// Only a failed delete is logged, with Prefix before the quoted name; a successful delete writes
// nothing.
void deleteLogged(const std::string& file, std::string_view prefix) {
    if (!os::deleteFile(file)) om::LogWrite(0, std::string(prefix) + om::StrQuoted(file) + " НЕ удален"_cp);
}

// Extracts In + Archive into In itself. A non-zero RarExtract code becomes a failure message
// carrying that code's text and false. On success the archive is deleted.
bool listUnpack(TRunContext& Run, const std::string& Archive) {
    const std::string& in = Run.Folders.In;
    Run.Wait.TextSet(om::StrQuoted(Archive) + " Распаковка..."_cp);
    const int code = RarExtract(in + Archive, in, nullptr, nullptr, nullptr);
    if (code != 0) {
        Run.Messages.Message(true, "Распаковка "_cp + om::StrQuoted(in + Archive) + ": " + RarProcessErrorText(code));
        return false;
    }
    om::LogWrite(0, "Распаковка "_cp + om::StrQuoted(in + Archive) + " выполнена"_cp);
    deleteLogged(in + Archive, "");
    return true;
}

// Keeps the first copy of each line. A repeat is logged at level 1 as a duplicate and not stored.
// Example: A, B, A leaves AllLines as A, B and logs the third line as a duplicate. The check is
// linear, so n lines cost about n²/2 comparisons.
void linesAdd(TRunContext& Run, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const bool repeated = std::ranges::find(Run.AllLines, line) != Run.AllLines.end();
        om::LogWrite(1, (repeated ? " ДУБЛЬ: "_cp : std::string(" + ")) + om::StrQuoted(line));
        if (!repeated) Run.AllLines.push_back(line);
        om::LetMessagesRun();
    }
}

// A missing list gives a failure message and false. The reading outcome is reported by one message
// either way, flagged as a failure only when reading failed.
bool listRead(TRunContext& Run) {
    const std::string file = Run.Folders.In + kList;
    Run.Wait.TextSet(om::StrQuoted(kList) + " Поиск..."_cp);
    if (!os::fileExists(file)) {
        Run.Messages.Message(true, "Поиск "_cp + om::StrQuoted(file) + " НЕ выполнен"_cp);
        return false;
    }
    Run.Wait.TextSet(om::StrQuoted(kList) + " Чтение..."_cp);
    std::vector<std::string> lines;
    const bool read = TextFileLines(file, lines);
    // Only a list that was read adds its lines and is deleted; an unreadable one stays in In.
    if (read) linesAdd(Run, lines);
    Run.Messages.Message(!read, "Чтение "_cp + om::StrQuoted(file) + DoneNeut(read));
    if (read) deleteLogged(file, "");
    return read;
}

// Works on the packages that ListDeletesParse finds in every collected line. Destroy's result is
// ignored, so a failed destroy still logs the package as processed.
void obsoleteProcess(TRunContext& Run) {
    const UpdateFolders& f = Run.Folders;
    for (const std::string& pkg : ListDeletesParse(Run.AllLines)) {
        const std::string name = om::StrQuoted(pkg);
        // A marker in both Download and Data is needed to skip the package. A marker in only one
        // of them lets the package be marked and destroyed again.
        if (os::fileExists(f.Download + pkg + std::string(kMarkerObsolete)) &&
            os::fileExists(f.Data + pkg + std::string(kMarkerObsolete))) {
            om::LogWrite(1, "Устаревшее "_cp + name + " обработано ранее"_cp);
            continue;
        }
        om::LogWrite(0, "Устаревшее "_cp + name + "...");
        ObsoleteMark(f, pkg, kTextObsolete, MarkMode::WhenMissing);
        static_cast<void>(ObsoleteDestroy(f, pkg));
        om::LogWrite(0, "Устаревшее "_cp + name + " обработано"_cp);
    }
}

// Step 1 of a description: a package made obsolete earlier. True when it was.
bool obsoleteAgain(TRunContext& Run, const std::string& pkg) {
    const UpdateFolders& f = Run.Folders;
    const bool inDownload = os::fileExists(f.Download + pkg + std::string(kMarkerObsolete));
    const bool inData = os::fileExists(f.Data + pkg + std::string(kMarkerObsolete));
    // No marker in either folder: the package is not obsolete and its description goes on to the
    // next checks.
    if (!inDownload && !inData) return false;
    const std::string head = "УСТАРЕВШЕЕ "_cp + om::StrQuoted(pkg);
    // Both markers mean the listed package is refused outright. One marker means the marking and
    // destroy are repeated. Both cases return true, so no description is prepared for the package.
    if (inDownload && inData) {
        om::LogWrite(0, head + " ОТКЛОНЕНО"_cp);
        return true;
    }
    om::LogWrite(0, head + " (повторно)..."_cp);
    ObsoleteMark(f, pkg, kTextObsolete, MarkMode::WhenMissing);
    static_cast<void>(ObsoleteDestroy(f, pkg));
    om::LogWrite(0, head + " (повторно) обработано"_cp);
    return true;
}

// A file whose size cannot be read counts as 0, the same as an empty one.
bool sizeAbove0(const std::string& file) { return FileSizeOf(file).value_or(0) > 0; }

// Steps 2 and 3: prepared earlier, in Source or in Download.
bool preparedEarlier(const TRunContext& Run, const std::string& pkg) {
    const UpdateFolders& f = Run.Folders;
    // A non-empty Source/<pkg>/<pkg>.1st means the package already reached Source. It is checked
    // before the own list in Download.
    if (sizeAbove0(f.Source + pkg + "/" + pkg + ".1st")) {
        om::LogWrite(1, "Формирование "_cp + om::StrQuoted(f.Source + pkg + "/") + " выполнено ранее"_cp);
        return true;
    }
    if (sizeAbove0(f.Download + pkg + "/" + kList)) {
        om::LogWrite(1, "Подготовка "_cp + om::StrQuoted(f.Download + pkg + "/") + " выполнена ранее"_cp);
        return true;
    }
    return false;
}

// When the archive already in In has the listed Size2In size, the fetch is skipped and counted as
// a success. A failed fetch lowers Run.Success, but the calling loop goes on with the other
// packages.
bool descriptionLoad(TRunContext& Run, TRunSource& Source, const ListLine& line, const std::string& archive) {
    const std::string from = Source.DescriptionSourceOf(Run, line);
    if (SizeMatches(line.Size2In, FileSizeOf(archive))) {
        om::LogWrite(1, " Загрузка "_cp + om::StrQuoted(from) + " выполнена ранее"_cp);
        return true;
    }
    const bool loaded = Source.DescriptionFetch(Run, line, archive);
    Run.Success = Run.Success && loaded;
    return loaded;
}

bool descriptionUnpack(TRunContext& Run, const std::string& pkg, const std::string& archive) {
    const std::string target = Run.Folders.Download + pkg + "/";
    Run.Wait.TextSet(om::StrQuoted(pkg + "_Inf.rar") + " Распаковка..."_cp);
    // A folder that cannot be created becomes code -1, so it takes the same message path as an
    // unpack error.
    const int code = FolderForce(target) ? RarExtract(archive, target, nullptr, nullptr, nullptr) : -1;
    if (code != 0) {
        Run.Messages.Indented(true, "Распаковка "_cp + om::StrQuoted(archive) + ": " + RarProcessErrorText(code));
        Run.Success = false;
        return false;
    }
    om::LogWrite(0, " Распаковка "_cp + om::StrQuoted(archive) + " выполнена"_cp);
    return true;
}

// The steps run load, then unpack, then the own list; short-circuiting keeps a later step from
// running after an earlier one fails. The archive is deleted only once the own list is written.
// After a failed write it therefore stays in In, and a later run with a matching size reuses it
// without fetching.
void descriptionPrepare(TRunContext& Run, TRunSource& Source, const ListLine& line) {
    const std::string& pkg = line.Name;
    const std::string folder = om::StrQuoted(Run.Folders.Download + pkg + "/");
    om::LogWrite(0, "Подготовка "_cp + folder + "...");
    Run.Wait.TextSet(om::StrQuoted(pkg + "_Inf.rar") + " Загрузка..."_cp);
    const std::string archive = Run.Folders.In + pkg + "_Inf.rar";
    bool written = false;
    if (descriptionLoad(Run, Source, line, archive) && descriptionUnpack(Run, pkg, archive)) {
        const std::string own = Run.Folders.Download + pkg + "/" + kList;
        written = FileWriteNew(own, OwnListLine(line));
        Run.Success = Run.Success && written;
        Run.Messages.Indented(!written, "Создание "_cp + om::StrQuoted(own) + DoneNeut(written));
        if (written) deleteLogged(archive, " ");
    }
    // This message is flagged as a failure whenever the own list was not written, including when
    // loading or unpacking failed first.
    Run.Messages.Message(!written, "Подготовка "_cp + folder + DoneFem(written));
}

void descriptionsPrepare(TRunContext& Run, TRunSource& Source) {
    for (const ListLine& line : ListLinesParse(Run.AllLines)) {
        // The order matters. obsoleteAgain may act on the package, preparedEarlier only logs, and
        // PackagePlaceCheck, which can fail the run, is reached only by packages that still need
        // preparing.
        if (!obsoleteAgain(Run, line.Name) && !preparedEarlier(Run, line.Name) &&
            Source.PackagePlaceCheck(Run, line))
            descriptionPrepare(Run, Source, line);
        om::LetMessagesRun();
    }
}

// Step 3 of the run; false when a device error abandoned it.
bool listsRead(TRunContext& Run, TRunSource& Source, const std::vector<std::string>& Sets, bool& anyRead) {
    // An empty trimmed base fetches nothing and returns true with anyRead still false, so
    // UpdateRun ends unsuccessful.
    const std::string base = om::StrTrim(Source.BaseOf(Run.Item));
    if (base.empty()) return true;
    for (const std::string& set : Sets) {
        const std::string archive = "Pelmora"_cp + om::StrTrim(set) + ".rar";
        const ListFetchResult fetched = Source.ListFetch(Run, base, archive);
        // Abandoned stops the whole run at once; Missing only moves on to the next set.
        if (fetched == ListFetchResult::Abandoned) return false;
        // One set that is fetched, unpacked and read is enough to mark the run as having read a
        // list.
        if (fetched == ListFetchResult::Loaded && listUnpack(Run, archive) && listRead(Run)) anyRead = true;
    }
    return true;
}

}  // namespace

// A set file that cannot be read yields no sets, and the run then reads no list. Example: lines "
// A ", "", "B" give {"A", "B"}.
std::vector<std::string> PackageSets(const std::string& App) {
    std::vector<std::string> lines;
    if (!TextFileLines(App + "Pelmora.set", lines)) return {};
    std::vector<std::string> sets;
    for (const std::string& line : lines)
        if (std::string set = om::StrTrim(line); !set.empty()) sets.push_back(set);
    return sets;
}

std::vector<std::string> SelfPackageSets() { return {"Self"}; }

bool UpdateRun(const TUpdateItem& Item, const std::vector<std::string>& Sets, TRunSource& Source) {
    auto wait = UpdateWaitCreate();
    // Success starts false and becomes true only if some list is read.
    TRunContext run{Item, {Item.In, Item.Download, Item.Source, Item.Data}, *wait, {}, {}, false};
    wait->show();
    bool anyRead = false;
    // After a device abandon, no message list is shown and the install module is not started.
    if (!listsRead(run, Source, Sets, anyRead)) return false;
    run.Success = anyRead;
    if (run.Success) {
        run.Messages.DropSearchFailures();
        obsoleteProcess(run);
        descriptionsPrepare(run, Source);
    }
    // The wait window is hidden while the source's wizard runs, then shown again for
    // SourcePrepare.
    wait->hide();
    if (run.Success) Source.PackagesChoose(run);
    wait->show();
    if (run.Success) run.Success = SourcePrepare(run.Folders, *wait, run.Messages);
    wait->hide();
    // Any gathered messages are shown whether the run succeeded or not.
    if (!run.Messages.Lines().empty()) om::InfoShow("Все сообщения..."_cp, "Отмена"_cp, run.Messages.Lines());
    // The install module starts only after a successful run, because of short-circuiting.
    return run.Success && InstallModuleRun(Item);
}

bool UpdateRunExport(const char* ExportName, std::int32_t Id, bool Self, TRunSource& Source) {
    // The guard is given false as its result, and an id with no item also yields false.
    return fw::ExportGuard(ExportName, false, [&] {
        const TUpdateItem* item = UpdateItemGet(Id);
        return item && UpdateRun(*item, Self ? SelfPackageSets() : PackageSets(item->App), Source);
    });
}

}  // namespace upd
