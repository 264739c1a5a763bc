/*
 * Decodes UTF-8 one character at a time and encodes single characters back; the UTF-16 conversions
 * are built on these two steps. Malformed input does not stop a conversion: a replacement
 * character goes in and reading continues. One table of first characters per length serves both
 * directions, refusing overlong forms on reading and choosing the byte count on writing.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool IsAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

bool IsSurrogate(char32_t unit) {
    return IsAmong(kHighSurrogates, unit) || IsAmong(kLowSurrogates, unit);
}

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a continuation byte without a lead. On each failure just the lead
    // has been taken off, so the bytes after it are read afresh: E2 82 41 gives two replacements
    // and then "A".
    if (length == 1 || length > kFirstOfLength.size() || length - 1 > text.size()) return kReplacementCharacter;

    // Keeps the payload bits of the lead: for E2 82 AC the mask is 0x0F, and 2, 2 and 0x2C combine
    // to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // C0 80 decodes to 0, which is below 0x80 and so refused as overlong.
    if (character < kFirstOfLength[length - 1] || character > kLastCharacter || IsSurrogate(character)) {
        return kReplacementCharacter;
    }
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
    // Ends at 0 at the latest, because no character is below the first entry.
    int following = 3;
    while (character < kFirstOfLength[following]) --following;
    // The cast to char keeps the low byte: for two following bytes 0xFF80 >> 2 is 0x3FE0, which
    // leaves the lead mark E0.
    const char32_t leadBits = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(leadBits | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kFirstPair) {
            units += static_cast<char16_t>(character);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and gives the pair
            // D83D DE00.
            units += static_cast<char16_t>(kHighSurrogates + (character - kFirstPair) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogates + (character - kFirstPair) % kSurrogateCount);
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (IsAmong(kHighSurrogates, character) && i + 1 < text.size() && IsAmong(kLowSurrogates, text[i + 1])) {
            character = kFirstPair + (character - kHighSurrogates) * kSurrogateCount + (text[++i] - kLowSurrogates);
        }
        AppendUtf8(bytes, IsSurrogate(character) ? kReplacementCharacter : character);
    }
    return bytes;
}

}  // namespace engine
