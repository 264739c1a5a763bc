/*
 * Keeps the entries in a list, for their order, and an index of them by name, whose keys are views
 * of the strings in the list.
 */
#include "engine/core/Dictionary.h"

namespace engine {

void Dictionary::Set(std::string_view key, Ref<Object> value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        // A replaced value keeps its old place in the order.
        found->second->value = std::move(value);
        return;
    }
    // List nodes do not move, so the iterator and the view of the key stay valid while other
    // entries come and go.
    const auto entry = entries_.insert(entries_.end(), {std::string(key), std::move(value)});
    index_.emplace(entry->key, entry);
}

void Dictionary::Remove(std::string_view key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    const auto entry = found->second;
    // The index entry goes first, since its key views the string that the list entry owns.
    index_.erase(found);
    entries_.erase(entry);
}

void Dictionary::Clear() {
    index_.clear();
    entries_.clear();
}

const String& Dictionary::ValueFor(std::string_view key) const {
    static const auto& none = *new String;
    const auto* value = Find<String>(key);
    return value ? *value : none;
}

}  // namespace engine
