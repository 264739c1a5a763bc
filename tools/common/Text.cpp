/*
 * Small text helpers: trimming, splitting, strict number parsing, number formatting and digests.
 * Numbers are read and written with the charconv functions, so the locale has no influence on
 * them.
 */
#include "tools/common/Text.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "tools/common/Handle.h"

namespace assets {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The bound includes the size itself, so "a," gives "a" and an empty piece, and an empty text
    // gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last word `end` is npos; substr then stops at the end of the text, and the next
        // search finds nothing.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

double ToNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must reach the end, so "4px" is refused, as are infinity and NaN, which from_chars
    // would accept.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number)) {
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
    }
    return number;
}

std::string ToText(double number) {
    // Written as a negation so that NaN fails too. The limit also keeps the digits within the
    // buffer.
    if (!(std::abs(number) < 1e15)) throw std::runtime_error("a sum has no finite result");
    char digits[32];
    // Adding 0 turns -0 into 0.
    const double rounded = std::round(number * 1000) / 1000 + 0.0;
    // The fixed format avoids exponents: a million is written as 1000000.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string Md5(std::string_view content) {
    const auto* bytes = reinterpret_cast<const guchar*>(content.data());
    return Handle<char, g_free>(g_compute_checksum_for_data(G_CHECKSUM_MD5, bytes, content.size())).get();
}

}  // namespace assets
