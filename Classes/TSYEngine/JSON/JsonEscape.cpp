/*
 * Writes text as JSON string content, byte by byte, using the short escapes where JSON has them.
 */
#include "TSYEngine/JSON/JsonEscape.h"

#include "engine/core/String.h"

namespace TSYJson {

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            case '\b': escaped += "\\b"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\f': escaped += "\\f"; break;
            case '\r': escaped += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < ' ') {
                    escaped += engine::Format("\\u%04x", c);
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string Quote(std::string_view text) {
    return '"' + Escape(text) + '"';
}

}  // namespace TSYJson
