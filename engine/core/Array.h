#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// An ordered list that holds a reference to each of its objects.
class Array : public Object {
public:
    void Add(Ref<Object> object) { objects_.push_back(std::move(object)); }
    // An index past the end is ignored.
    void RemoveAt(std::size_t index) {
        if (index < objects_.size()) objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Remove(const Object* object) { std::erase(objects_, object); }
    void Clear() { objects_.clear(); }

    // None when the index is past the end or the object there is not a T.
    template <typename T = Object>
    T* At(std::size_t index) const {
        return index < objects_.size() ? dynamic_cast<T*>(objects_[index].get()) : nullptr;
    }

    std::size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<Ref<Object>> objects_;
};

}  // namespace engine
