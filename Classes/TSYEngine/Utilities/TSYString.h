#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/String.h"

namespace tessaly {

// An engine string that remembers what kind of value it was made from, so that it can be written as JSON. Also the
// home of the framework's text and path operations.
class TSYString : public engine::String {
public:
    enum class Kind { None, Boolean, Integer, Float, Double, Long, Unsigned, Text };

    TSYString() = default;
    TSYString(std::string text, Kind kind);

    // Cut at 102399 bytes.
    [[gnu::format(printf, 1, 2)]] static engine::Ref<TSYString> createWithFormat(const char* format, ...);
    static engine::Ref<TSYString> createWithBool(bool value);
    static engine::Ref<TSYString> createWithInt(int value);
    static engine::Ref<TSYString> createWithUInt(std::uint64_t value);
    static engine::Ref<TSYString> createWithLong(std::int64_t value);
    // Both with six decimals.
    static engine::Ref<TSYString> createWithFloat(float value);
    static engine::Ref<TSYString> createWithDouble(double value);
    static engine::Ref<TSYString> createWithString(std::string text);

    Kind GetKind() const { return kind_; }
    const std::string& stringValue() const { return Text(); }
    std::int64_t longValue() const { return Int64Value(); }

    static std::string stringByAppendingString(std::string_view first, std::string_view second);
    static std::string stringByRemovingLastIndex(std::string_view text);
    static std::string stringByRemovingFirstIndex(std::string_view text);

    static bool isEqualToString(std::string_view first, std::string_view second) { return first == second; }
    static bool hasPrefix(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool hasSuffix(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

    // Case is that of ASCII, whatever the locale. The comparison is true for equal texts.
    static bool caseInsensitiveCompare(std::string_view first, std::string_view second);
    static std::string toUpper(std::string text);
    static std::string toLower(std::string text);

    // Replaces every occurrence. An empty pattern occurs nowhere.
    static std::string replaceString(std::string_view text, std::string_view pattern, std::string_view replacement);
    static engine::Ref<engine::String> GetStringByReplacingOccuranceOfString(const engine::String& text,
                                                                             std::string_view pattern,
                                                                             std::string_view replacement);

    // The pieces between the separators as engine strings, empty ones included.
    static engine::Ref<engine::Array> componentsSeparatedByString(std::string_view text, std::string_view separator);
    static engine::Ref<engine::Array> componentsSeparatedByString(const engine::String& text,
                                                                  std::string_view separator);

    // These cut at the last slash or backslash, or at the last point anywhere. A path without one is given whole.
    static std::string getLastPathComponent(std::string_view path);
    static std::string getStringByRemovingLastPathComponent(std::string_view path);
    static std::string getStringByDeletingPathExtension(std::string_view path);
    static std::string getFileExtensionFromPath(std::string_view path);
    static engine::Ref<engine::String> GetLastPathComponent(const engine::String& path);
    static engine::Ref<engine::String> GetStringByRemovingLastPathComponent(const engine::String& path);
    static engine::Ref<engine::String> GetStringByDeletingPathExtension(const engine::String& path);
    static engine::Ref<engine::String> GetFileExtensionFromPath(const engine::String& path);

private:
    Kind kind_ = Kind::None;
};

}  // namespace tessaly
