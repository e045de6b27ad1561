// Components: named objects with an owner. An owner frees what it owns when
// it is freed; a component freed earlier leaves its owner first, so plain
// `delete` and stack objects are both safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Component {
public:
    explicit Component(Component* owner = nullptr);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Component* owner() const { return owner_; }
    const std::vector<Component*>& components() const { return owned_; }

    // The owned component of that name (names compare without letter case,
    // as component names always have), or null.
    Component* findComponent(std::string_view name) const;

    std::intptr_t tag() const { return tag_; }
    void setTag(std::intptr_t tag) { tag_ = tag; }

    // Creates a component owned by this one.
    template <class T, class... Args>
    T* make(std::string name, Args&&... args) {
        T* c = new T(this, std::forward<Args>(args)...);
        c->setName(std::move(name));
        return c;
    }

protected:
    // Frees the owned components, the last made first. Classes whose owned
    // components need the owner's own parts alive call it in their destructor.
    void destroyComponents();

private:
    std::string name_;
    Component* owner_ = nullptr;
    std::vector<Component*> owned_;
    std::intptr_t tag_ = 0;
};

}  // namespace ui
