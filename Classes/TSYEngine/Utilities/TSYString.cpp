/*
 * Makes strings tagged with the kind of value they came from, and does the text and path work on
 * plain strings. Replacing and separating both rest on Split, the case functions on ShiftLetters,
 * and the path functions on BeforeLast and AfterLast. The overloads that take an engine string
 * pass its text to the plain versions and wrap the result in a new engine string without a kind,
 * leaving the argument as it was.
 */
#include "TSYEngine/Utilities/TSYString.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace tessaly {

using engine::MakeRef;
using engine::Ref;

namespace {

constexpr std::size_t kFormatBufferSize = 102400;
constexpr char kSlashes[] = "/\\";
constexpr auto kNowhere = std::string_view::npos;

// The pieces are views into the text, which must outlive them. There is at least one piece, even
// for an empty text or separator, and replaceString relies on that. Matches are taken from the
// left without overlap: "a,,b" at "," gives "a", "" and "b", and "aaa" at "aa" gives "" and "a".
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!separator.empty()) {
        const auto found = text.find(separator);
        if (found == kNowhere) break;
        pieces.push_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ShiftLetters(std::string text, char fromA, char toA) {
    for (char& c : text) {
        // Both ranges are 26 letters long, so an offset carries over: 'b' is 1 past 'a' and
        // becomes 'B', 1 past 'A'. Other bytes, those of multibyte UTF-8 characters among them,
        // stay as they are.
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return text;
}

// The marks are a set of single characters, and the one found is dropped too: "a/b/" gives "a/b"
// and "/a" gives an empty text. With no mark the position is npos, which makes substr take
// everything.
std::string BeforeLast(std::string_view text, const char* marks) {
    return std::string(text.substr(0, text.find_last_of(marks)));
}

// A mark at the very end gives an empty text, since substr may start at the size.
std::string AfterLast(std::string_view text, const char* marks) {
    const auto found = text.find_last_of(marks);
    return std::string(found == kNowhere ? text : text.substr(found + 1));
}

}  // namespace

TSYString::TSYString(std::string text, Kind kind) : String(std::move(text)), kind_(kind) {}

Ref<TSYString> TSYString::createWithFormat(const char* format, ...) {
    // On the heap, as about 100 KB is a lot for a thread's stack. vsnprintf ends the text with a
    // null within the given size, so the string can be built straight from the buffer.
    std::vector<char> buffer(kFormatBufferSize);
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    return MakeRef<TSYString>(buffer.data(), Kind::None);
}

Ref<TSYString> TSYString::createWithBool(bool value) {
    // The text is the same as for the integers 1 and 0, so only the kind tells them apart.
    return MakeRef<TSYString>(value ? "1" : "0", Kind::Boolean);
}

Ref<TSYString> TSYString::createWithInt(int value) {
    return MakeRef<TSYString>(std::to_string(value), Kind::Integer);
}

Ref<TSYString> TSYString::createWithUInt(std::uint64_t value) {
    return MakeRef<TSYString>(std::to_string(value), Kind::Unsigned);
}

Ref<TSYString> TSYString::createWithLong(std::int64_t value) {
    return MakeRef<TSYString>(std::to_string(value), Kind::Long);
}

Ref<TSYString> TSYString::createWithFloat(float value) {
    // to_string writes fixed notation: 1.5 becomes "1.500000", and 0.0000001 becomes "0.000000".
    return MakeRef<TSYString>(std::to_string(value), Kind::Float);
}

Ref<TSYString> TSYString::createWithDouble(double value) {
    return MakeRef<TSYString>(std::to_string(value), Kind::Double);
}

Ref<TSYString> TSYString::createWithString(std::string text) {
    return MakeRef<TSYString>(std::move(text), Kind::Text);
}

std::string TSYString::stringByAppendingString(std::string_view first, std::string_view second) {
    return std::string(first).append(second);
}

// Removes one byte, not one character, so a multibyte UTF-8 character at the end would be split.
// The empty case is caught first because size() - 1 would wrap round.
std::string TSYString::stringByRemovingLastIndex(std::string_view text) {
    return std::string(text.empty() ? text : text.substr(0, text.size() - 1));
}

std::string TSYString::stringByRemovingFirstIndex(std::string_view text) {
    return std::string(text.empty() ? text : text.substr(1));
}

bool TSYString::caseInsensitiveCompare(std::string_view first, std::string_view second) {
    return toUpper(std::string(first)) == toUpper(std::string(second));
}

std::string TSYString::toUpper(std::string text) {
    return ShiftLetters(std::move(text), 'a', 'A');
}

std::string TSYString::toLower(std::string text) {
    return ShiftLetters(std::move(text), 'A', 'a');
}

// Joins the pieces with the replacement between them. The replacement itself is not searched
// again, so putting "aa" for "a" ends normally and doubles each one.
std::string TSYString::replaceString(std::string_view text, std::string_view pattern, std::string_view replacement) {
    const auto pieces = Split(text, pattern);
    std::string result(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) result.append(replacement).append(pieces[i]);
    return result;
}

Ref<engine::String> TSYString::GetStringByReplacingOccuranceOfString(const String& text, std::string_view pattern,
                                                                     std::string_view replacement) {
    return MakeRef<String>(replaceString(text.Text(), pattern, replacement));
}

Ref<engine::Array> TSYString::componentsSeparatedByString(std::string_view text, std::string_view separator) {
    auto components = MakeRef<engine::Array>();
    // Each piece is copied into its own string, so the array does not depend on the text.
    for (const auto piece : Split(text, separator)) components->Add(MakeRef<String>(std::string(piece)));
    return components;
}

Ref<engine::Array> TSYString::componentsSeparatedByString(const String& text, std::string_view separator) {
    return componentsSeparatedByString(text.Text(), separator);
}

std::string TSYString::getLastPathComponent(std::string_view path) {
    return AfterLast(path, kSlashes);
}

std::string TSYString::getStringByRemovingLastPathComponent(std::string_view path) {
    return BeforeLast(path, kSlashes);
}

// Only the last extension goes: "a.tar.gz" gives "a.tar".
std::string TSYString::getStringByDeletingPathExtension(std::string_view path) {
    return BeforeLast(path, ".");
}

std::string TSYString::getFileExtensionFromPath(std::string_view path) {
    return AfterLast(path, ".");
}

Ref<engine::String> TSYString::GetLastPathComponent(const String& path) {
    return MakeRef<String>(getLastPathComponent(path.Text()));
}

Ref<engine::String> TSYString::GetStringByRemovingLastPathComponent(const String& path) {
    return MakeRef<String>(getStringByRemovingLastPathComponent(path.Text()));
}

Ref<engine::String> TSYString::GetStringByDeletingPathExtension(const String& path) {
    return MakeRef<String>(getStringByDeletingPathExtension(path.Text()));
}

Ref<engine::String> TSYString::GetFileExtensionFromPath(const String& path) {
    return MakeRef<String>(getFileExtensionFromPath(path.Text()));
}

}  // namespace tessaly
