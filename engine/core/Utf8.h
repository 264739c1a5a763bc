#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each byte that is not part of a well-formed character becomes kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);

// A surrogate without its partner becomes kReplacementCharacter.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
