#include "PassedCards.h"

#include <algorithm>
#include <cassert>
#include <functional>

namespace rost16a {

namespace {

std::size_t passedHashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

}  // namespace

void PassedCards::Firsts::Ready(std::uint32_t hash) {
    // At most three quarters full: probes stay short.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        std::size_t room = std::max<std::size_t>(64, slots_.size() * 2);
        while (expected * 4 > room * 3) room *= 2;
        grow(room);
    }
    __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

std::uint32_t PassedCards::Firsts::Find(const PassedCards& cards, std::size_t from, std::size_t to,
                                        std::uint32_t card, std::uint32_t hash) {
    const std::string_view key = cards.key(card, from, to);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.card == kEmpty) {
            s = {hash, card};
            ++used_;
            return card;
        }
        if (s.hash == hash && cards.key(s.card, from, to) == key) return s.card;
    }
}

// Room is a power of two.
void PassedCards::Firsts::grow(std::size_t room) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(room, Slot());
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old)
        if (s.card != kEmpty) {
            std::size_t i = s.hash & mask;
            while (slots_[i].card != kEmpty) i = (i + 1) & mask;
            slots_[i] = s;
        }
}

void PassedCards::Firsts::Clear() {
    if (used_ > 0) std::fill(slots_.begin(), slots_.end(), Slot());
    used_ = 0;
}

void PassedCards::Clear() {
    text_.clear();
    cards_.clear();
    for (Firsts* f : {&names_, &inn_, &snils_, &doc_}) f->Clear();
    firstEmpty_.reset();
}

void PassedCards::Expect(std::size_t Cards) {
    cards_.reserve(Cards);
    text_.reserve(Cards * 48);  // a number and a person's names, numbers and document
    for (Firsts* f : {&names_, &inn_, &snils_, &doc_}) f->expected = Cards;
}

PassedCard PassedCards::card(std::uint32_t index) const {
    const Bounds& b = cards_[index];
    // Each field is followed by a zero byte, which keeps ("a", "bc") and
    // ("ab", "c") apart in the keys: no stored value holds one.
    auto field = [&](std::size_t i) { return std::string_view(text_.data() + b[i], b[i + 1] - b[i] - 1); };
    return {field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7), field(8)};
}

void PassedCards::Ahead(const PassedCard& Card) {
    const auto index = std::uint32_t(cards_.size());
    Bounds& b = cards_.emplace_back();
    const std::string_view fields[] = {Card.Number, Card.Surname,  Card.Name,      Card.Patronymic, Card.Inn,
                                       Card.Snils,  Card.DocKind, Card.DocSeries, Card.DocNumber};
    std::size_t size = text_.size();
    for (std::size_t i = 0; i < kFields; ++i) {
        b[i] = std::uint32_t(size);
        size += fields[i].size() + 1;
    }
    b[kFields] = std::uint32_t(size);
    // Grown once, zero bytes in place: each field is copied in before its own.
    text_.resize(size);
    for (std::size_t i = 0; i < kFields; ++i) fields[i].copy(text_.data() + b[i], fields[i].size());
    enum { number, surname, name, patronymic, inn, snils, docKind, docSeries, docNumber, end };
    const bool names = b[inn] - b[surname] > 3, doc = b[end] - b[docKind] > 3;
    looks_ = {{{&PassedCards::names_, surname, inn, names},
               {&PassedCards::inn_, inn, snils, !Card.Inn.empty()},
               {&PassedCards::snils_, snils, docKind, !Card.Snils.empty()},
               {&PassedCards::doc_, docKind, end, doc}}};
    for (Look& l : looks_)
        if (l.asked) {
            l.hash = std::uint32_t(passedHashOf(key(index, l.from, l.to)));
            (this->*l.firsts).Ready(l.hash);
        }
    allEmpty_ = !names && Card.Inn.empty() && Card.Snils.empty() && !doc;
}

// Each key is looked up and, when new, kept in one step.
std::optional<PassedCard> PassedCards::Pass() {
    assert(!cards_.empty());  // after Ahead
    const auto index = std::uint32_t(cards_.size() - 1);
    std::optional<std::uint32_t> first;
    for (const Look& l : looks_)
        if (l.asked) {
            const std::uint32_t found = (this->*l.firsts).Find(*this, l.from, l.to, index, l.hash);
            if (found != index) first = std::min(first.value_or(found), found);
        }
    // Every field empty: two such cards are duplicates.
    if (allEmpty_) {
        if (firstEmpty_) first = *firstEmpty_;
        else firstEmpty_ = index;
    }
    if (!first) return std::nullopt;
    return card(*first);
}

}  // namespace rost16a
