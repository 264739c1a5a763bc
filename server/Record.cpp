/*
 * Holds attributes in the game's tagged form and converts them to and from numbers. An update is
 * checked attribute by attribute before it can be merged into a player's record, and one malformed
 * attribute refuses the whole update.
 */
#include "server/Record.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "server/JsonText.h"
#include "server/RpcError.h"

namespace server {
namespace {

// The number must be finite and take up the whole text: "1.5" passes, while "", "12abc" and
// "1e999" do not. strtod runs in the first operand, so `end` is set before it is compared.
bool IsDecimal(const Json::Value& value) {
    if (!value.isString()) return false;
    const std::string text = value.asString();
    char* end = nullptr;
    return std::isfinite(std::strtod(text.c_str(), &end)) && !text.empty() && end == text.c_str() + text.size();
}

bool IsAttribute(const Json::Value& value) {
    // The push tokens are a list under "S".
    return value.isObject() && value.size() == 1 &&
           (IsDecimal(value["N"]) || value["S"].isString() || value["S"].isArray());
}

}  // namespace

Record Record::FromUpdate(const Json::Value& update) {
    if (!update.isObject()) throw RpcError(RpcError::kInvalidParams, "the attributes must be an object");
    Record record;
    for (const std::string& name : update.getMemberNames()) {
        // The object check comes first because looking up a member of a text or number throws a
        // JsonCpp error instead of an RpcError.
        if (!update[name].isObject() || !IsAttribute(update[name]["Value"])) {
            throw RpcError(RpcError::kInvalidParams, "malformed attribute " + name);
        }
        record.attributes_[name] = update[name]["Value"];
    }
    return record;
}

std::int64_t Record::Number(const std::string& name) const {
    // Reads the leading integer, so "2.75" gives 2, and a number out of range stops at the limit.
    return std::strtoll(attributes_[name]["N"].asString().c_str(), nullptr, 10);
}

void Record::SetNumber(const std::string& name, std::int64_t value) {
    attributes_[name] = JsonObject({{"N", std::to_string(value)}});
}

void Record::SetText(const std::string& name, const std::string& value) {
    attributes_[name] = JsonObject({{"S", value}});
}

void Record::Merge(const Record& other) {
    for (const std::string& name : other.attributes_.getMemberNames()) attributes_[name] = other.attributes_[name];
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    // A sum overflows only when both numbers have the same sign, so the sign of `b` tells which
    // limit was passed.
    if (std::int64_t sum = 0; !__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? Limits::max() : Limits::min();
}

}  // namespace server
