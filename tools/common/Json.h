#pragma once

#include <json/value.h>

#include <string>

namespace assets {

// Throws unless the text is strict JSON.
Json::Value ParseJson(const std::string& text);
std::string JsonText(const Json::Value& value, const std::string& indentation = "");

}  // namespace assets
