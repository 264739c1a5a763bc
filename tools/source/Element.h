#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/common/Files.h"

namespace assets {

// An XML element, or a run of text when it has no tag.
struct Element {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    std::string tag{};
    Attributes attributes{};
    std::vector<Element> children{};
    std::string text{};
    // File and line, for error messages.
    std::string place{};

    static Element Load(const Path& file);

    bool Has(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    double Number(const std::string& name, double fallback = 0) const;
    // Two numbers, as in "960x640" or "12 40".
    std::pair<int, int> Pair(const std::string& name, const std::string& fallback = "0 0") const;
    void Set(const std::string& name, const std::string& value);

    // The trimmed text directly inside it.
    std::string InnerText() const;
    std::string Xml() const;
};

// A group around a use, label or emoji: moved to its x and y, and with its other attributes except `consumed`.
Element GroupFor(const Element& element, const std::vector<std::string>& consumed);

}  // namespace assets
