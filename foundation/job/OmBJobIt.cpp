/*
 * Runs the add, edit, delete and unlock jobs on one item kind of a schema's record file, with
 * their confirmation and warning boxes. A job opens the file only in short passes through
 * Files::pass, so the editor and every box run with the file closed. Because of that, each later
 * pass locates the record again and rechecks its marks. Each overridable step calls its On...
 * callback when one is set, otherwise the default method of the same name. ErrorFlags is -1 until
 * the job reaches a pass, then it holds the flags gathered over all passes; a true result also
 * needs no flags.
 */
#include "OmBJobIt.h"

#include "db/OmIndUs.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace om {

namespace {

// The claims of a save count only when its record was written; the busy
// marks taken for the editor are released in every case.
void afterApply(TOmBCnt& batch, bool written) {
    if (!written) batch.ClaimsDrop();
    batch.Apply();
}

// w1 is the kind's word in case 1, inserted into the remedy text.
std::string remedyWait(const std::string& w1) {
    return "\rСпособы устранения ошибки:"_cp + "\r1) Закройте лишние экземпляры программы;"_cp +
           "\r2) Дождитесь освобождения "_cp + w1 + ",\rесли ведется работа по сети;"_cp +
           "\r3) Разрешите доступ вручную, если был сбой.\r"_cp;
}

}  // namespace

// The objects of one job: the file, its index and the kind's code field.
struct TOmBJobIt::Files {
    // The base and its index share the schema's file name; field is the code field of this kind.
    Files(TOmBUseIt& schema, int kind) : schema(schema), field(schema.CodeField(kind)) {
        base.FileNameSet(schema.FileName());
        index.FileNameSet(schema.FileName());
    }
    // One pass: the file is open only while `work` runs, then closed with
    // the schema's closing step. False when it did not open. The close
    // starts the file's flags afresh; what the pass's reads met stays the
    // job's, so that a record the pass could not reach is never taken for
    // one that is gone.
    template <typename Work>
    bool pass(Work work) {
        if (!base.BaseOpen()) return false;
        work(base);
        // Gathered before BaseFinish, which starts the flags afresh.
        met |= base.Error().Flags();
        schema.BaseFinish(base);
        return true;
    }
    // A pass that did not open adds nothing to met, so its failure counts only through the base's
    // own flags.
    int flags() const { return met | base.Error().Flags(); }
    bool ok() const { return flags() == 0; }

    TOmBUseIt& schema;
    std::string field;
    TOmBase base;
    TOmIndUs index;
    int met = 0;
};

// ------------------------------------------------------------------ hooks

void TOmBJobIt::EditorCaptionSet(int, TOmForm* Form, const std::string& Caption) {
    if (Form) Form->setCaption(Caption);
}

// With no form the result is mrNone, and add and edit write nothing.
int TOmBJobIt::EditorExecute(int, TOmForm* Form, bool) { return Form ? Form->showModal() : ui::mrNone; }

// The default auto run never gives mrOk, so an auto add or edit writes only through an
// OnEditorExecuteAuto callback.
int TOmBJobIt::EditorExecuteAuto(int, TOmForm*, bool) { return ui::mrNone; }

void TOmBJobIt::RecordPrepare(TOmBJobIt&, int Kind, TOmBase& Base, TOmForm*, bool) {
    Schema->ItemRecordInit(Kind, Base);
}

void TOmBJobIt::EditorPrepare(TOmBJobIt&, int Kind, TOmBase& Base, TOmForm* Form, bool) {
    if (!Form) return;
    Form->ItemKind = Kind;
    Form->ItemCode = Base.ValueGet(Schema->CodeField(Kind), "");
}

void TOmBJobIt::RecordFill(TOmBJobIt&, int, TOmBase&, TOmForm*, bool) {}

void TOmBJobIt::CntCreate(int, std::unique_ptr<TOmBCnt>& Batch) { Batch = std::make_unique<TOmBCnt>(); }

void TOmBJobIt::CntFree(int, std::unique_ptr<TOmBCnt>& Batch) { Batch.reset(); }

void TOmBJobIt::ItemDeleting(int, TOmBase&, TOmBCnt*) {}

void TOmBJobIt::ItemDeleteStart(int, TOmBase&, TOmBCnt*) {}

void TOmBJobIt::CountersBefore(TOmBJobIt&, int, TOmForm*, bool, bool, TOmBCnt&, TOmBCnt&) {}

void TOmBJobIt::CountersAfter(TOmBJobIt&, int, TOmForm*, bool, bool, TOmBCnt&, int) {}

// Each lowercase dispatcher replaces its default with the callback when one is set; the two never
// both run.
void TOmBJobIt::captionSet(int Kind, TOmForm* Form, const std::string& Caption) {
    if (OnEditorCaptionSet)
        OnEditorCaptionSet(Kind, Form, Caption);
    else
        EditorCaptionSet(Kind, Form, Caption);
}

void TOmBJobIt::recordPrepare(int Kind, TOmBase& Base, TOmForm* Form, bool Auto) {
    if (OnRecordPrepare)
        OnRecordPrepare(*this, Kind, Base, Form, Auto);
    else
        RecordPrepare(*this, Kind, Base, Form, Auto);
}

void TOmBJobIt::editorPrepare(int Kind, TOmBase& Base, TOmForm* Form, bool Auto) {
    if (OnEditorPrepare)
        OnEditorPrepare(*this, Kind, Base, Form, Auto);
    else
        EditorPrepare(*this, Kind, Base, Form, Auto);
}

void TOmBJobIt::recordFill(int Kind, TOmBase& Base, TOmForm* Form, bool Auto) {
    if (OnRecordFill)
        OnRecordFill(*this, Kind, Base, Form, Auto);
    else
        RecordFill(*this, Kind, Base, Form, Auto);
}

void TOmBJobIt::cntCreate(int Kind, std::unique_ptr<TOmBCnt>& Batch) {
    if (OnCntCreate)
        OnCntCreate(Kind, Batch);
    else
        CntCreate(Kind, Batch);
}

void TOmBJobIt::cntFree(int Kind, std::unique_ptr<TOmBCnt>& Batch) {
    if (OnCntFree)
        OnCntFree(Kind, Batch);
    else
        CntFree(Kind, Batch);
}

void TOmBJobIt::itemDeleting(int Kind, TOmBase& Base, TOmBCnt* Batch) {
    if (OnItemDeleting)
        OnItemDeleting(Kind, Base, Batch);
    else
        ItemDeleting(Kind, Base, Batch);
}

void TOmBJobIt::itemDeleteStart(int Kind, TOmBase& Base, TOmBCnt* Batch) {
    if (OnItemDeleteStart)
        OnItemDeleteStart(Kind, Base, Batch);
    else
        ItemDeleteStart(Kind, Base, Batch);
}

// The counters before the editor, the editor, the counters after it; gives
// the modal result.
int TOmBJobIt::editorRun(int Kind, TOmForm* Form, bool IsAdd, bool Auto, TOmBCnt& AfterBatch) {
    TOmBCnt before;
    if (OnCountersBefore)
        OnCountersBefore(*this, Kind, Form, IsAdd, Auto, before, AfterBatch);
    else
        CountersBefore(*this, Kind, Form, IsAdd, Auto, before, AfterBatch);
    // The before batch is applied before the editor opens. AfterBatch is only filled here; the
    // caller applies it once it knows whether the record was written.
    before.Apply();
    int result;
    if (Auto)
        result = OnEditorExecuteAuto ? OnEditorExecuteAuto(Kind, Form, IsAdd) : EditorExecuteAuto(Kind, Form, IsAdd);
    else
        result = OnEditorExecute ? OnEditorExecute(Kind, Form, IsAdd) : EditorExecute(Kind, Form, IsAdd);
    if (OnCountersAfter)
        OnCountersAfter(*this, Kind, Form, IsAdd, Auto, AfterBatch, result);
    else
        CountersAfter(*this, Kind, Form, IsAdd, Auto, AfterBatch, result);
    return result;
}

// ------------------------------------------------------------------ shared

std::string TOmBJobIt::word(int Kind, int Case) { return Schema->ItemWord(Kind, Case); }

bool TOmBJobIt::ItemLocate(TOmBase& Base, TOmIndx& Index, std::string_view CodeFieldName, std::string_view Code) {
    return Schema->RecordLocate(Base, Index, CodeFieldName, Code);
}

// The checks of edit, delete and unlock before any file is touched.
bool TOmBJobIt::usable(int Kind, const std::string& Code, int Action) {
    // A missing schema, file name or code ends the job with no box. An inaccessible code is
    // reported by the schema's AccessDeny with the action.
    if (!Schema || Schema->FileName().empty() || Code.empty()) return false;
    if (Schema->CodeAccessible(Code)) return true;
    Schema->AccessDeny(Kind, Code, Action);
    return false;
}

void TOmBJobIt::gone(int Kind) {
    MessageOK("Внимание"_cp, "\r" + StrCapitalize(word(Kind, 0)) + " уже отсутствует!"_cp + "\r", "OK");
}

// ------------------------------------------------------------------ add

bool TOmBJobIt::ItemAddDialog(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form) {
    return ItemAdd(Kind, Code, ErrorFlags, Form, false);
}

bool TOmBJobIt::ItemAddAuto(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form) {
    return ItemAdd(Kind, Code, ErrorFlags, Form, true);
}

bool TOmBJobIt::ItemAdd(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form, bool Auto) {
    // Cleared before the checks, so an early return gives an empty code and ErrorFlags -1.
    Code.clear();
    ErrorFlags = -1;
    if (!Schema || Schema->FileName().empty()) return false;
    Files files(*Schema, Kind);
    // The record is prepared in memory and the editor runs before any pass, so the file is closed
    // while the user edits.
    recordPrepare(Kind, files.base, Form, Auto);
    editorPrepare(Kind, files.base, Form, Auto);
    const std::string w1 = word(Kind, 1);
    captionSet(Kind, Form, "Добавление "_cp + w1);
    TOmBCnt after;
    bool appended = false;
    if (editorRun(Kind, Form, true, Auto, after) == ui::mrOk && Schema->BaseReady()) {
        // The loop repeats only while no code could be made and the user picks retry; a false from
        // a pass that did not open also counts as no code.
        while (!appendNew(Kind, files, Code, Form, Auto, appended) &&
               MessageRetryAbort("Системная ошибка"_cp,
                                 "\rНевозможно сформировать код "_cp + w1 + "!\rОшибка может появиться только от"_cp +
                                     "\rсистемной нестабильности или сбоя.\r"_cp + "\rДобавление "_cp + w1 +
                                     " будет отменено!"_cp + "\rПовторите добавление после устранения причин.\r"_cp,
                                 "Повторить"_cp, "Отменить"_cp) == ui::mrRetry) {
        }
    }
    // A true result needs the append, no flags from any pass, and a code that is not empty.
    const bool result = appended && files.ok() && !Code.empty();
    afterApply(after, result);
    ErrorFlags = files.flags();
    return result;
}

// One try of the add's write. False when no code could be made (or the file
// did not open): only then is the user offered to try again, so a record
// once appended is never appended twice.
bool TOmBJobIt::appendNew(int Kind, Files& files, std::string& Code, TOmForm* Form, bool Auto, bool& appended) {
    bool codeMade = false;
    Code.clear();
    files.pass([&](TOmBase& base) {
        Code = Schema->CodeNew(Kind, base);
        codeMade = !Code.empty();
        if (!codeMade || !base.RecordGo(Schema->SystemCount)) return;
        // The prepared values are cleared here: the appended record holds the code plus whatever
        // recordFill writes.
        base.PropClear();
        base.ValueSet(files.field, Code);
        recordFill(Kind, base, Form, Auto);
        // Read back because recordFill may have changed the code field.
        Code = base.ValueGet(files.field, "");
        base.PropSort();
        files.index.DatabaseStamp().Assign(base.Stamp());
        appended = base.RecordAppend();
        // The index is touched only after a successful append.
        if (appended && Schema->IndexUsed) indexAdd(files, Code);
    });
    return codeMade;
}

// An index missing is made from the file, which holds the new record now:
// one made with this entry alone would pass for valid and miss the rest.
void TOmBJobIt::indexAdd(Files& files, const std::string& Code) {
    TOmIndx& index = files.index;
    if (!index.FileExists()) {
        if (files.base.RecordGo(Schema->SystemCount)) index.IndxBuild(&files.base);
        return;
    }
    if (!index.IndxOpen()) return;
    // An index whose stamp is not valid, or that does not load, is left unchanged here.
    if (index.StampValid() && index.IndxLoad()) {
        const int entry = index.EntryAdd(files.field, Code);
        if (entry >= 0) {
            // The new entry points at the block the append wrote. The stored stamp then matches
            // the file as it now is.
            index.NumberSet(entry, 0, files.base.blockPosition());
            index.StoredStamp().Assign(files.base.Stamp());
            index.IndxSave();
        }
    }
    index.IndxClose();
}

// The removed record's entry goes; an index that was not valid, or a remove
// that failed, is rebuilt from the file.
void TOmBJobIt::indexDrop(Files& files, const std::string& Code) {
    TOmBase& base = files.base;
    // IndxEntryDrop failing also falls through to a full rebuild.
    if (itemRemoved_ && files.index.IndxEntryDrop(files.field, Code, base.blockPosition(), base.Stamp())) return;
    if (base.RecordGo(Schema->SystemCount)) files.index.IndxBuild(&base);
}

// ------------------------------------------------------------------ edit

bool TOmBJobIt::ItemEditDialog(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form) {
    return ItemEdit(Kind, Code, ErrorFlags, Form, false);
}

bool TOmBJobIt::ItemEdit(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form, bool Auto) {
    ErrorFlags = -1;
    if (!usable(Kind, Code, iaEdit)) return false;
    Files files(*Schema, Kind);
    if (!Schema->BaseReady()) return false;
    bool found = false;
    bool locked = false;
    bool startable = false;
    editFirstPass(Kind, files, Code, Form, Auto, found, locked, startable);
    bool result = false;
    const std::string w1 = word(Kind, 1);
    // Found but locked: another user's edit lock is reported and no editor opens.
    if (files.ok() && found && locked) {
        MessageOK("Внимание!"_cp,
                  "\r" + StrCapitalize(word(Kind, 0)) + " исправляется другим пользователем!\r"_cp + remedyWait(w1),
                  "OK");
    } else if (files.ok() && found && startable) {
        // The editor is prepared with the file closed again, so that the
        // hook may read this file through the schema.
        editorPrepare(Kind, files.base, Form, Auto);
        captionSet(Kind, Form, "Исправление "_cp + w1);
        TOmBCnt after;
        const int modalResult = editorRun(Kind, Form, false, Auto, after);
        result = editSecondPass(Kind, files, Code, Form, Auto, modalResult);
        afterApply(after, result);
    }
    ErrorFlags = files.flags();
    return result && files.ok();
}

// Raises И of a free item; `startable` when that was written.
void TOmBJobIt::editFirstPass(int, Files& files, const std::string& Code, TOmForm*, bool, bool& found, bool& locked,
                              bool& startable) {
    files.pass([&](TOmBase& base) {
        found = ItemLocate(base, files.index, files.field, Code);
        if (!found) return;
        std::string lock;
        // A lock field that is missing, or that reads as 0, counts as free.
        locked = base.RecordValueRead(kEditLockField, lock) && StrToIntLead(lock) != 0;
        if (locked || !base.RecordEdit()) return;
        // The mark is raised and written in this pass, so others see the item as being edited
        // while the editor is open.
        EditLockInc(base);
        startable = base.RecordUpdate();
        // The record changed, so the index stamp follows it and the index stays valid.
        if (startable && Schema->IndexUsed) files.index.IndxStampUpdate(base.Stamp());
    });
}

// Lowers И again and, on modal result 1, writes the editor's values; true
// when they were written. An item that is gone meanwhile (unlocked by force
// and deleted by another user) is not written at all.
bool TOmBJobIt::editSecondPass(int Kind, Files& files, std::string& Code, TOmForm* Form, bool Auto,
                               int ModalResult) {
    // Starts true so that a pass that did not open is not reported as an item that is gone.
    bool located = true;
    bool written = false;
    files.pass([&](TOmBase& base) {
        located = ItemLocate(base, files.index, files.field, Code);
        if (!located || !base.RecordEdit()) return;
        // The mark is lowered even on cancel, so the record is written in both cases; only mrOk
        // also writes the editor's values.
        EditLockDec(base);
        if (ModalResult == ui::mrOk) {
            recordFill(Kind, base, Form, Auto);
            Code = base.ValueGet(files.field, "");
        }
        base.PropSort();
        written = base.RecordUpdate();
        if (written && Schema->IndexUsed) files.index.IndxStampUpdate(base.Stamp());
    });
    if (!located && files.ok()) gone(Kind);
    return written && ModalResult == ui::mrOk;
}

// ------------------------------------------------------------------ delete

namespace {

struct Counters {
    bool claim = false;
    bool lock = false;
    bool busy = false;
    // Reads the claim, edit lock and busy marks; free means none of them is set.
    void read(const PropList& record) {
        claim = ClaimTest(record);
        lock = EditLockTest(record);
        busy = BusyTest(record);
    }
    bool free() const { return !claim && !lock && !busy; }
};

}  // namespace

bool TOmBJobIt::ItemDelete(int Kind, const std::string& Code, int& ErrorFlags) {
    ErrorFlags = -1;
    // Reset for indexDrop, which keeps the index entry only while this stays false.
    itemRemoved_ = false;
    if (!usable(Kind, Code, iaDelete)) return false;
    Files files(*Schema, Kind);
    Schema->IndexDefine(files.index);
    std::unique_ptr<TOmBCnt> batch;
    cntCreate(Kind, batch);
    // Runs cntFree on every return after the batch was made, including the early return below.
    struct BatchFree {
        TOmBJobIt& job;
        int kind;
        std::unique_ptr<TOmBCnt>& batch;
        ~BatchFree() { job.cntFree(kind, batch); }
    } batchFree{*this, Kind, batch};
    if (!Schema->BaseReady()) return false;

    bool found = false;
    Counters counters;
    files.pass([&](TOmBase& base) {
        found = ItemLocate(base, files.index, files.field, Code);
        if (!found) return;
        // The whole record is read so that ItemCaption can show it in the question after the file
        // is closed.
        base.RecordRead();
        counters.read(base);
    });
    bool result = false;
    const std::string w0 = StrCapitalize(word(Kind, 0));
    const std::string w1 = word(Kind, 1);
    const std::string w3 = word(Kind, 3);
    if (files.ok() && found && counters.free() &&
        MessageYesNo("Внимание"_cp,
                     "\rПроизводить удаление "_cp + w1 + "\r(" + Schema->ItemCaption(Kind, files.base) + ")?\r",
                     "Да"_cp, "Нет"_cp) == ui::mrYes) {
        // The second pass rereads only the three marks, since another user may have claimed or
        // locked the item while the question was open.
        found = false;
        const bool opened = files.pass([&](TOmBase& base) {
            found = ItemLocate(base, files.index, files.field, Code);
            if (!found) return;
            base.RecordReadPart(nameList({kClaimField, kEditLockField, kBusyField}), true);
            counters.read(base);
            if (!counters.free() || !base.RecordEdit()) return;
            itemDeleting(Kind, base, batch.get());
            // The record is written with no properties; that update is what removes it, and it
            // decides result and itemRemoved_.
            base.PropClear();
            files.index.DatabaseStamp().Assign(base.Stamp());
            result = itemRemoved_ = base.RecordUpdate();
            // A record that stayed keeps its references.
            if (!itemRemoved_ && batch) batch->ClaimsDrop();
            if (Schema->IndexUsed) indexDrop(files, Code);
        });
        // Runs after the pass, with the file closed, whenever the pass opened, also when nothing
        // was removed.
        if (opened) itemDeleteStart(Kind, files.base, batch.get());
    }
    // An item that is already absent, found so in either pass, is reported and counts as a
    // successful delete.
    if (files.ok() && !found) {
        MessageOK("Внимание"_cp, "\r" + w0 + " уже отсутствует!"_cp + "\r", "OK");
        result = true;
    } else if (files.ok() && !counters.free()) {
        std::string reason, remedy;
        // A claim is named before the lock and busy marks, since its remedy is to change the data
        // that uses the item.
        if (counters.claim) {
            reason = w0 + " используется в прочих данных."_cp;
            remedy = "\rИсключите использование "_cp + w1 + "," + "\rудалив данные, использующие "_cp + w3 + "," +
                     "\rили исправив их.\r"_cp;
        } else {
            reason = w0 + (counters.lock ? " исправляется другим пользователем."_cp
                                         : " используется другим пользователем."_cp);
            remedy = "\r1) Закройте лишние экземпляры программы;\r2) Дождитесь освобождения "_cp + w1 + "," +
                     "\rесли ведется работа по сети;"_cp + "\r3) Если по сети работа не ведется или был сбой,"_cp +
                     "\rто разблокируйте "_cp + w3 + " вручную.\r"_cp;
        }
        MessageOK("Внимание"_cp,
                  "\rУдалить "_cp + w3 + " невозможно!"_cp + "\r" + reason + "\r\rСпособы устранения ошибки:"_cp + remedy,
                  "OK");
    }
    ErrorFlags = files.flags();
    // The delete's batch may have changed this file too.
    if (batch && batch->Opened(Schema->FileName())) Schema->cacheFollow();
    return result && files.ok();
}

// ------------------------------------------------------------------ unlock

bool TOmBJobIt::ItemUnlock(int Kind, const std::string& Code, int& ErrorFlags) {
    ErrorFlags = -1;
    if (!usable(Kind, Code, iaUnlock)) return false;
    Files files(*Schema, Kind);
    if (!Schema->BaseReady()) return false;
    bool found = false;
    Counters counters;
    // Used by both passes: the second reruns it, so only the marks still set at that moment are
    // lowered.
    auto test = [&](TOmBase& base) {
        found = ItemLocate(base, files.index, files.field, Code);
        if (found) {
            base.RecordReadPart(nameList({kEditLockField, kBusyField}), true);
            counters.read(base);
        }
        return found && (counters.lock || counters.busy);
    };
    files.pass(test);
    bool result = false;
    const std::string w1 = word(Kind, 1);
    if (files.ok() && found && (counters.lock || counters.busy)) {
        MessageOK("Внимание!"_cp,
                  "\r" + StrCapitalize(word(Kind, 0)) + " исправляется или используется"_cp +
                      "\rдругим пользователем!\r"_cp + remedyWait(w1),
                  "OK");
        // The warning comes first, then the explicit choice to lower the marks by hand.
        if (MessageOKCancel("Внимание!"_cp,
                            "\rЕсли ранее произошел сбой и "_cp + word(Kind, 3) +
                                "\rневозможно открыть для исправления или удалить,"_cp +
                                "\rто для ручного восстановления доступа"_cp + "\rнажмите \"Разрешить\". \r"_cp +
                                "\rВозможно, это действие нужно будет"_cp + "\rповторить несколько раз.\r"_cp,
                            "Разрешить"_cp, "Отменить"_cp) == ui::mrOk) {
            files.pass([&](TOmBase& base) {
                if (!test(base) || !base.RecordEdit()) return;
                // EditLockDec and BusyDec are each called once per run, for the marks found set.
                if (counters.lock) EditLockDec(base);
                if (counters.busy) BusyDec(base);
                result = base.RecordUpdate();
                if (result && Schema->IndexUsed) files.index.IndxStampUpdate(base.Stamp());
            });
        }
    }
    ErrorFlags = files.flags();
    return result && files.ok();
}

}  // namespace om
