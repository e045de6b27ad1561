// The card check on save: the card editor's data is tested before it is
// saved. An error blocks the save; a warning may be accepted with "Оставить
// так". The findings form a report headed by the card's number and names;
// the editor then turns to the tab and control of the first finding.
//
// The check reads the editor's data (values, kept codes and period lines),
// not its controls, so a hidden editor is checked the same way; what the
// data does not hold (reference names, the address check, the contribution
// codes' validity, the other cards) comes from CardCheckSources.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CheckRules.h"
#include "bindings/Yepo08a.h"
#include "db/PropList.h"
#include "document/EditorData.h"

namespace rost16a {

class TFormGardCard;
struct THeadVarItem;

// What another card of the base shows the duplicate and number tests.
struct StoredCard {
    std::string Code, Number, Surname, Name, Patronymic, BirthDate, DocKind, DocSeries, DocNumber, Inn, Snils;
};
// The values of a card record, trimmed.
StoredCard StoredCardOf(const om::PropList& Record);

class CardCheckSources {
public:
    virtual ~CardCheckSources() = default;
    // The name of the identity-document kind; empty when the book lacks it.
    virtual std::string DocKindName(const std::string& Code) const = 0;
    virtual std::string CountryName(const std::string& Code) const = 0;
    // The faults of the address, one a line; none when the check is not
    // available.
    virtual std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress& Address) const = 0;
    // The validity periods of a contribution code as a period list; none
    // when the reference-book module gives no answer.
    virtual std::optional<std::string> ContributionPeriods(const std::string& Code) const = 0;
    // Every card of the base in file order; empty when it cannot be opened.
    virtual std::vector<StoredCard> Cards() const = 0;

    CardCheckRules Rules;  // the build's
};

// The sources of the instance's modules and card base, with its build's
// rules; without an instance every source is empty.
std::unique_ptr<CardCheckSources> CardCheckSourcesOf(const THeadVarItem* Item);

struct CardCheckResult {
    std::vector<std::string> Report;
    int Error = 0;    // code of the first error, 0 for none
    int Warning = 0;  // code of the first warning, 0 for none
    bool Clean() const { return Report.empty(); }
};

// Runs every test in order; trims the number, the names, the identity
// numbers and the date edits in Data.
CardCheckResult CardCheckCollect(fw::EditorData& Data, const CardCheckSources& Sources);

// What a contribution code's validity says of its period Row (the text
// without its mark), empty when the code is valid over the whole period.
struct PeriodView;
std::string ContributionValidityText(PeriodView Row, const CardCheckSources& Sources);
// The validity periods of contribution code Code as the reference book
// lists them, adjacent ones merged; none when the book gives no answer. A
// check of many cards asks once for each code.
std::optional<std::string> ContributionValidity(const std::string& Code, const CardCheckSources& Sources);
// ContributionValidityText of Row against its code's validity as
// ContributionValidity gives it.
std::string ContributionValidityText(PeriodView Row, const std::optional<std::string>& Validity);

// The control a code leads to (a list by its host panel's name).
std::string CardCheckControl(bool Error, int Code);

// The check of "Сохранить": the report shown, the trimmed texts back in the
// edits, the focus on the first finding; true when the card may be saved.
bool CardCheck(TFormGardCard& Editor, const CardCheckSources& Sources);

}  // namespace rost16a
