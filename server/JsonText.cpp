/*
 * Turns text into JSON values and back, and builds the small objects and arrays that replies are
 * made of.
 */
#include "server/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace server {

std::optional<Json::Value> ParseJson(std::string_view text) {
    constexpr int kDeepestNesting = 64;
    Json::CharReaderBuilder builder;
    // Otherwise the reader would stop after the first value and accept `{} x`.
    builder["failIfExtra"] = true;
    // The reader recurses for nested values, so a limit keeps a deeply nested text from using up
    // the stack. Past 64 levels it throws, and the catch below answers none.
    builder["stackLimit"] = kDeepestNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        if (Json::Value value; reader->parse(text.begin(), text.end(), &value, nullptr)) return value;
        return std::nullopt;
    } catch (const Json::Exception&) {  // how the reader reports the nesting limit
        return std::nullopt;
    }
}

std::string WriteJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation writes the whole value on one line.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : members) object[name] = value;
    return object;
}

Json::Value JsonArray(std::initializer_list<Json::Value> elements) {
    Json::Value array(Json::arrayValue);
    for (const Json::Value& element : elements) array.append(element);
    return array;
}

}  // namespace server
