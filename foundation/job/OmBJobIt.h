// TOmBJobIt: the four user-level jobs on one item (a card or a group) of one
// record-database file: add, edit, delete and unlock. Each job opens the file
// for the shortest time, honours the counters inside every record (И edit
// lock, В claim, З busy), shows the item's editor modally where one is
// needed, and explains every refusal in a message box.
//
// The job knows nothing of a particular document: every point at which a
// document acts is a virtual operation, and each has an event beside it that
// is called instead when assigned. The editor hook, in the order a save runs:
//
//   add:  RecordPrepare, EditorPrepare (the new record's list, file closed),
//         EditorCaptionSet, CountersBefore, EditorExecute (or
//         EditorExecuteAuto), CountersAfter; on modal result 1 a new code,
//         the record emptied and given its code, RecordFill, append.
//   edit: И raised in the file, EditorPrepare (the stored record's list),
//         EditorCaptionSet, CountersBefore, EditorExecute, CountersAfter;
//         then the record read again, И lowered, on 1 RecordFill, update.
//
// BeforeBatch is applied before the editor shows; AfterBatch once the record
// is written. Claims (В) in AfterBatch count only when the record was
// written; its busy marks (З) are released in every case.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "db/OmBCnt.h"
#include "db/OmBUseIt.h"
#include "dialogs/OmForm.h"

namespace om {

class TOmBJobIt {
public:
    using EditorCaptionSetEvent = std::function<void(int Kind, TOmForm* Form, const std::string& Caption)>;
    using EditorExecuteEvent = std::function<int(int Kind, TOmForm* Form, bool IsAdd)>;
    using RecordEvent = std::function<void(TOmBJobIt& Job, int Kind, TOmBase& Base, TOmForm* Form, bool Auto)>;
    using BatchEvent = std::function<void(int Kind, std::unique_ptr<TOmBCnt>& Batch)>;
    using DeleteEvent = std::function<void(int Kind, TOmBase& Base, TOmBCnt* Batch)>;
    using CountersBeforeEvent = std::function<void(TOmBJobIt& Job, int Kind, TOmForm* Form, bool IsAdd, bool Auto,
                                                   TOmBCnt& BeforeBatch, TOmBCnt& AfterBatch)>;
    using CountersAfterEvent = std::function<void(TOmBJobIt& Job, int Kind, TOmForm* Form, bool IsAdd, bool Auto,
                                                  TOmBCnt& AfterBatch, int ModalResult)>;

    TOmBJobIt() = default;
    virtual ~TOmBJobIt() = default;
    TOmBJobIt(const TOmBJobIt&) = delete;
    TOmBJobIt& operator=(const TOmBJobIt&) = delete;

    // Sets Form's caption.
    virtual void EditorCaptionSet(int Kind, TOmForm* Form, const std::string& Caption);
    // Shows Form modally; its modal result (1 saves).
    virtual int EditorExecute(int Kind, TOmForm* Form, bool IsAdd);
    // The editor step of a job without a window: 0 (cancelled).
    virtual int EditorExecuteAuto(int Kind, TOmForm* Form, bool IsAdd);
    // The list of a new item: the schema's ItemRecordInit.
    virtual void RecordPrepare(TOmBJobIt& Job, int Kind, TOmBase& Base, TOmForm* Form, bool Auto);
    // Hands the item's kind and code to Form.
    virtual void EditorPrepare(TOmBJobIt& Job, int Kind, TOmBase& Base, TOmForm* Form, bool Auto);
    // Copies the editor's values into Base's list; nothing here.
    virtual void RecordFill(TOmBJobIt& Job, int Kind, TOmBase& Base, TOmForm* Form, bool Auto);
    // The counter batch of a delete.
    virtual void CntCreate(int Kind, std::unique_ptr<TOmBCnt>& Batch);
    virtual void CntFree(int Kind, std::unique_ptr<TOmBCnt>& Batch);
    // With the item's record loaded, just before it is removed.
    virtual void ItemDeleting(int Kind, TOmBase& Base, TOmBCnt* Batch);
    // After a confirmed delete, once the file is closed again; also when the
    // removal did not happen (ItemRemoved tells). A batch whose removal
    // failed holds no claims.
    virtual void ItemDeleteStart(int Kind, TOmBase& Base, TOmBCnt* Batch);
    virtual void CountersBefore(TOmBJobIt& Job, int Kind, TOmForm* Form, bool IsAdd, bool Auto,
                                TOmBCnt& BeforeBatch, TOmBCnt& AfterBatch);
    virtual void CountersAfter(TOmBJobIt& Job, int Kind, TOmForm* Form, bool IsAdd, bool Auto, TOmBCnt& AfterBatch,
                               int ModalResult);

    // The jobs. ErrorFlags is -1 until the job worked on the file, then the
    // file's error flags (0: none). Code comes back as the record holds it.
    virtual bool ItemAdd(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form, bool Auto);
    virtual bool ItemAddDialog(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form);
    virtual bool ItemAddAuto(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form);
    virtual bool ItemEdit(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form, bool Auto);
    bool ItemEditDialog(int Kind, std::string& Code, int& ErrorFlags, TOmForm* Form);
    // True when the item was removed or was already gone.
    virtual bool ItemDelete(int Kind, const std::string& Code, int& ErrorFlags);
    // Lowers a stuck И and З by one each, after asking.
    virtual bool ItemUnlock(int Kind, const std::string& Code, int& ErrorFlags);

    // Positions the open Base on the item's record.
    bool ItemLocate(TOmBase& Base, TOmIndx& Index, std::string_view CodeFieldName, std::string_view Code);
    // During and after a delete: whether its record was removed.
    bool ItemRemoved() const { return itemRemoved_; }

    // The schema of the file; not owned. The jobs do nothing without a file
    // name.
    TOmBUseIt* Schema = nullptr;

    EditorCaptionSetEvent OnEditorCaptionSet;
    EditorExecuteEvent OnEditorExecute;
    EditorExecuteEvent OnEditorExecuteAuto;
    RecordEvent OnRecordPrepare;
    RecordEvent OnEditorPrepare;
    RecordEvent OnRecordFill;
    BatchEvent OnCntCreate;
    BatchEvent OnCntFree;
    DeleteEvent OnItemDeleting;
    DeleteEvent OnItemDeleteStart;
    CountersBeforeEvent OnCountersBefore;
    CountersAfterEvent OnCountersAfter;

private:
    struct Files;

    // Event first.
    void captionSet(int Kind, TOmForm* Form, const std::string& Caption);
    int editorRun(int Kind, TOmForm* Form, bool IsAdd, bool Auto, TOmBCnt& AfterBatch);
    void recordPrepare(int Kind, TOmBase& Base, TOmForm* Form, bool Auto);
    void editorPrepare(int Kind, TOmBase& Base, TOmForm* Form, bool Auto);
    void recordFill(int Kind, TOmBase& Base, TOmForm* Form, bool Auto);
    void cntCreate(int Kind, std::unique_ptr<TOmBCnt>& Batch);
    void cntFree(int Kind, std::unique_ptr<TOmBCnt>& Batch);
    void itemDeleting(int Kind, TOmBase& Base, TOmBCnt* Batch);
    void itemDeleteStart(int Kind, TOmBase& Base, TOmBCnt* Batch);

    bool usable(int Kind, const std::string& Code, int Action);
    bool appendNew(int Kind, Files& files, std::string& Code, TOmForm* Form, bool Auto, bool& appended);
    void indexAdd(Files& files, const std::string& Code);
    void indexDrop(Files& files, const std::string& Code);
    void editFirstPass(int Kind, Files& files, const std::string& Code, TOmForm* Form, bool Auto, bool& found,
                       bool& locked, bool& startable);
    bool editSecondPass(int Kind, Files& files, std::string& Code, TOmForm* Form, bool Auto, int ModalResult);
    void gone(int Kind);
    std::string word(int Kind, int Case);

    bool itemRemoved_ = false;
};

}  // namespace om
