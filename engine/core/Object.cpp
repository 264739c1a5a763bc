#include "engine/core/Object.h"

#include "engine/core/AutoreleasePool.h"

namespace engine {

Object::~Object() = default;

void Object::release() const noexcept {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Expired first, so that no weak reference reaches the object while its destructors run.
    life_.reset();
    delete this;
}

void Object::autorelease() const {
    AutoreleasePool::Add(Ref<const Object>::Adopt(this));
}

std::weak_ptr<const void> Object::LifeToken() const {
    if (!life_ && ReferenceCount() > 0) life_ = std::make_shared<char>();
    return life_;
}

}  // namespace engine
