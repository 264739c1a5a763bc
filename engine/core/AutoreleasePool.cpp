#include "engine/core/AutoreleasePool.h"

namespace engine {
namespace {

// The objects of all of this thread's pools, the innermost pool's last.
std::vector<Ref<const Object>>& PendingObjects() {
    thread_local std::vector<Ref<const Object>> objects;
    return objects;
}

}  // namespace

AutoreleasePool::AutoreleasePool() : firstObject_(PendingObjects().size()) {}

AutoreleasePool::~AutoreleasePool() {
    auto& objects = PendingObjects();
    while (objects.size() > firstObject_) {
        // Taken off the list before it goes, since its destructor may autorelease more.
        const Ref<const Object> last = std::move(objects.back());
        objects.pop_back();
    }
}

void AutoreleasePool::Add(Ref<const Object> object) {
    PendingObjects().push_back(std::move(object));
}

}  // namespace engine
