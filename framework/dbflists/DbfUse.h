// Readers of dBase code books and classifier tables. A reader names one
// table and opens it for each operation only: a load walks every live
// record through the Load hooks (a pick list adds its rows there), a
// look-up scans for the first live record that matches. Values arrive
// trimmed and in Windows-1251 (TOzBase converts from DOS 866). The readers
// never write these tables.
#pragma once

#include <functional>
#include <string>

#include "dbf/OzBase.h"
#include "strings/OmSys.h"

namespace fw {

class TDBF_Use {
public:
    TDBF_Use() = default;
    virtual ~TDBF_Use() = default;
    TDBF_Use(const TDBF_Use&) = delete;
    TDBF_Use& operator=(const TDBF_Use&) = delete;

    // Hooks of Load, empty here; Table is the open table, and in LoadRecord
    // its current record has been read.
    virtual void LoadOpen(om::TOzBase& /*Table*/) {}
    virtual void LoadStart(om::TOzBase& /*Table*/) {}
    virtual void LoadRecord(om::TOzBase& /*Table*/) {}
    virtual void LoadFinish(om::TOzBase& /*Table*/) {}
    // Keeps the table file's stamp, against which Changed compares.
    virtual void LoadDone(om::TOzBase& Table);

    virtual void FileNameSet(const std::string& Name) { FileName = Name; }
    // Every live record through the hooks, letting messages through after
    // each; Abort (cleared at the start) stops after the current record.
    virtual void Load();
    // FieldName of the first live record whose key field equals Code.
    virtual std::string FieldOfCode(const std::string& Code, const std::string& FieldName,
                                    const std::string& Default);
    // Table, named after the reader's file, left holding the first live
    // record whose key field equals Code (closed again); false when there
    // is none.
    virtual bool CodeExists(om::TOzBase& Table, const std::string& Code);
    // The key of the first live record whose FieldName equals Value.
    virtual std::string CodeOfField(const std::string& FieldName, const std::string& Value,
                                    const std::string& Default);

    // The table file changed since the last load. A table that is not there
    // has not changed: the check runs every second while a pick list is
    // open and must not ask about a missing file each time.
    bool Changed();

    std::string FileName;        // empty: no table
    std::string CodeField = "CODE";
    bool Abort = false;          // set from outside to stop a running Load
    std::string ChosenCode;      // where a pick list starts, and what it returns
    om::TD_Class Stamp;          // the table file's stamp at the last load

protected:
    // Opens the table, runs the hooks around Walk (LoadFinish, the closing
    // and LoadDone however Walk ends); nothing when the table does not open.
    void LoadRun(const std::function<void(om::TOzBase&)>& Walk);

    // CodeOfField compares upper-cased (the classifier's names come in any
    // letter case) rather than exactly.
    bool CodeOfFieldIgnoresCase = false;
};

// The live records of the named table in order, each read, until Visit
// answers true (found). The table is opened for this walk only; false when
// it could not be opened (its boxes have been shown).
bool TableScan(const std::string& FileName, const std::function<bool(om::TOzBase&)>& Visit);

// Goes to record N and reads it: true when it is there, readable and live.
bool RecordLive(om::TOzBase& Table, int N);

// Whether the table file is there (its name in any letter case).
bool TableExists(const std::string& FileName);

}  // namespace fw
