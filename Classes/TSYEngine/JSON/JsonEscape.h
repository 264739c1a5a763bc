#pragma once

#include <string>
#include <string_view>

namespace TSYJson {

// The text as the body of a JSON string. Only quotes, backslashes and control characters change.
std::string Escape(std::string_view text);

// The same between double quotes.
std::string Quote(std::string_view text);

}  // namespace TSYJson
