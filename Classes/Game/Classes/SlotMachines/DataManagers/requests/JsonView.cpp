#include "DataManagers/requests/JsonView.h"

#include <json/reader.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/String.h"

namespace vodezeri {

JsonView JsonView::operator[](std::string_view member) const {
    const auto* found = IsObject() ? value_->find(member.data(), member.data() + member.size()) : nullptr;
    return found ? JsonView(*found) : JsonView();
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    if (!IsArray()) return elements;
    for (const auto& element : *value_) elements.emplace_back(element);
    return elements;
}

std::vector<std::string> JsonView::MemberNames() const {
    return IsObject() ? value_->getMemberNames() : std::vector<std::string>{};
}

std::optional<std::string> JsonView::Text() const {
    if (!value_->isString()) return std::nullopt;
    return value_->asString();
}

std::optional<std::int64_t> JsonView::Number() const {
    if (value_->isInt64()) return value_->asInt64();
    if (!value_->isDouble()) return std::nullopt;
    constexpr double kLimit = 9e18;
    return static_cast<std::int64_t>(std::clamp(value_->asDouble(), -kLimit, kLimit));
}

std::optional<std::int64_t> JsonView::Decimal() const {
    return value_->isString() ? ToInteger(value_->asString()) : Number();
}

Json::Value ParseJson(const std::string& text) {
    try {
        Json::Value document;
        if (Json::Reader().parse(text, document, false)) return document;
    } catch (const Json::Exception&) {
        // Nested too deeply, which no document of ours is.
    }
    return {};
}

std::int64_t ToInteger(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

float ToFloat(const std::string& text) {
    return engine::String(text).FloatValue();
}

int Narrow(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

}  // namespace vodezeri
