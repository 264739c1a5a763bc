/*
 * Flattens engine containers into string vectors in iteration order, one text for each element.
 * KeysOf and ValuesOf walk the dictionary alike, so index i means the same entry in both.
 */
#include "platform/bridges/JavaTexts.h"

namespace tessaly {

std::vector<std::string> TextsOf(const engine::Array& array) {
    std::vector<std::string> texts;
    for (const auto& object : array) texts.push_back(engine::TextOf(object.get()));
    return texts;
}

std::vector<std::string> KeysOf(const engine::Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& entry : dictionary) keys.push_back(entry.key);
    return keys;
}

std::vector<std::string> ValuesOf(const engine::Dictionary& dictionary) {
    std::vector<std::string> values;
    for (const auto& entry : dictionary) values.push_back(engine::TextOf(entry.value.get()));
    return values;
}

}  // namespace tessaly
