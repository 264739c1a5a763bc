#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Base of everything that is shared by count. An object starts with one reference, its creator's, so it can also be a
// plain member or a local. Hold it in a Ref rather than calling retain and release by hand.
class Object {
public:
    Object() = default;
    // A copy is a new object: it shares neither the count nor the weak references.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    void retain() const noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept;
    // Gives one reference to this thread's innermost AutoreleasePool.
    void autorelease() const;
    int ReferenceCount() const noexcept { return references_.load(std::memory_order_relaxed); }

    // Expires when the object goes. For WeakRef; not safe across threads.
    std::weak_ptr<const void> LifeToken() const;

private:
    mutable std::atomic<int> references_{1};
    mutable std::shared_ptr<const void> life_;
};

}  // namespace engine
