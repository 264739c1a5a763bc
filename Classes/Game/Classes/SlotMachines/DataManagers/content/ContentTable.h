#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "DataManagers/requests/JsonView.h"

namespace vodezeri {

// One entry of a content table. Every value is text; a missing one is logged and reads as empty, or 0.
class ContentEntry {
public:
    // The entry that stands in for a missing one, which has been logged already.
    static const ContentEntry& None();

    ContentEntry() = default;
    explicit ContentEntry(JsonView entry);

    explicit operator bool() const { return this != &None(); }
    bool Has(std::string_view member) const { return members_.contains(member); }
    bool Holds(std::string_view member, std::string_view value) const;
    const std::string& Text(std::string_view member) const;
    std::int64_t Integer(std::string_view member) const { return ToInteger(Text(member)); }
    int Int(std::string_view member) const { return Narrow(Integer(member)); }

private:
    std::map<std::string, std::string, std::less<>> members_;
};

// A named list of entries. A lookup that fails is logged and gives ContentEntry::None().
class ContentTable {
public:
    ContentTable(std::string name, JsonView entries);

    const ContentEntry& At(int index) const;
    const ContentEntry& First(std::string_view member, std::string_view value, int fromIndex = 0) const;
    const ContentEntry& Last(std::string_view member, std::string_view value) const;

    int size() const { return static_cast<int>(entries_.size()); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    const ContentEntry& Missing(std::string_view member, std::string_view value) const;

    std::string name_;
    std::vector<ContentEntry> entries_;
};

}  // namespace vodezeri
