#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Keeps the objects autoreleased on this thread until it goes out of scope. The director opens one around each frame
// and each touch event; without one, an object is kept until its thread ends.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    static void Add(Ref<const Object> object);

private:
    std::size_t firstObject_;
};

}  // namespace engine
