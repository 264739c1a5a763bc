#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vodezeri {

// Achievements, worlds or offers, in the order in which they were added. Stored as the text {"first":1,"second":1}.
class NameSet {
public:
    NameSet() = default;
    // Empty when the text is not a JSON object.
    explicit NameSet(const std::string& text);

    std::string Text() const;
    bool empty() const { return names_.empty(); }
    bool Contains(std::string_view name) const;
    bool ContainsAll(const NameSet& other) const;
    // False when the name was there already.
    bool Add(std::string_view name);
    void AddAll(const NameSet& other);
    void Remove(std::string_view name) { std::erase(names_, name); }

private:
    std::vector<std::string> names_;
};

}  // namespace vodezeri
