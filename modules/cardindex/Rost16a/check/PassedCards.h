// The cards the whole-index check has passed, for its duplicate test: the
// earliest of them that coincides with a card in anything is found by
// look-up, not by comparing the card with each one, so a run stays linear
// in the number of cards. The values of every card passed stand one after
// the other in one text, and the keys looked up are pieces of it: passing a
// card allocates nothing of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rost16a {

// What the duplicate test compares of a card, and the number that names it.
struct PassedCard {
    std::string_view Number, Surname, Name, Patronymic, Inn, Snils, DocKind, DocSeries, DocNumber;
};

class PassedCards {
public:
    // Card is the next to pass: it is kept and its keys made, and the
    // memory where their searches begin is asked for, so that what the
    // caller does before Pass overlaps the wait.
    void Ahead(const PassedCard& Card);
    // The earliest card passed before the one given to Ahead that has the
    // same names (not all empty), the same taxpayer number (given), the same
    // insurance number (given), the same document (not all empty) or all of
    // these the same; none when none does. That card is passed from then
    // on. The views returned are good until the next card is passed.
    std::optional<PassedCard> Pass();
    // About so many cards will be passed: room is made for them at once,
    // not by growing, which copies and touches memory twice over.
    void Expect(std::size_t Cards);
    // No cards passed; the room stays for the next run.
    void Clear();

private:
    static constexpr std::size_t kFields = 9;  // in PassedCard order
    // Where each field of a card begins in the text, and where the card ends.
    using Bounds = std::array<std::uint32_t, kFields + 1>;

    // A key, the fields from..to of a card, and the first card that had
    // it; the key itself is read from that card.
    class Firsts {
    public:
        // Room for one more key, and the slot where the search for Hash
        // begins asked of memory ahead: the searches of a card's keys then
        // wait for memory together, not one after the other.
        void Ready(std::uint32_t hash);
        // The first card with the key that the fields From..To of Card
        // form, of hash Hash, which becomes Card's key when new; after Ready.
        std::uint32_t Find(const PassedCards& cards, std::size_t from, std::size_t to, std::uint32_t card,
                           std::uint32_t hash);
        void Clear();
        // The keys expected, room for which is made at the first key.
        std::size_t expected = 0;

    private:
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t card = kEmpty;
        };
        static constexpr std::uint32_t kEmpty = ~std::uint32_t(0);
        void grow(std::size_t room);

        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };

    PassedCard card(std::uint32_t index) const;
    // The fields From..To of card Index, with the zero byte after each.
    std::string_view key(std::uint32_t index, std::size_t from, std::size_t to) const {
        const Bounds& b = cards_[index];
        return std::string_view(text_.data() + b[from], b[to] - b[from]);
    }

    // A key of the card given to Ahead: its table, its fields, whether it
    // is looked up at all and its hash.
    struct Look {
        Firsts PassedCards::*firsts;
        std::size_t from, to;
        bool asked = false;
        std::uint32_t hash = 0;
    };

    std::string text_;
    std::vector<Bounds> cards_;
    Firsts names_, inn_, snils_, doc_;
    std::array<Look, 4> looks_{};
    bool allEmpty_ = false;  // of the card given to Ahead
    // A card the same as another in all of these is found by one of them,
    // unless all are empty: the first such card stands here.
    std::optional<std::uint32_t> firstEmpty_;
};

}  // namespace rost16a
