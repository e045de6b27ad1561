/*
 * Applies batched reference counter changes to item records. Change turns the file, key name and
 * code texts into indexes in files_, keys_ and codes_, which only grow so an index stays valid,
 * and it merges deltas per item in pending_. Execute takes the changes one file at a time, first
 * through the file's index (throughIndex), then by walking the file's records (byWalk) for
 * whatever is left. After both passes, a change left with its deltas failed, and one with zeroed
 * deltas had a code no record holds; ExecuteAsk reports the two kinds and may run Execute again,
 * which first drops the zeroed ones.
 */
#include "OmBCnt.h"

#include <algorithm>

#include "DbLog.h"
#include "OmBase.h"
#include "OmIndUs.h"
#include "files/OmFile.h"
#include "prompt/OmMsg.h"
#include "prompt/UserPrompt.h"
#include "strings/OmSys.h"

namespace om {

namespace {

void log(const std::string& text) { LogWrite(kDbTraceLevel, "OmBCnt: " + text); }

}  // namespace

std::string nameList(std::initializer_list<std::string_view> names) {
    std::string out;
    // Every name, the last one too, is followed by a zero byte: {"a","b"} gives "a\0b\0".
    for (std::string_view n : names) (out += n) += '\0';
    return out;
}

// ------------------------------------------------------------------ counters

bool CounterTest(const PropList& Base, std::string_view Name) {
    return StrToIntLead(Base.ValueGet(Name, "")) != 0;
}

void CounterAdd(PropList& Base, std::string_view Name, int Delta) {
    // Example: current 3 with Delta -5 gives -2 and the property goes; current 0 with Delta -1
    // gives 0, not -1.
    const int current = StrToIntLead(Base.ValueGet(Name, ""));
    const int result = current == 0 && Delta <= 0 ? 0 : current + Delta;
    Base.PropUnique(Name);
    if (result > 0)
        Base.ValueSet(Name, IntToText(result));
    else
        Base.PropTruncate(Name, 0);
}

bool ClaimTest(const PropList& Base) { return CounterTest(Base, kClaimField); }
bool BusyTest(const PropList& Base) { return CounterTest(Base, kBusyField); }
bool EditLockTest(const PropList& Base) { return CounterTest(Base, kEditLockField); }
void EditLockInc(PropList& Base) { CounterAdd(Base, kEditLockField, 1); }
void EditLockDec(PropList& Base) { CounterAdd(Base, kEditLockField, -1); }
void BusyDec(PropList& Base) { CounterAdd(Base, kBusyField, -1); }

// ------------------------------------------------------------------ batch

int TOmBCnt::numberOf(std::vector<std::string>& list, std::string_view text) {
    // Linear search with exact comparison; a new text gets the next number, and numbers never
    // change because the lists only grow (Clear leaves them).
    auto it = std::find(list.begin(), list.end(), text);
    if (it != list.end()) return static_cast<int>(it - list.begin());
    list.emplace_back(text);
    return static_cast<int>(list.size()) - 1;
}

void TOmBCnt::Change(std::string_view File, std::string_view KeyName, std::string_view Code, int ClaimDelta,
                     int BusyDelta) {
    // An empty text or a change of nothing records nothing.
    if (File.empty() || KeyName.empty() || Code.empty() || (ClaimDelta == 0 && BusyDelta == 0)) return;
    const Item change{numberOf(files_, File), numberOf(keys_, KeyName), numberOf(codes_, Code), ClaimDelta,
                      BusyDelta};
    auto same = std::find_if(pending_.begin(), pending_.end(), [&](const Item& p) {
        return p.file == change.file && p.key == change.key && p.code == change.code;
    });
    if (same == pending_.end()) {
        pending_.push_back(change);
        return;
    }
    // Example: claim +1 and later claim -1, with busy 0, cancel and the item is erased, so Execute
    // opens no file for it.
    same->claim += ClaimDelta;
    same->busy += BusyDelta;
    if (!same->left()) pending_.erase(same);
}

void TOmBCnt::Clear() { pending_.clear(); }

void TOmBCnt::ClaimsDrop() {
    // Items whose busy part is 0 as well leave through dropSettled.
    for (Item& p : pending_) p.claim = 0;
    dropSettled();
}

// Changes with nothing left to apply (codes found nowhere last time) go
// without opening any file.
void TOmBCnt::dropSettled() {
    std::erase_if(pending_, [](const Item& p) { return !p.left(); });
}

std::vector<TOmBCnt::PendingChange> TOmBCnt::Pending() const {
    std::vector<PendingChange> out;
    for (const Item& p : pending_) out.push_back({files_[p.file], keys_[p.key], codes_[p.code], p.claim, p.busy});
    return out;
}

bool TOmBCnt::Opened(std::string_view File) const {
    // Opened_ holds file numbers and is never cleared, so this covers every Execute since
    // construction.
    return std::any_of(opened_.begin(), opened_.end(), [&](int number) { return files_[number] == File; });
}

// Takes every pending change of first's file out of the pending list, in order.
std::vector<TOmBCnt::Item> TOmBCnt::takeFileOf(const Item& first) {
    const int file = first.file;
    std::vector<Item> mine;
    std::vector<Item> rest;
    // Both parts keep their order, so the files are handled in the order of their first pending
    // change.
    for (const Item& p : pending_) (p.file == file ? mine : rest).push_back(p);
    pending_ = std::move(rest);
    return mine;
}

// "p^=(К)="12" Claim=1 Busy=0", the deltas in one of three forms.
std::string TOmBCnt::line(const Item& p, Deltas form) const {
    std::string out = "p^=(" + keys_[p.key] + ")=\"" + codes_[p.code] + "\"";
    const std::string claim = IntToText(p.claim), busy = IntToText(p.busy);
    switch (form) {
        case Deltas::Plain: return out + " Claim=" + claim + " Busy=" + busy;
        case Deltas::Kept: return out + " Claim(" + claim + ") Busy(" + busy + ")";
        // Zeroed shows the deltas being dropped, followed by ":=0".
        case Deltas::Zeroed: return out + " Claim(" + claim + "):=0 Busy(" + busy + "):=0";
    }
    return out;
}

bool TOmBCnt::changeRecord(TOmBase& base, Item& p) const {
    // Base must hold a record in edit with both counters loaded. The deltas are zeroed only after
    // RecordUpdate succeeds, so a failed write leaves the item with its deltas and it counts as
    // failed.
    CounterAdd(base, kClaimField, p.claim);
    CounterAdd(base, kBusyField, p.busy);
    if (!base.RecordUpdate()) return false;
    p.claim = p.busy = 0;
    return true;
}

bool TOmBCnt::Execute() {
    log("Execute...");
    // Items zeroed by an earlier walk leave here instead of being sought again.
    dropSettled();
    std::vector<Item> leftover;
    while (!pending_.empty()) {
        throughIndex(takeFileOf(pending_.front()), leftover);
        LetMessagesRun();
    }
    // The index pass's leftovers become the walk pass's list; after the walk, pending_ holds only
    // what neither pass applied.
    pending_ = std::move(leftover);
    log("Execute Standard");
    leftover.clear();
    while (!pending_.empty()) {
        byWalk(takeFileOf(pending_.front()), leftover);
        LetMessagesRun();
    }
    pending_ = std::move(leftover);
    log("Execute Done");
    return pending_.empty();
}

// Opens one file of the batch and points its index at the file's stamp,
// with the log lines both passes write.
bool TOmBCnt::baseOpen(int number, TOmBase& base, TOmIndUs& index) {
    const std::string& file = files_[number];
    log("БД="_cp + file);
    base.FileNameSet(file);
    index.FileNameSet(file);
    log("ИФ="_cp + index.FileName());
    if (!base.FileExists() || !base.BaseOpen()) return false;
    // A file counts as opened as soon as its open succeeds, whether or not anything in it changes,
    // and each number is kept once.
    if (std::find(opened_.begin(), opened_.end(), number) == opened_.end()) opened_.push_back(number);
    log("БД открыта"_cp);
    log("БД Stamp="_cp + base.Stamp().Text());
    index.DatabaseStamp().Assign(base.Stamp());
    return true;
}

void TOmBCnt::baseClose(TOmBase& base) const {
    log("БД Stamp:="_cp + base.Stamp().Text());
    base.BaseClose();
    log("БД закрыта"_cp);
}

// First pass over one file: each change goes straight to its record through
// the index, when the index is valid.
void TOmBCnt::throughIndex(std::vector<Item> mine, std::vector<Item>& leftover) {
    TOmBase base;
    TOmIndUs index;
    // If the file, the index open, the stamp check or the load fails, mine is not cleared and
    // every item goes on to the walk with its deltas; only with a loaded index is each item tried
    // here.
    if (baseOpen(mine.front().file, base, index)) {
        if (index.FileExists() && index.IndxOpen()) {
            log("ИФ открыт"_cp);
            log("ИФ Stamp="_cp + index.StoredStamp().Text());
            if (index.StampValid() && index.IndxLoad()) {
                log("ИФ загружен"_cp);
                for (Item& p : mine) {
                    log("ИФ "_cp + line(p, Deltas::Plain));
                    if (p.left()) applyAt(index, base, p);
                    if (p.left()) {
                        leftover.push_back(p);
                        log("ИФ vlist=p"_cp);
                    } else {
                        log("ИФ Dispose(p)"_cp);
                    }
                }
                mine.clear();
            }
            log("ИФ Stamp:="_cp + index.StoredStamp().Text());
            // The index is closed whether or not it loaded; the file is closed only when it
            // opened.
            index.IndxClose();
            log("ИФ закрыт"_cp);
        }
        baseClose(base);
    }
    for (const Item& p : mine) {
        log("ИФ Остатки "_cp + line(p, Deltas::Plain));
        leftover.push_back(p);
    }
}

void TOmBCnt::applyAt(TOmIndx& index, TOmBase& base, Item& p) const {
    const std::string& key = keys_[p.key];
    const std::string& code = codes_[p.code];
    const int entry = index.EntryFind(key, code);
    // A code missing from the index leaves the item for the walk.
    if (entry < 0) return;
    log("ИФ Index="_cp + IntToText(entry));
    // Only the key property is read, and the record at that block must still hold the code;
    // otherwise the item is left for the walk.
    if (!base.BlockSeek(index.Number(entry, 0)) || !base.RecordReadPart(nameList({key}), true) ||
        base.ValueGet(key, "") != code)
        return;
    log("ИФ View=OK, Code=Data"_cp);
    if (!base.RecordEdit()) return;
    log("ИФ Edit=OK"_cp);
    if (!changeRecord(base, p)) return;
    log("ИФ Update=OK"_cp);
    // After the write, the index's stored stamp takes the file's new stamp.
    index.StoredStamp().Assign(base.Stamp());
}

// Second pass over one file: the records are walked and each change is met
// at the record that holds its code.
void TOmBCnt::byWalk(std::vector<Item> mine, std::vector<Item>& leftover) {
    TOmBase base;
    TOmIndUs index;
    if (baseOpen(mine.front().file, base, index)) {
        walkFile(base, mine, leftover);
        // A walk that ended at a file error has not shown that a code is
        // missing: such changes keep their deltas and are reported as errors.
        const bool walked = base.Error().Ok();
        // The items still in mine are those the walk did not meet.
        for (Item& p : mine) {
            if (walked) {
                log("ИФ Остатки "_cp + line(p, Deltas::Zeroed));
                p.claim = p.busy = 0;
            } else {
                log("ИФ Остатки "_cp + line(p, Deltas::Kept));
            }
            leftover.push_back(p);
        }
        // The index's stamp is updated from the file's stamp before the file is closed.
        index.IndxStampUpdate(base.Stamp());
        baseClose(base);
        return;
    }
    // The file did not open: every item keeps its deltas and is reported as an error.
    for (const Item& p : mine) {
        log("ИФ Остатки "_cp + line(p, Deltas::Kept));
        leftover.push_back(p);
    }
}

void TOmBCnt::walkFile(TOmBase& base, std::vector<Item>& mine, std::vector<Item>& leftover) {
    // When the walk cannot start, mine is untouched and byWalk's error check decides how the items
    // are reported.
    if (!base.RecordGo(1)) return;
    while (!mine.empty() && base.RecordNext()) {
        // Each record is tried under every key name of the batch, not only this file's. Each try
        // also reads both counters, which changeRecord needs loaded.
        for (int k = 0; k < static_cast<int>(keys_.size()) && !mine.empty(); ++k) {
            const std::string& key = keys_[k];
            if (!base.RecordReadPart(nameList({key, kClaimField, kBusyField}), true) || base.PropCount(key) == 0)
                continue;
            // The record's code is turned into its number in codes_, and the item with that key
            // and code is sought in mine.
            auto code = std::find(codes_.begin(), codes_.end(), base.ValueGet(key, ""));
            if (code == codes_.end()) continue;
            auto it = std::find_if(mine.begin(), mine.end(), [&](const Item& p) {
                return p.key == k && p.code == static_cast<int>(code - codes_.begin());
            });
            if (it == mine.end()) continue;
            Item p = *it;
            // The item leaves mine at the first record that holds its code, so a second such
            // record is not changed, and the walk ends once mine is empty.
            mine.erase(it);
            log("БД "_cp + line(p, Deltas::Plain));
            if (p.left() && base.RecordEdit()) {
                log("БД Edit=OK"_cp);
                if (changeRecord(base, p)) log("БД Update=OK"_cp);
            }
            if (p.left()) {
                leftover.push_back(p);
                log("БД vlist=p"_cp);
            } else {
                log("БД Dispose(p)"_cp);
            }
        }
    }
}

bool TOmBCnt::ExecuteAsk(const std::string& ErrorText, const std::string& MissingText) {
    for (;;) {
        if (Execute()) return true;
        // Lists the items whose left() equals failed: those with deltas are errors, those without
        // are codes not found.
        auto report = [&](bool failed, const std::string& caption) {
            bool any = false;
            for (const Item& p : pending_)
                if (p.left() == failed) {
                    MessageOK(caption, keys_[p.key] + ":" + codes_[p.code] + "\r" + files_[p.file], "");
                    any = true;
                }
            return any;
        };
        if (report(true, "Ошибка!"_cp)) {
            // When the dialog returns 4, Execute runs again over the whole pending list.
            if (MessageRetryAbort("Внимание!"_cp, ErrorText, "Повтор"_cp, "Отмена"_cp) == 4) continue;
            return false;
        }
        // Codes not found are reported only when no error was; the pending list is kept either
        // way.
        if (report(false, "Нет карточки!"_cp)) MessageOK("Внимание!"_cp, MissingText, "Отмена"_cp);
        return false;
    }
}

bool TOmBCnt::Apply() {
    // ExecuteAsk with the fixed error text and not-found text.
    return ExecuteAsk(
        "\rОшибка изменения счетчиков!\r\rСкорее всего произошла файловая ошибка.\r\rНажмите \"Повтор\" для "
        "повторения операции.\rЕсли ошибка не исчезает,\rсообщите обслуживающему персоналу\rи выполняйте их "
        "рекомендации.\r"_cp,
        "\rОбнаружены несуществующие коды карточек!\r\rТакая ошибка может возникать только при\rкаком-либо "
        "программном или аппаратном сбое.\r\rСообщите об ошибке\rобслуживающему персоналу\rи выполняйте их "
        "рекомендации.\r"_cp);
}

}  // namespace om
