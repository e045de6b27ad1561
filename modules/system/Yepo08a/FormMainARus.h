// The address dialog on the classifier: levels shown from their codes,
// picked from the lists, typed names tested against their codes (with the
// offer to find the code of a typed name), and an address remembered in a
// settings store and restored from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ARusPaths.h"
#include "ARusReaders.h"
#include "FormOmARus.h"
#include "db/OmIni.h"

namespace yepo08a {

class TFormMainARus : public TFormOmARus {
public:
    TFormMainARus(ui::Component* Owner, const TARusPaths& Paths, TARusReaders& Readers);

    // The store of remembered addresses, under its key; the dialog wires
    // its events to itself.
    void IniSet(std::unique_ptr<om::TOmIni> Ini);
    om::TOmIni* Ini() const { return ini_.get(); }

    void BitBtnSaveClick() override;
    void BitBtnLoadClick() override;
    bool AddressCheck() override;
    bool AddressCheckList(std::vector<std::string>& List) override;
    int AbbrLevelOf(int N) override { return N >= 3 && N <= 8 ? N - 2 : 0; }
    std::string AbbrCodeFind(const std::string& LevelText, const std::string& Abbr,
                             const std::string& Default) override;
    void AbbrPick(int Level, std::string& Code, std::string& Abbr) override;
    void LevelShow(TLevel Level) override;
    bool LevelPick(TLevel Level) override;

    // The settings store's events.
    void AddressDictionary(om::TOmBase& Base);
    void AddressClear();
    void AddressRead(om::TOmBase& Base);
    void AddressWrite(om::TOmBase& Base);

private:
    // A level's typed name (and abbreviation) against its code's.
    struct TNameTest {
        bool Passed = false;
        std::string Key;  // the code looked up
        std::string CodeName, CodeAbbr;
    };
    TNameTest NameTest(TLevel Level);
    std::string NameLine(TLevel Level, const TNameTest& Test) const;
    std::string NameBox(TLevel Level, const TNameTest& Test) const;
    // "Найти код": the code of the typed name; false when the user went
    // back. Counts a code found.
    bool CodeFind(TLevel Level, int& Corrections);
    bool CountryPick();

    const TARusPaths& paths_;
    TARusReaders& readers_;
    std::unique_ptr<om::TOmIni> ini_;
};

}  // namespace yepo08a
