// The fields the whole-index check reads off a card, each found in one pass
// over the card's properties and kept by its place, not looked up by name
// for every test. Values are trimmed of blanks, as fw::CardValue gives
// them, but for the code, which is matched with the list's as stored; a
// field may hold several values (the period lines' columns).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/PropList.h"

namespace rost16a {

enum CardSlot : std::uint8_t {
    csCode,
    csNumber,
    csSurname,
    csName,
    csPatronymic,
    csBirthDate,
    csDocKind,
    csDocSeries,
    csDocNumber,
    csInn,
    csSnils,
    csStatus,
    csCategory,
    csAddress,  // the 21 fields of the address in Russia, in CardAddressFields order
    csServiceFirst = csAddress + 21,
    csServiceLast,
    csStatusCode,
    csStatusFirst,
    csStatusLast,
    csCategoryCode,
    csCategoryFirst,
    csCategoryLast,
    csContributionCode,
    csContributionFirst,
    csContributionLast,
    csContributionSign1,
    csContributionSign2,
    csContributionSign3,
    csSlotCount
};

class CheckedCard {
public:
    // The fields of Record; the values are views into it, good while it is
    // not changed.
    void Fill(const om::PropList& Record);
    // The fields of a record's text as TOmBase::RecordTextRead gives it,
    // seen through TOmBase::TextPad; views into it as Fill's. A walk fills
    // a card so without a property list.
    void FillText(std::string_view Text);
    void Clear();
    void Add(CardSlot Slot, std::string_view Value) {
        auto& v = values_[Slot];
        if (v.empty()) filled_.push_back(Slot);
        v.push_back(Value);
    }
    // The code of a card filled from its text, as a read of its field
    // gives it and as the index keys the record: the values of the field's
    // first group as stored, zero-separated, into Code; false when the card
    // has none (or was filled otherwise).
    bool CodeGet(std::string& Code) const;

    // The first value of the field, empty when the card lacks it.
    std::string_view operator[](CardSlot Slot) const {
        const auto& v = values_[Slot];
        return v.empty() ? std::string_view() : v.front();
    }
    // Every value of the field in stored order.
    const std::vector<std::string_view>& Values(CardSlot Slot) const { return values_[Slot]; }
    // The number of lines the fields form as columns: the longest of them.
    std::size_t LineCount(std::initializer_list<CardSlot> Columns) const;
    // The cell of line Line in column Slot; empty past the column's end.
    std::string_view Cell(CardSlot Slot, std::size_t Line) const {
        const auto& v = values_[Slot];
        return Line < v.size() ? v[Line] : std::string_view();
    }

private:
    friend class CheckedCards;
    // Adds a value of the code (First: the first of its group).
    void codeAdd(std::string_view Value, bool First);

    std::array<std::vector<std::string_view>, csSlotCount> values_;
    std::vector<CardSlot> filled_;  // the slots that hold a value, so that clearing a card is short
    std::size_t codeValues_ = 0;    // of csCode, in its first group
    bool codeEnded_ = false;        // the first group of csCode has gone by
};

// The checked fields of many cards, copied out of their records as a walk
// reads them, so that the cards can be tested later in another order.
class CheckedCards {
public:
    // Keeps a copy of Card as the next card; its number.
    std::size_t Add(const CheckedCard& Card);
    std::size_t size() const { return starts_.size(); }
    // No cards; the room stays.
    void Clear() {
        text_.clear();
        entries_.clear();
        starts_.clear();
    }
    // Card Index into Card, as views into this store.
    void Get(std::size_t Index, CheckedCard& Card) const;

private:
    struct Entry {
        CardSlot slot;
        std::uint32_t at;
        std::uint32_t size;
    };
    std::string text_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> starts_;  // each card's first entry
};

}  // namespace rost16a
