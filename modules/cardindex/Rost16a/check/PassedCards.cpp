#include "PassedCards.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace rost16a {

namespace {

// A zero byte after each field keeps ("a", "bc") and ("ab", "c") apart: no
// stored value holds one. Empty when every field is.
std::string keyOf(std::initializer_list<const std::string*> fields) {
    std::size_t size = 0;
    bool any = false;
    for (const std::string* f : fields) {
        size += f->size() + 1;
        any = any || !f->empty();
    }
    std::string key;
    if (!any) return key;
    key.reserve(size);
    for (const std::string* f : fields) (key += *f) += '\0';
    return key;
}

std::string namesKey(const StoredCard& c) { return keyOf({&c.Surname, &c.Name, &c.Patronymic}); }
std::string docKey(const StoredCard& c) { return keyOf({&c.DocKind, &c.DocSeries, &c.DocNumber}); }
// Held also when every field is empty: two such cards are duplicates.
std::string wholeKey(const StoredCard& c) {
    return "=" + keyOf({&c.Surname, &c.Name, &c.Patronymic, &c.Inn, &c.Snils, &c.DocKind, &c.DocSeries,
                        &c.DocNumber});
}

}  // namespace

// Each key is looked up and, when new, kept in one step.
const StoredCard* PassedCards::Pass(const StoredCard& Card) {
    const std::size_t at = cards_.size();
    std::optional<std::size_t> first;
    for (auto [firsts, key] : {std::pair{&whole_, wholeKey(Card)}, std::pair{&names_, namesKey(Card)},
                               std::pair{&inn_, Card.Inn}, std::pair{&snils_, Card.Snils},
                               std::pair{&doc_, docKey(Card)}}) {
        if (key.empty()) continue;
        if (auto [it, added] = firsts->try_emplace(std::move(key), at); !added)
            first = std::min(first.value_or(it->second), it->second);
    }
    cards_.push_back(Card);
    return first ? &cards_[*first] : nullptr;
}

}  // namespace rost16a
