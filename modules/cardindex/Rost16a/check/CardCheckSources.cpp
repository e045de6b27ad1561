// The card check's sources in a running card index: the reference books and
// the address module of the instance, and its card base.
#include <map>

#include "CardCheck.h"
#include "Rost16a/HeadVar.h"
#include "cardlookup/CardLines.h"
#include "db/OmBase.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/application.h"

namespace rost16a {

using fw::operator""_fld;

namespace {

// Answers the card check's questions from one THeadVarItem, which it only points to, so the item
// must outlive these sources. A null item or a null module pointer makes each answer an empty
// string, nullopt or no cards.
class InstanceSources : public CardCheckSources {
public:
    explicit InstanceSources(const THeadVarItem* Item) : item_(Item) {}

    std::string DocKindName(const std::string& Code) const override {
        if (!item_ || !item_->Xano10a) return {};
        const std::string book = item_->SystemFolder + "DocumFNS.OmB";
        std::string entry;
        // The code is looked up as valid on the first of January of the item's year: Year 2024
        // asks for 20240101. An unknown code gives an empty name.
        if (!item_->Xano10a->FindKOfPeriodKod(book, om::IntToText(item_->Year) + "0101", Code, "", entry)) return {};
        return item_->Xano10a->FindNameOf(book, entry, "");
    }

    std::string CountryName(const std::string& Code) const override {
        return item_ && item_->Yepo08a ? item_->Yepo08a->CountryNameOfKod(Code, "") : std::string();
    }

    std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress& Address) const override {
        if (!item_ || !item_->Yepo08a) return std::nullopt;
        // Without the export the module gives no fault lines either.
        std::vector<std::string> faults;
        // An address that Verify accepts yields an empty list, whatever lines it left; the check
        // treats this and nullopt alike.
        if (item_->Yepo08a->Verify(faults, Address)) faults.clear();
        return faults;
    }

    // The module reads its book for each question: each code is asked once
    // for the sources' life (one check).
    std::optional<std::string> ContributionPeriods(const std::string& Code) const override {
        // try_emplace adds an empty entry only for a new code. A failed ask is kept as nullopt
        // too, so it is not repeated.
        auto [known, fresh] = contributions_.try_emplace(Code);
        if (fresh) known->second = contributionPeriodsAsk(Code);
        return known->second;
    }

    std::vector<StoredCard> Cards() const override {
        std::vector<StoredCard> cards;
        // Each call opens the base anew. It moves to record SystemCount and reads on with
        // RecordNext, keeping a record only when both its code field and the whole record read.
        if (!item_ || !item_->GardUse || item_->GardUse->FileName().empty()) return cards;
        om::TOmBase base;
        base.FileNameSet(item_->GardUse->FileName());
        if (!base.BaseOpen()) return cards;
        std::string code;
        if (base.RecordGo(item_->GardUse->SystemCount))
            while (base.RecordNext()) {
                if (base.RecordValueRead(fw::kCardCode, code) && base.RecordRead()) cards.push_back(StoredCardOf(base));
                // Lets the application handle its pending messages between records of a long base.
                ui::application().processMessages();
            }
        base.BaseClose();
        return cards;
    }

private:
    std::optional<std::string> contributionPeriodsAsk(const std::string& Code) const {
        std::string periods;
        if (!item_ || !item_->Xano10a || !item_->Xano10a->NBFvQPeriodKod(Code, periods)) return std::nullopt;
        return periods;
    }

    const THeadVarItem* item_;
    mutable std::map<std::string, std::optional<std::string>> contributions_;
};

}  // namespace

// The values go in StoredCard's member order, each read with an empty default.
StoredCard StoredCardOf(const om::PropList& Record) {
    auto v = [&Record](std::string_view field) { return fw::CardValue(Record, field, ""); };
    return {v(fw::kCardCode),     v("ФН"_fld),  v("ФФ"_fld),  v("ФИ"_fld),   v("ФО"_fld),  v(fw::kBirthDate),
            v("ФМ"_fld),      v("ФМс"_fld), v("ФМн"_fld), v("ФИНН"_fld), v("ФПФН"_fld)};
}

std::unique_ptr<CardCheckSources> CardCheckSourcesOf(const THeadVarItem* Item) {
    auto sources = std::make_unique<InstanceSources>(Item);
    // Without an item the sources keep the default Rules.
    if (Item) sources->Rules = Item->CheckRules();
    return sources;
}

}  // namespace rost16a
