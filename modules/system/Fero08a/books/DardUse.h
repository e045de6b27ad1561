// Readers of the state code books delivered as dBase III tables. A COD book
// holds codes and names; a MOD book adds a validity period to every row, so
// that a code can mean different things in different years. Every load and
// every look-up opens the table, walks its live records in file order and
// closes it again: nothing is held open between calls, and the first match
// wins. Comparisons are exact (values are trimmed when read).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dbf/OzBase.h"
#include "strings/OmSys.h"

namespace fero {

// A MOD row is valid at the date D ("YYYYMMDD") when its START is empty or
// not after D and its FINISH is empty or not before D, compared as texts:
// an empty D therefore matches only rows with an empty START.
bool PeriodFits(std::string_view Start, std::string_view Finish, std::string_view D);

class TDardUse {
public:
    TDardUse();
    virtual ~TDardUse() = default;
    TDardUse(const TDardUse&) = delete;
    TDardUse& operator=(const TDardUse&) = delete;

    // Load hooks, in the order a load runs them.
    virtual void LoadOpen() {}
    virtual void LoadStart() {}
    virtual void LoadFinish() {}
    virtual void LoadDone(const om::TOzBase& Table);  // keeps the table's file stamp
    virtual void LoadRecord(om::TOzBase& Table);      // the record event, when set

    virtual void FileNameSet(const std::string& Name) { FileName = Name; }
    // Every live record to LoadRecord; the message loop runs after each, and
    // a raised Abort ends the walk after the current record.
    virtual void Load();

    // The value of FieldName in the first live record with that code, or
    // Default (also for no file name).
    virtual std::string FieldOfCode(const std::string& Code, const std::string& FieldName,
                                    const std::string& Default);
    // The same, telling whether the record was found: a field the table
    // lacks is found with an empty value.
    virtual bool FieldOfCodeFind(const std::string& Code, const std::string& FieldName, std::string& Value);
    // The code of the first live record whose FieldName holds Value, or Default.
    virtual std::string CodeOfField(const std::string& FieldName, const std::string& Value,
                                    const std::string& Default);
    // Whether a live record of the book (opened in Table) has the code.
    virtual bool CodeExists(om::TOzBase& Table, const std::string& Code);
    // Marks deleted every live record whose FieldName holds Value; true
    // when the table opened and closed without error.
    virtual bool DeleteWhere(const std::string& FieldName, const std::string& Value);

    // The table file changed since the last load. A missing book is no
    // change and asks nothing: the list's timer calls this every second.
    bool Changed();

    std::string FileName;
    std::string CodeField = "CODE";
    std::function<void(om::TOzBase&)> OnRecord;
    std::string ChosenCode;    // where a pick window starts, and what it chose
    om::TD_Class FileStamp;    // the table's modification time at the last load
    bool Abort = false;

protected:
    // Opens the book in Table and visits its live, readable records in file
    // order until Visit answers true; closes it again (also after a failed
    // step). False when there is no file name or the table does not open.
    bool Walk(om::TOzBase& Table, const std::function<bool()>& Visit);
    // The value of Field in the first record that Fits and has the code.
    bool firstOfCode(const std::string& Code, const std::string& Field, std::string& Value,
                     const std::function<bool(const om::TOzBase&)>& Fits);
};

class TCOD_Use : public TDardUse {
public:
    std::string CodeOfName(const std::string& Name, const std::string& Default) {
        return CodeOfField("NAME", Name, Default);
    }
};

// The COD books by kind.
class TCDocUse : public TCOD_Use {};  // identity-document kinds
class TCCznUse : public TCOD_Use {};  // countries
class TCStsUse : public TCOD_Use {};  // statuses of a natural person

class TMOD_Use : public TCOD_Use {
public:
    // Passes over the rows not valid at Date first.
    bool FieldOfCodeFind(const std::string& Code, const std::string& FieldName, std::string& Value) override;

    std::string Date;  // D, "YYYYMMDD"
};

// The MOD books by kind.
class TMDayUse : public TMOD_Use {};  // further information
class TMTerUse : public TMOD_Use {};  // territorial conditions
class TMLenUse : public TMOD_Use {};  // grounds of insurance service
class TMCndUse : public TMOD_Use {};  // special working conditions
class TMLngUse : public TMOD_Use {};  // grounds of long service
class TMProUse : public TMOD_Use {};  // kinds of income
class TMDedUse : public TMOD_Use {};  // kinds of deductions

}  // namespace fero
