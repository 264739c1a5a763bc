#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string Trim(std::string_view text);
// The trimmed pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of characters that are not separators.
std::vector<std::string> Words(std::string_view text, std::string_view separators = kBlanks);

// Throws unless the whole text is a number.
double ToNumber(std::string_view text);
// With at most three decimals.
std::string ToText(double number);

// Lower-case hexadecimal.
std::string Md5(std::string_view content);

}  // namespace assets
