#pragma once

#include <map>
#include <string>
#include <string_view>

namespace assets {

using Variables = std::map<std::string, std::string, std::less<>>;

// The variables in force at some point of a source: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(Variables variables = {}) : variables_(std::move(variables)) {}

    // A scope that must not outlive this one.
    Scope Inner() const;

    void Set(const std::string& name, const std::string& value) { variables_[name] = value; }
    const std::string* Find(std::string_view name) const;
    // Throws when there is no such variable.
    const std::string& Get(std::string_view name) const;

    // The text with each {variable} and {sum} replaced, innermost first.
    std::string Fill(std::string text) const;

private:
    std::string Value(const std::string& field) const;

    Variables variables_;
    const Scope* outer_ = nullptr;
};

}  // namespace assets
