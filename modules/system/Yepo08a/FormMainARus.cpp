/*
 * Implements the address dialog's classifier work: remembering an address through an ini store,
 * showing names by code, opening the pick windows, and checking typed names against their codes.
 * The form shares the instance's readers, which each look-up repoints at the table for the current
 * codes before reading. A pick writes the chosen codes into Codes and then calls LevelChanged for
 * each affected level. AddressCheck asks about each failed level in order, while AddressCheckList
 * collects the failures as lines.
 */
#include "FormMainARus.h"

#include <array>
#include <utility>

#include "dbflists/Finally.h"
#include "FormDBF.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace yepo08a {

namespace {

// The properties of a remembered address, in the order of its 21 values,
// with their captions in the store's field dictionary.
const std::array<std::pair<std::string, std::string>, fw::afCount>& addressProperties() {
    // Index i of this table is value i of a TAddress, which AddressRead and AddressWrite both rely
    // on. The first text is the stored property name and the second its caption.
    static const std::array<std::pair<std::string, std::string>, fw::afCount> properties = {{
        {"РС"_cp, "Страна (код)"_cp},
        {"РСН"_cp, "Страна (Наименование)"_cp},
        {"РИ"_cp, "Почтовый индекс"_cp},
        {"РР"_cp, "Регион (Код)"_cp},
        {"РРН"_cp, "Регион (Наименование)"_cp},
        {"РРС"_cp, "Регион (Сокращение)"_cp},
        {"РЙ"_cp, "Район (Код)"_cp},
        {"РЙН"_cp, "Район (Наименование)"_cp},
        {"РЙС"_cp, "Район (Сокращение)"_cp},
        {"РГ"_cp, "Город (Код)"_cp},
        {"РГН"_cp, "Город (Наименование)"_cp},
        {"РГС"_cp, "Город (Сокращение)"_cp},
        {"РП"_cp, "Населенный пункт (Код)"_cp},
        {"РПН"_cp, "Населенный пункт (Наименование)"_cp},
        {"РПС"_cp, "Населенный пункт (Сокращение)"_cp},
        {"РУ"_cp, "Улица (Код)"_cp},
        {"РУН"_cp, "Улица (Наименование)"_cp},
        {"РУС"_cp, "Улица (Сокращение)"_cp},
        {"РД"_cp, "Дом"_cp},
        {"РО"_cp, "Корпус"_cp},
        {"РК"_cp, "Квартира"_cp},
    }};
    return properties;
}

}  // namespace

TFormMainARus::TFormMainARus(ui::Component* Owner, const TARusPaths& Paths, TARusReaders& Readers)
    : TFormOmARus(Owner), paths_(Paths), readers_(Readers) {
    // The readers belong to the instance and outlive the form; only their files are set here.
    readers_.Country.FileNameSet(paths_.CountryFile());
    readers_.Abbr.FileNameSet(paths_.AbbrFile());
}

void TFormMainARus::IniSet(std::unique_ptr<om::TOmIni> Ini) {
    ini_ = std::move(Ini);
    // Connects the store's read and write cycle to the form: the dictionary is defined, the
    // address is cleared before a read, and the values are then read or written.
    ini_->OnSystemDefine = [this](om::TOmIni&, om::TOmBase& base) { AddressDictionary(base); };
    ini_->OnReadBegin = [this](om::TOmIni&) { AddressClear(); };
    ini_->OnReadDo = [this](om::TOmIni&, om::TOmBase& base) { AddressRead(base); };
    ini_->OnWriteDo = [this](om::TOmIni&, om::TOmBase& base) { AddressWrite(base); };
}

// ---------------------------------------------------------------------------
// Remembering

void TFormMainARus::BitBtnSaveClick() {
    // The address is only written after AddressCheckAsk accepts it.
    if (ini_ && AddressCheckAsk()) ini_->Write();
}

void TFormMainARus::BitBtnLoadClick() {
    if (!ini_) return;
    UpdateLock();
    {
        // Finally releases the update lock even if Read throws, and normalizing waits until the
        // lock is released.
        fw::Finally unlock([this] { UpdateUnlock(); });
        ini_->Read();
    }
    AddressNormalize();
}

void TFormMainARus::AddressDictionary(om::TOmBase& Base) {
    for (const auto& [property, caption] : addressProperties()) Base.ValueSet(property, caption);
}

void TFormMainARus::AddressClear() { AddressSet({}); }

void TFormMainARus::AddressRead(om::TOmBase& Base) {
    fw::TAddress address;
    // A property missing from the store gives an empty value.
    for (std::size_t i = 0; i < address.size(); ++i) address[i] = Base.ValueGet(addressProperties()[i].first, "");
    AddressSet(address);
}

void TFormMainARus::AddressWrite(om::TOmBase& Base) {
    const fw::TAddress address = AddressGet();
    for (std::size_t i = 0; i < address.size(); ++i)
        Base.ValueSet(addressProperties()[i].first, om::StrTrim(address[i]));
}

// ---------------------------------------------------------------------------
// Look-ups and picks

void TFormMainARus::LevelShow(TLevel Level) {
    if (Level == lvCountry) {
        readers_.Country.FileNameSet(paths_.CountryFile());
        // The country's name is shown by its code, and is empty when the code has no record.
        NameEdit(lvCountry)->setText(readers_.Country.FieldOfCode(Codes.Country(), "NAME", {}));
        return;
    }
    TADR_Use& reader = readers_.Level(Level);
    // The table depends on the higher codes, so the reader is repointed before each look-up.
    reader.FileNameSet(paths_.LevelFile(Level, Codes));
    const std::string key = Codes.Joined(Level);
    NameEdit(Level)->setText(reader.FieldOfCode(key, "NAME", {}));
    AbbrEdit(Level)->setText(reader.FieldOfCode(key, "SOCR", {}));
    const std::string postcode = reader.FieldOfCode(key, "INDEX", {});
    // A record without a postcode leaves the postcode edit as it was.
    if (!postcode.empty()) EditPostind->setText(postcode);
}

bool TFormMainARus::CountryPick() {
    TFormDCzn form(this);
    form.InstanceId = InstanceId;
    // A zero country code preselects "643".
    form.Reader().ChosenCode = CodeIsZero(Codes.Country()) ? "643" : Codes.Country();
    if (!form.Choose("Страна"_cp, paths_)) return false;
    Codes.Code[lvCountry] = form.Reader().ChosenCode;
    LevelChanged(lvCountry);
    return true;
}

bool TFormMainARus::LevelPick(TLevel Level) {
    if (Level == lvCountry) return CountryPick();
    TFormDLevel form(this, Level);
    form.InstanceId = InstanceId;
    // A level typed by hand first gets its code from the name and abbreviation under the parent's
    // joined code, so the list opens on it.
    if (LevelManual(Level)) {
        TADR_Use& reader = readers_.Level(Level);
        reader.FileNameSet(paths_.LevelFile(Level, Codes));
        Codes.Code[Level] = reader.CodeOfNameSocr(Codes.Joined(TLevel(Level - 1)), NameEdit(Level)->text(),
                                                  AbbrEdit(Level)->text(), {});
    }
    form.Reader().ChosenCode = Codes.Joined(Level);
    // The list is limited to the abbreviation currently in the level's edit.
    if (!form.Choose(Codes, AbbrEdit(Level)->text(), paths_)) return false;
    const std::string chosen = form.Reader().ChosenCode;
    // The chosen row's code holds the whole path, so every level from the region down to the
    // picked one takes its own part. All codes are set before any LevelChanged runs, so each call
    // sees the full chosen path.
    for (int l = lvRegion; l <= Level; ++l) Codes.Code[std::size_t(l)] = LevelOwnCode(TLevel(l), chosen);
    for (int l = lvRegion; l <= Level; ++l) LevelChanged(TLevel(l));
    return true;
}

std::string TFormMainARus::AbbrCodeFind(const std::string& LevelText, const std::string& Abbr,
                                        const std::string& Default) {
    return readers_.Abbr.AbbrCodeOfLevel(LevelText, Abbr, Default);
}

void TFormMainARus::AbbrPick(int Level, std::string& Code, std::string& Abbr) {
    TFormDSht form(this);
    form.InstanceId = InstanceId;
    form.Reader().ChosenCode = Code;
    // On cancel, Code and Abbr are left unchanged.
    if (!form.Choose(Level, paths_)) return;
    Code = form.Reader().ChosenCode;
    // The abbreviation shown is the SCNAME of the chosen code.
    Abbr = readers_.Abbr.FieldOfCode(Code, "SCNAME", {});
}

// ---------------------------------------------------------------------------
// Name tests

TFormMainARus::TNameTest TFormMainARus::NameTest(TLevel Level) {
    TNameTest test;
    const std::string& name = NameEdit(Level)->text();
    if (Level == lvCountry) {
        readers_.Country.FileNameSet(paths_.CountryFile());
        test.Key = Codes.Country();
        test.CodeName = readers_.Country.FieldOfCode(test.Key, "NAME", {});
        // The edit is compared with the upper-cased record name, so it passes only when it holds
        // that name in upper case.
        test.Passed = name == om::upperText(test.CodeName);
        return test;
    }
    test.Key = Codes.Joined(Level);
    // A level without a code has no record to compare with; its table is
    // not opened, since below an empty region there is no table to open.
    if (!CodeIsZero(Codes.Code[Level])) {
        TADR_Use& reader = readers_.Level(Level);
        reader.FileNameSet(paths_.LevelFile(Level, Codes));
        test.CodeName = reader.FieldOfCode(test.Key, "NAME", {});
        test.CodeAbbr = reader.FieldOfCode(test.Key, "SOCR", {});
    }
    // Both the name and the abbreviation must match their upper-cased record values.
    test.Passed = name == om::upperText(test.CodeName) && AbbrEdit(Level)->text() == om::upperText(test.CodeAbbr);
    return test;
}

std::string TFormMainARus::NameLine(TLevel Level, const TNameTest& Test) const {
    // One-line form used for the lines of AddressCheckList.
    const std::string ending = "не соответствует наименованию по коду ("_cp + Test.Key + ") ";
    if (Level == lvCountry)
        return "Наименование страны "_cp + om::StrQuoted(NameEdit(Level)->text()) + " " + ending +
               om::StrQuoted(Test.CodeName);
    return "Наименование "_cp + LevelGenitive(Level) + " " + om::StrQuoted(NameEdit(Level)->text()) + " " +
           om::StrQuoted(AbbrEdit(Level)->text()) + " " + ending + om::StrQuoted(Test.CodeName) + " " +
           om::StrQuoted(Test.CodeAbbr);
}

std::string TFormMainARus::NameBox(TLevel Level, const TNameTest& Test) const {
    std::string typed = om::StrQuoted(NameEdit(Level)->text());
    std::string coded = om::StrQuoted(Test.CodeName);
    if (Level != lvCountry) {
        typed += " " + om::StrQuoted(AbbrEdit(Level)->text());
        coded += " " + om::StrQuoted(Test.CodeAbbr);
    }
    // Multi-line form for the message box; the line breaks are carriage returns.
    return "\rНаименование "_cp + LevelGenitive(Level) + " \r" + typed +
           "\rне соответствует наименованию по коду \r"_cp + "(" + Test.Key + ") " + coded + "!\r" +
           "\rЧтобы вернуться и выбрать "_cp + LevelAccusative(Level) + "\rиз справочника, нажмите кнопку "_cp +
           om::StrQuoted("Вернуться"_cp) + ";" + "\rчтобы по наименованию найти нужный код"_cp +
           "\rв справочнике, нажмите кнопку "_cp + om::StrQuoted("Найти код"_cp) + "." + "\r";
}

bool TFormMainARus::CodeFind(TLevel Level, int& Corrections) {
    WithPanelsDisabled([&]() -> ui::WinControl* {
        const std::string& name = NameEdit(Level)->text();
        if (Level == lvCountry) {
            readers_.Country.FileNameSet(paths_.CountryFile());
            // The country code is looked up by the NAME field. Other levels use the name and
            // abbreviation under the parent's joined code.
            Codes.Code[lvCountry] = readers_.Country.CodeOfField("NAME", name, {});
        } else {
            TADR_Use& reader = readers_.Level(Level);
            reader.FileNameSet(paths_.LevelFile(Level, Codes));
            Codes.Code[Level] = reader.CodeOfNameSocr(Codes.Joined(TLevel(Level - 1)), name, AbbrEdit(Level)->text(), {});
        }
        LevelChanged(Level);
        // The next level's code is reset, since it belonged to the old code of this level.
        if (Level < lvStreet) LevelCodeReset(TLevel(Level + 1));
        // The lambda hands WithPanelsDisabled the control that follows this level.
        return NextOf(Level);
    });
    // A level that normalizing changed counts as a correction, and the check goes on.
    if (LevelNormalize(Level) != 0) {
        ++Corrections;
        return true;
    }
    const std::string text = "\rКод "_cp + LevelGenitive(Level) + " не найден!\r"_cp +
                             "\rЧтобы вернуться и выбрать "_cp + LevelAccusative(Level) +
                             "\rиз справочника, нажмите кнопку "_cp + om::StrQuoted("Вернуться"_cp) + ";" +
                             "\rесли в справочнике нет нужного значения,"_cp + "\rнажмите "_cp +
                             om::StrQuoted("Оставить так"_cp) + "." + "\r";
    // Choosing to leave the value as it is lets the check continue. Otherwise focus goes to the
    // level's pick button and the check stops.
    if (!AskBack(text)) return true;
    PickButton(Level)->setFocus();
    return false;
}

bool TFormMainARus::AddressCheck() {
    if (!AddressCheckAsk()) return false;
    int corrections = 0;
    for (int l = lvCountry; l <= lvStreet; ++l) {
        const TLevel level = TLevel(l);
        const TNameTest test = NameTest(level);
        if (test.Passed) continue;
        // Result 1, the first button, stops the check with focus on that level's pick button. The
        // other button tries to find the code by name.
        if (om::MessageOKCancel("Внимание!"_cp, NameBox(level, test), "Вернуться"_cp, "Найти код"_cp) == 1) {
            PickButton(level)->setFocus();
            return false;
        }
        if (!CodeFind(level, corrections)) return false;
    }
    // The result is false when any code was corrected, even though every level was gone through.
    return corrections == 0;
}

bool TFormMainARus::AddressCheckList(std::vector<std::string>& List) {
    // Starts from the base class's result and its lines; each failed level here appends its line
    // and clears the result.
    bool passed = TFormOmARus::AddressCheckList(List);
    auto test = [&](TLevel level) {
        const TNameTest t = NameTest(level);
        if (!t.Passed) {
            List.push_back(NameLine(level, t));
            passed = false;
        }
        return t.Passed;
    };
    // The levels below the region are tested only under a right region.
    if (test(lvCountry) && test(lvRegion))
        for (int l = lvDistrict; l <= lvStreet; ++l) test(TLevel(l));
    return passed;
}

}  // namespace yepo08a
