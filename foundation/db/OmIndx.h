// TOmIndx: an index file (.Omi) beside a record-database file, a flat table
// that maps item codes to the position of their record's first block.
//
//   header (32 bytes)  "OmIndx  20071112" keyWidth[4] valueWidth[4] stamp[6] 0[1] hold[1]
//   entries            key (zero-padded to keyWidth), value (zero-padded to
//                      valueWidth), four 32-bit numbers; back to back
//
// The index is valid only while its stored stamp equals the database's
// change stamp; every entry is a hint to be checked against its record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "HeldFile.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"

namespace om {

class TOmBase;

class TOmIndx : public TOmFile {
public:
    static constexpr int kNumbers = 4;

    TOmIndx();
    ~TOmIndx() override = default;

    // The index of a database: its name with the extension ".Omi".
    void FileNameSet(std::string_view DatabaseName);

    bool IndxCreate();
    bool IndxEnsure();
    bool IndxOpen();
    bool IndxClose();
    bool IndxHeaderCheck();
    bool IndxStampRead();
    bool StampValid() const;
    bool IndxStampUpdate(const TD_Class& Stamp);
    bool IndxLoad();
    bool IndxSave();
    virtual bool IndxBuild(TOmBase* Database);
    bool IndxControl(bool CheckHeader, bool OpenTest, bool StampCheck, bool Rebuild, TOmBase* Database);

    void Clear();
    // The entry's number, or -1 when a key or value is too long for any index.
    int EntryAdd(std::string_view Key, std::string_view Value);
    // The first entry with that key and value, letter case aside; -1 if none.
    int EntryFind(std::string_view Key, std::string_view Value) const;
    void WidthsEnsure(int KeyNeed, int ValueNeed);

    int KeyWidth() const { return keyWidth_; }
    int ValueWidth() const { return valueWidth_; }
    int Count() const;
    std::string Key(int Entry) const;
    std::string Value(int Entry) const;
    std::uint32_t Number(int Entry, int Which) const;
    void NumberSet(int Entry, int Which, std::uint32_t Value);
    std::uint8_t OpenState() const { return openState_; }
    TD_Class& StoredStamp() { return storedStamp_; }
    TD_Class& DatabaseStamp() { return databaseStamp_; }

    // The widest key or value an index file may hold: a header asking for
    // more is no index of ours.
    static constexpr int kMaxWidth = 1024;

protected:
    std::vector<std::string> names_;  // the indexed property names

private:
    HeldFile held();
    void logResult(std::string_view operation, bool result);
    std::size_t entrySize() const { return std::size_t(keyWidth_) + valueWidth_ + 4 * kNumbers; }
    bool takeHeader(const std::string& header);
    bool entriesWrite();
    bool entryExists(int Entry) const;

    int keyWidth_ = 2;
    int valueWidth_ = 14;
    std::uint8_t openState_ = 0;
    // The entries as the file holds them, back to back.
    std::string entries_;
    // Leading bytes of entries_ that the file already holds, so a save
    // writes only what changed.
    std::size_t unchanged_ = 0;
    TD_Class storedStamp_;
    TD_Class databaseStamp_;
};

}  // namespace om
