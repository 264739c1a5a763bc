#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Makes a text safe as one value in an address's query.
std::string PercentEncode(std::string_view text);

}  // namespace tessaly
