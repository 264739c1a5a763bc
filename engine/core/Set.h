#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A handful of distinct objects, walked in the order in which they were added.
template <typename T>
class Set {
public:
    void Add(Ref<T> object) {
        if (!Contains(object.get())) objects_.push_back(std::move(object));
    }
    void Remove(const T* object) { std::erase(objects_, object); }
    bool Contains(const T* object) const { return std::find(begin(), end(), object) != end(); }

    T& operator[](std::size_t index) const { return *objects_[index]; }
    std::size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<Ref<T>> objects_;
};

}  // namespace engine
