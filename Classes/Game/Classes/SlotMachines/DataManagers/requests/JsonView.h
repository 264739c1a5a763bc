#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vodezeri {

// A place in a parsed document, which must outlive it. Any path may be walked: where the document holds nothing, or
// something of another type, the answer is none.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const Json::Value& value) : value_(&value) {}

    JsonView operator[](std::string_view member) const;
    std::vector<JsonView> Elements() const;
    std::vector<std::string> MemberNames() const;

    explicit operator bool() const { return !value_->isNull(); }
    bool IsObject() const { return value_->isObject(); }
    bool IsArray() const { return value_->isArray(); }

    std::optional<std::string> Text() const;
    // The whole part of a JSON number.
    std::optional<std::int64_t> Number() const;
    // A number that was sent as decimal text; a JSON number will do too.
    std::optional<std::int64_t> Decimal() const;

private:
    const Json::Value* value_ = &Json::Value::nullSingleton();
};

// Null when the text is not JSON: one value, with nothing but white space around it.
Json::Value ParseJson(const std::string& text);

// The number that the text begins with, or 0.
std::int64_t ToInteger(const std::string& text);
float ToFloat(const std::string& text);
// Stops at the limits of an int.
int Narrow(std::int64_t number);

}  // namespace vodezeri
