/*
 * Looks variables up from the innermost scope outwards and fills the braces in a text. Fill hands
 * each field to Value, which tries it as a variable and then as a sum, whose names are looked up
 * in this same scope.
 */
#include "tools/source/Scope.h"

#include <stdexcept>

#include "tools/common/Text.h"
#include "tools/source/Sum.h"

namespace assets {

Scope Scope::Inner() const {
    Scope inner;
    inner.outer_ = this;
    return inner;
}

const std::string* Scope::Find(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found != variables_.end()) return &found->second;
    return outer_ ? outer_->Find(name) : nullptr;
}

const std::string& Scope::Get(std::string_view name) const {
    if (const std::string* value = Find(name)) return *value;
    throw std::runtime_error("there is no variable \"" + std::string(name) + '"');
}

std::string Scope::Fill(std::string text) const {
    // The last { has no other after it, so the next } closes it. With i = 2, "{x{i}}" becomes
    // "{x2}" and then the value of x2.
    for (auto open = text.rfind('{'); open != std::string::npos; open = text.rfind('{', open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) throw std::runtime_error("a { is not closed");
        text.replace(open, close + 1 - open, Value(Trim(text.substr(open + 1, close - open - 1))));
    }
    return text;
}

std::string Scope::Value(const std::string& field) const {
    if (const std::string* value = Find(field)) return *value;
    const auto colon = field.find(':');
    std::string number = ToText(EvaluateSum(field.substr(0, colon), *this));
    if (colon != std::string::npos) {
        // Pads with zeros up to the width after the colon: "7" with width 3 becomes "007", and
        // longer text stays whole.
        const double digits = ToNumber(field.substr(colon + 1));
        while (static_cast<double>(number.size()) < digits) number.insert(0, "0");
    }
    return number;
}

}  // namespace assets
