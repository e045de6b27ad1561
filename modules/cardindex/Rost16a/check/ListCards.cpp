/*
 * Start builds a hash table from each card code to its first row, with a chain of the later rows
 * of the same code, then opens the base and sets the walk going. Card reads records onward until
 * the asked row is served; a record met ahead of its row is copied into kept_, and every row of
 * its code is pointed at that copy. Rows must be asked in rising order after Start, and Finish
 * closes the base.
 */
#include "ListCards.h"

#include <algorithm>
#include <functional>

namespace rost16a {

namespace {

// The hash is cut to 32 bits to fit Slot::hash; slotOf still compares the full code, so a clash
// only makes a probe longer.
std::uint32_t hashOf(std::string_view code) { return std::uint32_t(std::hash<std::string_view>()(code)); }

}  // namespace

void ListCards::Start(fw::TGardUse* Cards, const std::vector<std::string>& Codes) {
    Finish();
    codes_ = &Codes;
    rowsIndex();
    kept_.Clear();
    card_.Clear();
    // With no base file, or no code to look for, the walk never starts, so Card returns null for
    // every row.
    if (!Cards || Cards->FileName().empty() || unmet_ == 0) return;
    base_.FileNameSet(Cards->FileName());
    open_ = base_.BaseOpen();
    walking_ = open_ && base_.RecordGo(Cards->SystemCount);
}

void ListCards::Finish() {
    if (open_) base_.BaseClose();
    open_ = walking_ = false;
}

// Rows from the last, so that each code's slot ends on its first row and
// each row names the next of its code.
void ListCards::rowsIndex() {
    const std::vector<std::string>& codes = *codes_;
    nextRow_.assign(codes.size(), kNone);
    slotOfRow_.resize(codes.size());
    keptOf_.assign(codes.size(), -1);
    // At most three quarters full: probes stay short.
    std::size_t room = 64;
    while (room * 3 < codes.size() * 4) room *= 2;
    // The table only grows, and always by powers of two, which slotOf's mask needs; for 100 rows
    // room goes 64, 128, 256, as 128 * 3 = 384 is still under 400.
    if (slots_.size() < room) slots_.resize(room);
    std::fill(slots_.begin(), slots_.end(), Slot());
    unmet_ = 0;
    // Example: codes A, B, A at rows 0, 1, 2. Row 2 takes a free slot (unmet_ 1) and row 1 takes
    // another (unmet_ 2). Row 0 finds A's slot, so nextRow_[0] = 2 and the slot's row becomes 0.
    for (std::size_t row = codes.size(); row-- > 0;) {
        if (codes[row].empty()) continue;
        const std::uint32_t hash = hashOf(codes[row]);
        const std::size_t at = slotOf(codes[row], hash);
        Slot& s = slots_[at];
        if (s.row == kNone) {
            s.hash = hash;
            ++unmet_;
        } else {
            nextRow_[row] = s.row;
        }
        s.row = std::uint32_t(row);
        slotOfRow_[row] = std::uint32_t(at);
    }
}

// The slot of Code, or the free slot where it would go.
std::size_t ListCards::slotOf(std::string_view Code, std::uint32_t Hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.row == kNone || (s.hash == Hash && (*codes_)[s.row] == Code)) return i;
    }
}

const CheckedCard* ListCards::Card(std::size_t Row) {
    const std::vector<std::string>& codes = *codes_;
    if (codes[Row].empty()) return nullptr;
    while (keptOf_[Row] < 0) {
        // Once the base ends or every code is met, the walk stops for good, and rows not yet kept
        // get null.
        if (!walking_ || unmet_ == 0 || !base_.RecordNext()) {
            walking_ = false;
            return nullptr;
        }
        if (!base_.RecordTextRead(text_)) continue;
        card_.FillText(om::TOmBase::TextPad(text_));  // good until the next read
        if (!card_.CodeGet(code_)) continue;
        Slot& s = slots_[code_ == codes[Row] ? slotOfRow_[Row] : slotOf(code_, hashOf(code_))];
        // Codes outside the list, and later records of a code already met, are skipped, so a
        // code's first record wins.
        if (s.row == kNone || s.met) continue;
        s.met = true;
        --unmet_;
        const std::size_t first = s.row;
        // A code with only this row is returned straight from card_ and never copied into kept_.
        if (first == Row && nextRow_[Row] == kNone) return &card_;
        const auto index = std::int32_t(kept_.Add(card_));
        for (std::size_t row = first; row != kNone; row = nextRow_[row]) keptOf_[row] = index;
    }
    // The kept card is read back into card_, which is why the pointer is good only until the next
    // call.
    kept_.Get(std::size_t(keptOf_[Row]), card_);
    return &card_;
}

}  // namespace rost16a
