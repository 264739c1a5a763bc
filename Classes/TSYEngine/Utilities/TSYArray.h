#pragma once

#include <array>

#include "engine/core/Object.h"

namespace tessaly {

// A fixed list of untyped pointers, which it does not own. Adding to a full list does nothing, and so does removing at
// an index that holds nothing.
class TSYArray : public engine::Object {
public:
    static constexpr int kCapacity = 200;

    void AddObject(void* object) { AddObject(object, count_); }
    // An index outside the list counts as its nearer end.
    void AddObject(void* object, int index);
    void RemoveObjectAtIndex(int index);
    // Removes the first equal entry.
    void RemoveObject(const void* object) { RemoveObjectAtIndex(GetIndexOfObject(object)); }
    void RemoveAllObjects() { count_ = 0; }

    int Count() const { return count_; }
    // None for an index outside the list.
    void* ObjectAtIndex(int index) const { return Holds(index) ? slots_[index] : nullptr; }
    bool ContainsObject(const void* object) const { return GetIndexOfObject(object) >= 0; }
    // -1 when it is not in the list. An engine object equals only itself.
    int GetIndexOfObject(const void* object) const;

private:
    bool Holds(int index) const { return index >= 0 && index < count_; }

    std::array<void*, kCapacity> slots_{};
    int count_ = 0;
};

}  // namespace tessaly
