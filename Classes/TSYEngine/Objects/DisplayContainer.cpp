/*
 * Edits and draws an ordered list of owned children, which are found by address. An object added
 * twice is held twice, and lookups act on its first entry.
 */
#include "TSYEngine/Objects/DisplayContainer.h"

#include <algorithm>

namespace tessaly {

void DisplayContainer::addDisplayChild(engine::Ref<TSYBasicObject> child) {
    children_.push_back(std::move(child));
}

void DisplayContainer::removeDisplayChild(const TSYBasicObject* child) {
    const int index = getIndexOfDisplayChild(child);
    if (index != kNotFound) children_.erase(children_.begin() + index);
}

void DisplayContainer::removeAllDisplayChildren() {
    children_.clear();
}

void DisplayContainer::setIndex(std::size_t index, const TSYBasicObject* child) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // The reference is taken out before the erase, so the child survives even when the list was
    // its only owner.
    engine::Ref<TSYBasicObject> moved = std::move(*found);
    children_.erase(found);
    // The index counts places after the removal: with A, B, C, setIndex(1, A) gives B, A, C.
    // setToTop passes 3 here, which is cut to 2, the new end.
    const auto position = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + position, std::move(moved));
}

void DisplayContainer::setToTop(const TSYBasicObject* child) {
    setIndex(children_.size(), child);
}

int DisplayContainer::getIndexOfDisplayChild(const TSYBasicObject* child) const {
    const auto found = std::find(children_.begin(), children_.end(), child);
    return found == children_.end() ? kNotFound : static_cast<int>(found - children_.begin());
}

void DisplayContainer::Draw() {
    // By index and with a reference of its own, because a child may change the list as it draws.
    for (std::size_t i = 0; i < children_.size() && children_[i]; ++i) {
        const engine::Ref<TSYBasicObject> child = children_[i].get();
        child->Draw();
    }
}

}  // namespace tessaly
