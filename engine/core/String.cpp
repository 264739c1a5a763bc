/*
 * Reads numbers and truth values out of text with the C library's parsers, and builds text from
 * printf formats in one or two passes.
 */
#include "engine/core/String.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

int String::IntValue() const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, so "3000000000" gives 2147483647 instead of wrapping when
    // narrowed.
    return static_cast<int>(std::clamp<std::int64_t>(Int64Value(), Limits::min(), Limits::max()));
}

std::int64_t String::Int64Value() const {
    return std::strtoll(text_.c_str(), nullptr, 10);
}

float String::FloatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}

double String::DoubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

bool String::BoolValue() const {
    return !text_.empty() && text_ != "0" && text_ != "false";
}

const std::string& TextOf(const Object* object) {
    // Never destroyed, so the returned reference stays valid even while other statics are torn
    // down at exit.
    static const auto& none = *new std::string;
    const auto* string = dynamic_cast<const String*>(object);
    return string ? string->Text() : none;
}

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments) {
    // Short texts, which most are, take one pass.
    char buffer[256];
    std::va_list firstPass;
    // The first pass uses up its list, and a long text needs the arguments again.
    va_copy(firstPass, arguments);
    // A formatting error is negative and becomes an empty text.
    const std::size_t length = std::max(0, std::vsnprintf(buffer, sizeof buffer, format, firstPass));
    va_end(firstPass);
    if (length < sizeof buffer) return {buffer, length};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), length + 1, format, arguments);
    return text;
}

}  // namespace engine
