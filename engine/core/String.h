#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// A text that can travel where an Object is expected.
class String : public Object {
public:
    String() = default;
    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The number that the text begins with, or 0. Whole numbers stop at the limits of their type.
    int IntValue() const;
    std::int64_t Int64Value() const;
    float FloatValue() const;
    double DoubleValue() const;
    // False for "", "0" and "false".
    bool BoolValue() const;

private:
    std::string text_;
};

// The text of a String; empty for none and for any other object.
const std::string& TextOf(const Object* object);

// printf into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, std::va_list arguments);

}  // namespace engine
