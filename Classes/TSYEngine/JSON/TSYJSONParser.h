#pragma once

#include <string>
#include <string_view>

#include "TSYEngine/Utilities/TSYString.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace Json {
class Value;
}

namespace tessaly {

// Converts between JSON text and the engine's containers: an object is a Dictionary, an array an Array, and every
// scalar a TSYString of its kind. Texts are held as they read, without escapes.
class TSYJSONParser {
public:
    // None when the text is not JSON; comments are allowed. Members come sorted by name, and null is an empty text.
    static engine::Ref<engine::Object> ParseData(std::string_view text);
    // The same, but also none when the top value is not a T.
    template <typename T>
    static engine::Ref<T> ParseData(std::string_view text) {
        return dynamic_cast<T*>(ParseData(text).get());
    }

    // Compact JSON. Empty when there is anything in it but dictionaries, arrays and TSYStrings.
    static std::string GetJsonString(const engine::Object* object);

private:
    static engine::Ref<engine::Object> CheckAndCreateJSON(const Json::Value& value);
    static engine::Ref<engine::Dictionary> CreateDictionary(const Json::Value& object);
    static engine::Ref<engine::Array> CreateArray(const Json::Value& array);
    static engine::Ref<TSYString> CreateObject(const Json::Value& scalar);

    // Each appends to the text so far, and is false for what cannot be written.
    static bool CheckAndCreateText(const engine::Object* object, std::string& text);
    static bool CreateTextFromDictionary(const engine::Dictionary& dictionary, std::string& text);
    static bool CreateTextFromArray(const engine::Array& array, std::string& text);
    static void CreateTextFromTSYString(const TSYString& scalar, std::string& text);
};

}  // namespace tessaly
