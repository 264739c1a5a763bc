#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

// None for a text that is not one JSON value.
std::optional<Json::Value> ParseJson(std::string_view text);
std::string WriteJson(const Json::Value& value);

Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members);
Json::Value JsonArray(std::initializer_list<Json::Value> elements);

}  // namespace server
