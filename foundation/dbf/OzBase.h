// dBase III tables: the address classifier, the code books and the older
// payroll package's tables, written by other programs and by this one. The
// table is opened once, records are visited by number; a record's values are
// kept in code page 866 and converted to Windows-1251 on the way out and back
// on the way in. A table whose header does not describe its own file is
// refused before any record is read, so no read ever leaves a record.
#pragma once

#include "files/OmFile.h"
#include "strings/OmSys.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace om {

struct TOzField {
    std::string Name;  // upper case, at most 10 characters
    char Type = 'C';   // upper case, kept but not interpreted
    int Length = 0;
    int Offset = 0;  // in the record; the first field is at 1, after the flag
};

class TOzBase : public TOmFile {
public:
    // Date of the last change from the header.
    int Year = 1999;
    std::uint8_t Month = 1;
    std::uint8_t Day = 1;
    int RecordCount = 0;
    int HeaderSize = 0;  // file offset of record 1
    int RecordSize = 0;
    std::uint32_t Reserved = 0;  // the header's value at offset 28, kept but not used
    std::vector<TOzField> Fields;
    int Current = 0;  // 1-based; 0 after opening
    // The flag of the record last read ("*" deleted, blank live); written
    // back as the record's flag. A record appended is always written live.
    char Flag = ' ';
    std::vector<std::string> Values;  // the current record, in 866, trimmed
    TD_Class FileStamp;               // the file's modification time at opening

    TOzBase() = default;
    ~TOzBase() override = default;

    // Opens the named file (its name matched without regard to case; read
    // and write with no sharing, read-only when the medium refuses writing)
    // and reads header and field descriptors.
    // Open failures ask to retry; a file that is not a table of this form
    // is refused with a box. The file stays open until Close.
    virtual bool Open();
    // Closes the file; a pending error flag is shown in a box and gives false.
    bool Close();  // a failure is shown in a box
    // Writes an empty table of these fields (name of at most 10 characters,
    // type, length of 1 to 255; offsets are computed) under the file name,
    // replacing the file; the file is left closed. False when a field cannot
    // be described or the file cannot be written (the flags say which).
    bool TableCreate(const std::vector<TOzField>& fields);

    // Reads the field descriptors again; false when they do not lie inside
    // the header or a field does not lie inside the record.
    bool FieldsRead();
    int FieldCount() const;
    std::string FieldName(int N) const;          // empty out of range
    int FieldIndex(std::string_view Name) const;  // any letter case; 0 when none

    bool RecordGo(int N);        // 1..RecordCount
    bool RecordGoAppend(int N);  // also behind the last record, to append
    bool RecordRead();
    // Writes Flag and Values as the current record; behind the last record
    // it appends a live record, raises the count and ends the file with the
    // end-of-file mark. Stamps the header with today's date.
    bool RecordWrite();
    bool RecordDeleted();  // the flag byte on disk is not a blank
    bool RecordDelete();   // marks the current record deleted

    void ValuesClear();
    virtual std::string ValueGet(int N) const;  // Windows-1251; empty for 0 or beyond
    std::string ValueGetByName(std::string_view Name) const;
    void ValueSet(int N, std::string_view Text);  // Text in Windows-1251; N = 0 does nothing

private:
    struct Header;
    enum class HeaderRead { Done, Failed, NotATable };

    bool fileOpen();
    void nameResolve();
    HeaderRead headerRead(Header& header);
    bool headerIsTable(const Header& header) const;
    void headerTake(const Header& header);
    void notATableShow();
    std::int64_t recordPosition(int n) const;
    void headerDateStamp();
};

// The header's year byte: two digits after 2000, or after 1900 from 80 on.
int dBaseYearOfByte(std::uint8_t byte);
std::uint8_t dBaseByteOfYear(int year);

}  // namespace om
