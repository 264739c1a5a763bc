/*
 * Keeps the pointers packed in order at the front of a fixed array by shifting the tail on
 * insertion and removal. Slots from count_ on may hold old pointers, so searches stop there.
 */
#include "TSYEngine/Utilities/TSYArray.h"

#include <algorithm>

namespace tessaly {

void TSYArray::AddObject(void* object, int index) {
    if (count_ == kCapacity) return;
    const auto place = slots_.begin() + std::clamp(index, 0, count_);
    const auto end = slots_.begin() + count_++;
    // Backwards because the ranges overlap: inserting at 1 of 3 moves slot 2 to 3, then slot 1 to
    // 2.
    std::move_backward(place, end, end + 1);
    *place = object;
}

void TSYArray::RemoveObjectAtIndex(int index) {
    if (!Holds(index)) return;
    const auto place = slots_.begin() + index;
    std::move(place + 1, slots_.begin() + count_--, place);
}

int TSYArray::GetIndexOfObject(const void* object) const {
    const auto end = slots_.begin() + count_;
    const auto found = std::find(slots_.begin(), end, object);
    return found == end ? -1 : static_cast<int>(found - slots_.begin());
}

}  // namespace tessaly
