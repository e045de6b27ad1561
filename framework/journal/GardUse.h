// TGardUse: the schema of a base of groups and items shown in a journal
// window — the card index's base (items are employee cards) and the journal
// of each document module (items are documents). It writes the field
// dictionary and the root group, names the items and finds the next free
// personnel number or the highest document number.
//
// What differs per module is data: a GardScheme gives the dictionary after
// the common part, the base title, the item nouns and the flavour (which
// one-line caption an item gets). A module builds its TGardUse from its
// scheme and needs no subclass for these.
//
// TIniDUse: the remembered main data of a card in the settings store.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "db/OmBUseIt.h"
#include "db/OmIni.h"
#include "fields/Field.h"

namespace fw {

using om::operator""_cpv;

struct GardField {
    std::string code;
    std::string caption;
};
using GardFields = std::vector<GardField>;

enum class GardFlavour { Card, Journal };

struct GardScheme {
    GardFlavour flavour = GardFlavour::Journal;
    // The Н of the root group ("Трудовые договора").
    std::string title;
    // The flavour's own fields, written after the common part, in order.
    GardFields fields;
    // The item noun in the twelve cases (see om::WordFormOf).
    om::WordForms itemWords{};
    // The journal window that the host gives no caption shows the title,
    // not the plural noun.
    bool titleCaption = false;
};

// The kinds of a base's rows as the job, the list and the window pass them.
inline constexpr int kItemKind = 0;   // a document or a card
inline constexpr int kGroupKind = 1;

// Field names of groups and of the journals' shared fields.
inline constexpr Field kGroupField = "Г"_fld;
inline constexpr Field kNameField = "Н"_fld;
inline constexpr Field kGroupsField = "П"_fld;
inline constexpr Field kTabNumberField = "ФН"_fld;
// A document's employee: the card reference of its card.
inline constexpr Field kEmployeeField = "ФК"_fld;
inline constexpr Field kDocNumberField = "МН"_fld;
inline constexpr Field kDocDateField = "МД"_fld;

extern const om::WordForms kGroupWords;     // "группа"
extern const om::WordForms kDocumentWords;  // "документ"
extern const om::WordForms kCardWords;      // "карточка"

// The registered-address block (РС ... РК, 21 codes), shared by the card
// dictionary and the settings record.
const GardFields& RegisteredAddressFields();

// The card flavour's dictionary: the card index's (286 fields) and the card
// modules' (without the name variants for the tax office and the pension
// fund and the contribution rates, which only the card index keeps).
const GardFields& CardFields();
const GardFields& CardModuleFields();
// The card flavour with one of them: "Картотека отдела кадров", "карточка".
GardScheme CardScheme(const GardFields& Fields);

class TGardUse : public om::TOmBUseIt {
public:
    explicit TGardUse(GardScheme Scheme);

    const GardScheme& Scheme() const { return scheme_; }

    // Common part, then for N = 1 the scheme's dictionary.
    void SystemRecordFill(om::TOmBase& Base, int N) override;
    // For N = 1 the root group: Г " ", Н the title, П " ", В "1".
    void InitialRecordFill(om::TOmBase& Base, int N) override;
    // For N = 1: К, Г, Н and П.
    void SystemRecordDefine(om::TOmBase& Base, int N) override;
    std::string ItemWord(int Kind, int Case) override;
    std::string CodeField(int Kind) override;
    std::string ItemCaption(int Kind, om::TOmBase& Base) override;

    // The smallest personnel number in use by no card, without a leading
    // zero; "1" when the base does not open.
    std::string TabNumberFree();
    // Raises Max to the highest document number (its leading digits); never
    // lowers it. A journal not made yet holds no documents: true, Max kept.
    // False when the base does not open or a file error was met.
    bool DocNumMax(int& Max);

    // The plug-in instance that owns the schema; -1 until the owner sets it.
    int InstanceId = -1;

private:
    GardScheme scheme_;
};

class TIniDUse : public om::TOmIni {
public:
    static constexpr std::size_t kCount = 34;
    // The first kTrimmedOnRead values are trimmed when read; the address
    // block is taken as stored.
    static constexpr std::size_t kTrimmedOnRead = 13;

    // Codes and captions, in the record's order.
    static const GardFields& Fields();

    void SystemDefine(om::TOmBase& Base) override;
    void ReadBegin() override;
    void ReadDo(om::TOmBase& Base) override;
    void WriteDo(om::TOmBase& Base) override;

    std::string Value(std::string_view Code) const;
    void ValueSet(std::string_view Code, std::string_view Value);

    std::array<std::string, kCount> Values;
};

}  // namespace fw
