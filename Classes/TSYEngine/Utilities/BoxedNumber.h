#pragma once

#include <concepts>
#include <string>

#include "engine/core/String.h"

namespace engine_extensions {

// One int, float or double that can travel where an engine object is expected.
template <typename T>
class BoxedNumber : public engine::Object {
public:
    explicit BoxedNumber(T value) : value_(value) {}

    static engine::Ref<BoxedNumber> numberWithValue(T value) { return engine::MakeRef<BoxedNumber>(value); }

    T getValue() const { return value_; }
    engine::Ref<engine::String> stringValue() const requires std::integral<T> {
        return engine::MakeRef<engine::String>(std::to_string(value_));
    }

private:
    const T value_;
};

// The number in a BoxedNumber<T>; 0 for none and for any other object.
template <typename T>
T Unbox(const engine::Object* object) {
    const auto* boxed = dynamic_cast<const BoxedNumber<T>*>(object);
    return boxed ? boxed->getValue() : T{};
}

}  // namespace engine_extensions
