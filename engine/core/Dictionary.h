#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/String.h"

namespace engine {

// Objects by name, walked in the order in which the names were first set.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Ref<Object> value;
    };

    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    void Set(std::string_view key, Ref<Object> value);
    void Remove(std::string_view key);
    void Clear();

    // None when the key is absent or its object is not a T.
    template <typename T = Object>
    T* Find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : dynamic_cast<T*>(found->second->value.get());
    }
    // The String under the key, or an empty one, so that a missing value reads as "", 0 or false.
    const String& ValueFor(std::string_view key) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::map<std::string_view, std::list<Entry>::iterator> index_;  // the keys view those in entries_
};

}  // namespace engine
