/*
 * Keeps unique names in a vector, which preserves their order, and converts them to and from a
 * JSON object whose members are the names. Lookups are linear.
 */
#include "DataManagers/record/NameSet.h"

#include <json/writer.h>

#include <algorithm>

#include "DataManagers/requests/JsonView.h"

namespace vodezeri {

NameSet::NameSet(const std::string& text) {
    const Json::Value set = ParseJson(text);
    names_ = JsonView(set).MemberNames();
    // Only members with a number count: {"a":1,"b":"x"} gives just a.
    std::erase_if(names_, [&set](const std::string& name) { return !set[name].isNumeric(); });
    // The parser lists members by name; a saved set keeps the order that it had.
    std::sort(names_.begin(), names_.end(), [&set](const std::string& first, const std::string& second) {
        // Compares where the values stand in the text: in {"b":1,"a":1} they start at 5 and 11, so
        // b comes before a again.
        return set[first].getOffsetStart() < set[second].getOffsetStart();
    });
}

std::string NameSet::Text() const {
    std::string members;
    for (const auto& name : names_) {
        if (!members.empty()) members += ',';
        // Quoting escapes special characters, so a name with a quotation mark in it still gives
        // valid JSON.
        members += Json::valueToQuotedString(name.c_str()) + ":1";
    }
    return '{' + members + '}';
}

bool NameSet::Contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

bool NameSet::ContainsAll(const NameSet& other) const {
    // True for an empty set, whatever this one holds.
    return std::all_of(other.names_.begin(), other.names_.end(), [this](const auto& name) { return Contains(name); });
}

bool NameSet::Add(std::string_view name) {
    // A name added again keeps its first place; AddAll() relies on this to merge without
    // duplicates.
    if (Contains(name)) return false;
    names_.emplace_back(name);
    return true;
}

void NameSet::AddAll(const NameSet& other) {
    for (const auto& name : other.names_) Add(name);
}

}  // namespace vodezeri
