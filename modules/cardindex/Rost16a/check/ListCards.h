// The cards of the card-index list's rows in the list's order, out of one
// walk of the card base: reading them one by one by code would cost a find
// each. A card the walk meets at its row's turn is tested from the record as
// read; one met before its turn is kept until then. The first record of a
// code counts, as a find by code meets it first.
//
// One object serves run after run: its tables keep their room, so a run over
// the same list touches no fresh memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CheckedCard.h"
#include "db/OmBase.h"
#include "journal/GardUse.h"

namespace rost16a {

// The kind of a card's row in the card-index list.
inline constexpr int kMemberKind = 0;

class ListCards {
public:
    ListCards() = default;
    ListCards(const ListCards&) = delete;
    ListCards& operator=(const ListCards&) = delete;
    ~ListCards() { Finish(); }

    // A walk over the base of Cards for the rows' codes (an empty code is a
    // row without a card); the codes stay unchanged until Finish.
    void Start(fw::TGardUse* Cards, const std::vector<std::string>& Codes);
    // The card of Row, which comes after the rows asked before; null when
    // the base has none for the row. Good until the next call.
    const CheckedCard* Card(std::size_t Row);
    // Closes the base; the room stays for the next walk.
    void Finish();

private:
    // The first row of each code not met yet, by the code's hash: open
    // addressing over a power-of-two table, a met code left in place.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t row = kNone;  // kNone: free
        bool met = false;
    };
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    void rowsIndex();
    std::size_t slotOf(std::string_view Code, std::uint32_t Hash) const;

    const std::vector<std::string>* codes_ = nullptr;
    std::vector<Slot> slots_;
    std::size_t unmet_ = 0;  // codes not met yet
    std::vector<std::uint32_t> nextRow_;  // the next row of the same code, kNone after the last
    // The slot of each row's code: a list in the base's order finds each
    // record's code at its row without hashing it.
    std::vector<std::uint32_t> slotOfRow_;
    std::vector<std::int32_t> keptOf_;    // the kept card of each row, -1 for none yet
    om::TOmBase base_;
    std::string text_, code_;  // the record read, as stored, and its code
    bool open_ = false, walking_ = false;
    CheckedCards kept_;
    CheckedCard card_;
};

}  // namespace rost16a
