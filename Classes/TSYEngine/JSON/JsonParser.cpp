/*
 * Turns JSON text into a tree of values in one forward pass. The unread rest of the text is the
 * parser's only state: each reader takes its part off the front and leaves the next to go on from
 * there. ReadValue chooses a reader by what comes first, and the array and object readers call it
 * again for their children. When an error is thrown, the unique_ptrs on the way out free what was
 * built.
 */
#include "TSYEngine/JSON/JsonParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "TSYEngine/JSON/JsonContainers.h"

namespace TSYJson {

namespace {

// Deeper documents would overflow a worker's stack.
constexpr int kMaxDepth = 512;
// Far beyond the range of a double.
constexpr double kMaxPower = 9999;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

double ScaleByPowerOfTen(double mantissa, double power) {
    // Zero times an infinite factor, or infinity divided by one, would give NaN.
    if (mantissa == 0 || std::isinf(mantissa)) return mantissa;
    double factor = 1;
    double square = 10;
    // Squares its way up: for power 5 the factor takes 10, skips 100 and takes 10000, giving
    // 100000. The cap comes before the cast because a double too large for an int has no defined
    // conversion.
    for (int bits = static_cast<int>(std::min(std::abs(power), kMaxPower)); bits != 0; bits /= 2) {
        if (bits % 2 != 0) factor *= square;
        square *= square;
    }
    // Divides for a negative power because 10 is exact in a double and 0.1 is not.
    return power < 0 ? mantissa / factor : mantissa * factor;
}

void AppendUtf8(std::string& text, char32_t point) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte, each carrying six bits. For 0x20AC that is 2, and the
    // bytes are E2 82 AC.
    int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeadMarks[trailing] | point >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F));
}

}  // namespace

std::unique_ptr<Value> Parser::Parse(std::string_view text) {
    // Without a NUL, find gives npos and substr keeps everything. After the cut, a NUL from Peek
    // can only mean the end of the text.
    return Parser(text.substr(0, text.find('\0'))).ReadValue(0);
}

std::unique_ptr<Value> Parser::ReadValue(int depth) {
    SkipSpace();
    const char first = Peek();
    if (first == '"') return std::make_unique<String>(ReadString());
    if (first == '-' || IsDigit(first)) return std::make_unique<Number>(ReadNumber());
    if (Take("[") || Take("{")) {
        // The top value has depth 0, so 512 containers may be nested and the 513th throws.
        if (depth == kMaxDepth) throw JsonError("nesting is too deep");
        return first == '[' ? ReadArray(depth + 1) : ReadObject(depth + 1);
    }
    if (Take("true")) return std::make_unique<Boolean>(true);
    if (Take("false")) return std::make_unique<Boolean>(false);
    if (Take("null")) return std::make_unique<Null>();
    throw JsonError("unexpected character");
}

std::unique_ptr<Value> Parser::ReadArray(int depth) {
    std::unique_ptr<Value> array = std::make_unique<Array>();
    if (TakeAfterSpace("]")) return array;
    do {
        // Reads a value straight after a comma, so [1,] fails in ReadValue.
        array->AppendChild(ReadValue(depth), "");
    } while (TakeAfterSpace(","));
    if (!Take("]")) throw JsonError("expected ']' or ',' after array element");
    return array;
}

std::unique_ptr<Value> Parser::ReadObject(int depth) {
    std::unique_ptr<Value> object = std::make_unique<Object>();
    if (TakeAfterSpace("}")) return object;
    do {
        SkipSpace();
        std::string name = ReadString();
        if (!TakeAfterSpace(":")) throw JsonError("expected ':' before object value");
        // Appends without looking the name up, which is how duplicate names survive in document
        // order.
        object->AppendChild(ReadValue(depth), std::move(name));
    } while (TakeAfterSpace(","));
    if (!Take("}")) throw JsonError("expected '}' or ',' after object element");
    return object;
}

std::string Parser::ReadString() {
    // Drops the opening quote unchecked; ReadValue has already seen it, but ReadObject has not.
    Next();
    std::string text;
    for (char c = Next(); c != '"' && c != '\0'; c = Next()) {
        if (c == '\\') {
            ReadEscape(text);
        } else {
            text += c;
        }
    }
    return text;
}

void Parser::ReadEscape(std::string& text) {
    switch (const char c = Next()) {
        // The text ended after the backslash. Next keeps giving NUL there, so the loop in
        // ReadString ends too.
        case '\0': break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': AppendUtf8(text, ReadCodePoint()); break;
        // Covers the quote, backslash and slash, and lets an unknown escape stand for its own
        // character.
        default: text += c;
    }
}

char32_t Parser::ReadCodePoint() {
    constexpr char32_t kHighSurrogate = 0xD800;
    constexpr char32_t kLowSurrogate = 0xDC00;
    constexpr char32_t kPayload = 0x3FF;

    const char32_t first = ReadCodeUnit();
    if (first == 0 || (first & ~kPayload) == kLowSurrogate) throw JsonError("bad unicode character");
    if ((first & ~kPayload) != kHighSurrogate) return first;
    if (!Take("\\u")) throw JsonError("expected second unicode surrogate part");
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first & kPayload) << 10) + (ReadCodeUnit() & kPayload);
}

char32_t Parser::ReadCodeUnit() {
    constexpr int kDigits = 4;
    const auto digits = rest_.substr(0, kDigits);
    unsigned unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    // from_chars stops at the first character that is not a hex digit, so fewer than four digits,
    // or a text that ends early, fails here.
    if (end - digits.data() != kDigits) throw JsonError("bad escaped character");
    rest_.remove_prefix(kDigits);
    return unit;
}

double Parser::ReadNumber() {
    const double sign = Take("-") ? -1 : 1;
    if (Take("0") && IsDigit(Peek())) throw JsonError("leading zeros are not allowed");
    double mantissa = 0;
    ReadDigits(mantissa);

    int fractionDigits = 0;
    if (Take(".")) {
        // Fraction digits go on filling the same mantissa, and the exponent makes up for them:
        // 12.5e2 becomes 125 times 10 to the power 2 - 1, or 1250.
        fractionDigits = ReadDigits(mantissa);
        if (fractionDigits == 0) throw JsonError("expected digit after '.'");
    }
    // A double, since a long run of exponent digits would overflow an int.
    double exponent = 0;
    if (Take("e") || Take("E")) {
        const bool negative = !Take("+") && Take("-");
        if (ReadDigits(exponent) == 0) throw JsonError("expected digit after 'e' or 'E'");
        if (negative) exponent = -exponent;
    }
    return sign * ScaleByPowerOfTen(mantissa, exponent - fractionDigits);
}

// Shifts a run of digits into the number, and tells how many there were.
int Parser::ReadDigits(double& number) {
    int count = 0;
    for (; IsDigit(Peek()); ++count) number = number * 10 + (Next() - '0');
    return count;
}

char Parser::Next() {
    const char c = Peek();
    if (!rest_.empty()) rest_.remove_prefix(1);
    return c;
}

// Takes nothing when the word does not match, so callers can try one word after another.
bool Parser::Take(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
}

bool Parser::TakeAfterSpace(std::string_view word) {
    SkipSpace();
    return Take(word);
}

void Parser::SkipSpace() {
    // When only blanks are left, find_first_not_of gives npos, and min turns that into the whole
    // rest.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\r"), rest_.size()));
}

}  // namespace TSYJson
