#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// One counted reference to an Object, or none.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Shares an object that somebody else already owns. New objects come from MakeRef.
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(other.Detach()) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : object_(other.Detach()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over the reference that the caller holds.
    static Ref Adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }
    // Hands the reference to the caller.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return object_ == object; }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    T* object_ = nullptr;
};

template <typename T, typename... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

// Points at an Object without keeping it alive, and reads as none once it is gone. For one thread only.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {
        if (object) life_ = object->LifeToken();
    }
    // For an interface that `owner` implements.
    WeakRef(T* object, const Object& owner) : object_(object), life_(owner.LifeToken()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    // Keeps the object alive for the length of a call that might drop its last owner.
    Ref<T> Lock() const { return get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
