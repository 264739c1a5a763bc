/*
 * Parses JSON strictly and gives typed, optional access to the result. ParseJson first lets
 * StrictJson walk the text, which consumes rest_ from the front and answers only yes or no, and
 * then has jsoncpp build the document. JsonView points into that document, and a failed lookup
 * leads to the null value, so a path can go on from there. The functions at the end turn text into
 * numbers without reporting errors.
 */
#include "DataManagers/requests/JsonView.h"

#include <json/reader.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/core/String.h"

namespace vodezeri {
namespace {

constexpr int kDeepestNesting = 1000;  // as deep as jsoncpp's reader goes

// Recognises one JSON value with white space around it and nothing else. jsoncpp's reader, which builds the document,
// would also take comments, text after the value and numbers such as 012.
class StrictJson {
public:
    static bool Holds(std::string_view text) {
        StrictJson json(text);
        if (!json.Value(0)) return false;
        json.SkipSpace();
        return json.rest_.empty();
    }

private:
    explicit StrictJson(std::string_view text) : rest_(text) {}

    bool Value(int depth) {
        SkipSpace();
        // The depth is checked before going further in, which bounds the recursion: the outermost
        // value is at 0, and one at 1001 is refused.
        if (depth > kDeepestNesting || rest_.empty()) return false;
        switch (rest_.front()) {
            case '{': return Members(depth + 1);
            case '[': return Elements(depth + 1);
            case '"': return String();
            case 't': return Take("true");
            case 'f': return Take("false");
            case 'n': return Take("null");
            default: return Number();
        }
    }

    bool Members(int depth) {
        Take("{");
        if (TakeAfterSpace("}")) return true;
        do {
            SkipSpace();
            // After a comma another member must follow, so {"a":1,} fails here on the closing
            // brace.
            if (!String() || !TakeAfterSpace(":") || !Value(depth)) return false;
        } while (TakeAfterSpace(","));
        return TakeAfterSpace("}");
    }

    bool Elements(int depth) {
        Take("[");
        if (TakeAfterSpace("]")) return true;
        do {
            if (!Value(depth)) return false;
        } while (TakeAfterSpace(","));
        return TakeAfterSpace("]");
    }

    bool String() {
        if (!Take("\"")) return false;
        while (!rest_.empty()) {
            const char next = rest_.front();
            rest_.remove_prefix(1);
            if (next == '"') return true;
            // The cast matters where char is signed: the bytes of UTF-8 text above 127 would be
            // negative and be taken for control characters.
            if (static_cast<unsigned char>(next) < ' ' || (next == '\\' && !Escape())) return false;
        }
        return false;
    }

    bool Escape() {
        const bool unicode = Take("u");
        const std::size_t length = unicode ? 4 : 1;
        const std::string_view allowed = unicode ? "0123456789abcdefABCDEF" : "\"\\/bfnrt";
        if (rest_.size() < length || rest_.substr(0, length).find_first_not_of(allowed) != std::string_view::npos) {
            return false;
        }
        rest_.remove_prefix(length);
        return true;
    }

    // A zero that begins the whole part stands alone, so that 012 ends after the 0 and what follows fails.
    bool Number() {
        Take("-");
        // In -0.5e+3 the sign, 0, .5 and e+3 are taken in turn. In "12." no digit follows the
        // point, so it fails.
        if (!Take("0") && !Digits()) return false;
        if (Take(".") && !Digits()) return false;
        if (Take("e") || Take("E")) {
            if (!Take("+")) Take("-");
            return Digits();
        }
        return true;
    }

    bool Digits() {
        // When only digits are left the search gives npos, which min turns into the remaining
        // length.
        const std::size_t count = std::min(rest_.find_first_not_of("0123456789"), rest_.size());
        rest_.remove_prefix(count);
        return count > 0;
    }

    bool Take(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    bool TakeAfterSpace(std::string_view word) {
        SkipSpace();
        return Take(word);
    }

    void SkipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\r"), rest_.size())); }

    std::string_view rest_;
};

}  // namespace

JsonView JsonView::operator[](std::string_view member) const {
    const auto* found = IsObject() ? value_->find(member.data(), member.data() + member.size()) : nullptr;
    return found ? JsonView(*found) : JsonView();
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    if (!IsArray()) return elements;
    for (const auto& element : *value_) elements.emplace_back(element);
    return elements;
}

std::vector<std::string> JsonView::MemberNames() const {
    return IsObject() ? value_->getMemberNames() : std::vector<std::string>{};
}

std::optional<std::string> JsonView::Text() const {
    if (!value_->isString()) return std::nullopt;
    return value_->asString();
}

std::optional<std::int64_t> JsonView::Number() const {
    if (value_->isInt64()) return value_->asInt64();
    if (!value_->isDouble()) return std::nullopt;
    // Casting a double outside the range of int64 is undefined, so it is first clamped to a bound
    // just below 2^63: 1e30 becomes 9000000000000000000.
    constexpr double kLimit = 9e18;
    return static_cast<std::int64_t>(std::clamp(value_->asDouble(), -kLimit, kLimit));
}

std::optional<std::int64_t> JsonView::Decimal() const {
    // Text without a number at its start gives 0 here, not none.
    return value_->isString() ? ToInteger(value_->asString()) : Number();
}

Json::Value ParseJson(const std::string& text) {
    // The valid text null gives the same result as a failure, so a caller cannot tell the two
    // apart.
    if (!StrictJson::Holds(text)) return {};
    try {
        Json::Value document;
        if (Json::Reader().parse(text, document, false)) return document;
    } catch (const Json::Exception&) {
        // Nested too deeply, which no document of ours is.
    }
    return {};
}

std::int64_t ToInteger(const std::string& text) {
    // strtoll skips leading white space, stops at the first character that does not fit and holds
    // at the limits of its type: "12.7" gives 12.
    return std::strtoll(text.c_str(), nullptr, 10);
}

float ToFloat(const std::string& text) {
    return engine::String(text).FloatValue();
}

int Narrow(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

}  // namespace vodezeri
