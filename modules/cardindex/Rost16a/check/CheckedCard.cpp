/*
 * Keeps one card's field values by slot for checking, and packs many cards into one shared buffer.
 * slotFields fixes the slot numbers and slotTable maps field codes to them. Fill reads a record
 * and FillText reads raw record text into a CheckedCard, each starting with Clear.
 * CheckedCards::Add copies a card's filled slots into one text buffer with an entry per value, and
 * Get rebuilds the card from those entries in the same order.
 */
#include "CheckedCard.h"

#include <algorithm>
#include <cassert>

#include "Rost16a/CardRecord.h"
#include "cardlookup/CardLines.h"
#include "db/NameTable.h"
#include "db/RecordGroups.h"
#include "strings/OmSys.h"

namespace rost16a {

using fw::operator""_fld;

namespace {

// Slot by slot, in CardSlot order.
std::vector<std::string_view> slotFields() {
    // This list's order is the slot numbering; the assert ties its length to csSlotCount.
    std::vector<std::string_view> fields = {fw::kCardCode, "ФН"_fld, "ФФ"_fld,   "ФИ"_fld,   "ФО"_fld,
                                            fw::kBirthDate, "ФМ"_fld, "ФМс"_fld,  "ФМн"_fld,  "ФИНН"_fld,
                                            "ФПФН"_fld,    "ФС"_fld, "ПКат"_fld};
    for (const fw::Field& f : CardAddressFields()) fields.push_back(f);
    fields.insert(fields.end(), fw::kServiceColumns.begin(), fw::kServiceColumns.end());
    fields.insert(fields.end(), {"ФСк"_fld, "ФС1"_fld, "ФС2"_fld});
    fields.insert(fields.end(), fw::kCategoryColumns.begin(), fw::kCategoryColumns.end());
    fields.insert(fields.end(), fw::kContributionColumns.begin(), fw::kContributionColumns.end());
    assert(fields.size() == csSlotCount);
    return fields;
}

// The slots by field code, numbered in CardSlot order.
const om::NameTable& slotTable() {
    // Built once on first use and shared by every card afterwards.
    static const om::NameTable table = [] {
        om::NameTable t;
        for (std::string_view field : slotFields()) {
            [[maybe_unused]] const int slot = t.add(field);
            assert(slot == t.count() - 1);  // every code once
        }
        return t;
    }();
    return table;
}

// The slot of the name of a property of a list, csSlotCount for none.
CardSlot slotOf(const om::NameTable& slots, std::string_view field) {
    const int slot = slots.findFollowed(field);
    return slot < 0 ? csSlotCount : CardSlot(slot);
}

}  // namespace

void CheckedCard::Clear() {
    // Only slots that got values are cleared, so a Clear costs what the last card filled, not all
    // slots.
    for (CardSlot s : filled_) values_[s].clear();
    filled_.clear();
    codeValues_ = 0;
    codeEnded_ = false;
}

// The code is kept as stored, to be matched with the list's; the other
// fields trimmed.
void CheckedCard::codeAdd(std::string_view Value, bool First) {
    // codeValues_ counts only the first run of code values; a new code group after counted values
    // ends the count. With a code group a, b and a later group c, all three are stored but
    // codeValues_ stays 2.
    if (First && codeValues_ > 0) codeEnded_ = true;
    if (!codeEnded_) ++codeValues_;
    Add(csCode, Value);
}

void CheckedCard::Fill(const om::PropList& Record) {
    Clear();
    const om::NameTable& slots = slotTable();
    for (const om::Prop& p : Record.props())
        if (const CardSlot slot = slotOf(slots, p.name); slot != csSlotCount)
            Add(slot, slot == csCode ? p.value : om::StrTrimmed(p.value));
}

void CheckedCard::FillText(std::string_view Text) {
    Clear();
    CardSlot slot = csSlotCount;
    bool first = false;
    om::base::wantedGroupsEach(
        Text.data(), Text.size(), slotTable(),
        [&](int number, std::string_view) {
            // The group callback names the slot and marks its first value; the value callback
            // files each value under that slot.
            slot = CardSlot(number);
            first = true;
            return true;
        },
        [&](std::string_view value) {
            if (slot != csCode)
                Add(slot, om::StrTrimmed(value));
            else
                codeAdd(value, first);
            first = false;
        },
        [] { return true; });
}

bool CheckedCard::CodeGet(std::string& Code) const {
    Code.clear();
    const auto& values = values_[csCode];
    for (std::size_t i = 0; i < codeValues_; ++i) {
        // Counted values are joined with a NUL between them: a and b give a, NUL, b. With no
        // counted values Code stays empty and the result is false.
        if (i > 0) Code += '\0';
        Code += values[i];
    }
    return codeValues_ > 0;
}

std::size_t CheckedCard::LineCount(std::initializer_list<CardSlot> Columns) const {
    std::size_t lines = 0;
    // The longest of the given columns.
    for (CardSlot c : Columns) lines = std::max(lines, values_[c].size());
    return lines;
}

std::size_t CheckedCards::Add(const CheckedCard& Card) {
    starts_.push_back(std::uint32_t(entries_.size()));
    for (CardSlot slot : Card.filled_)
        for (std::string_view value : Card.values_[slot]) {
            // Each value records its slot, offset and length in text_ as 32-bit numbers, so the
            // buffer is bounded by their range.
            entries_.push_back({slot, std::uint32_t(text_.size()), std::uint32_t(value.size())});
            text_ += value;
        }
    return starts_.size() - 1;
}

void CheckedCards::Get(std::size_t Index, CheckedCard& Card) const {
    Card.Clear();
    // A card's entries run up to the next card's start, and the last card's run to the end of
    // entries_. Index must be below the number of cards added.
    const std::size_t end = Index + 1 < starts_.size() ? starts_[Index + 1] : entries_.size();
    for (std::size_t i = starts_[Index]; i < end; ++i)
        Card.Add(entries_[i].slot, std::string_view(text_).substr(entries_[i].at, entries_[i].size));
}

}  // namespace rost16a
