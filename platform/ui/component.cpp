/*
 * Keeps track of ownership between components. A new component adds itself to its owner's list,
 * and a dying one deletes what it owns (newest first) before leaving its owner's list. Name lookup
 * is a linear, case-blind scan of that list.
 */
#include "component.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts to unsigned char keep std::tolower defined for bytes above 127.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Component::Component(Component* owner) : owner_(owner) {
    if (owner_) owner_->owned_.push_back(this);
}

Component::~Component() {
    destroyComponents();
    if (owner_) std::erase(owner_->owned_, this);
}

void Component::destroyComponents() {
    // Each delete shrinks owned_ through the child's own destructor, so the loop re-reads back()
    // each time and ends when the list is empty.
    while (!owned_.empty()) {
        Component* last = owned_.back();
        delete last;  // leaves owned_ in its destructor
    }
}

Component* Component::findComponent(std::string_view name) const {
    for (Component* c : owned_)
        if (sameName(c->name(), name)) return c;
    return nullptr;
}

}  // namespace ui
