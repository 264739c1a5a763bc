/*
 * Copies JSON entries into maps of text and finds them by position or by the value of a member.
 * Lookups hand out references, either into the table or to the one shared None() entry, so callers
 * can chain a read without a null check. A failed lookup is logged where it happens, and reads
 * from None() then stay quiet.
 */
#include "DataManagers/content/ContentTable.h"

#include <utility>

#include "engine/core/Log.h"

namespace vodezeri {

const ContentEntry& ContentEntry::None() {
    // Never destroyed, so references to it hold until the process ends. The bool operator compares
    // addresses with this one object; a copy of it would therefore test as true.
    static const auto& none = *new ContentEntry;
    return none;
}

ContentEntry::ContentEntry(JsonView entry) {
    for (auto& name : entry.MemberNames()) {
        // A member that gives no text is left out, so Has() is false for it. The name is moved
        // only after it has served for the lookup.
        if (auto text = entry[name].Text()) members_.emplace(std::move(name), std::move(*text));
    }
}

bool ContentEntry::Holds(std::string_view member, std::string_view value) const {
    const auto found = members_.find(member);
    return found != members_.end() && found->second == value;
}

const std::string& ContentEntry::Text(std::string_view member) const {
    static const auto& empty = *new std::string;
    const auto found = members_.find(member);
    if (found != members_.end()) return found->second;
    // None() is skipped here because the lookup that returned it has written its own line.
    if (*this) engine::Log("A content entry has no %s", std::string(member).c_str());
    return empty;
}

ContentTable::ContentTable(std::string name, JsonView entries) : name_(std::move(name)) {
    for (const JsonView entry : entries.Elements()) entries_.emplace_back(entry);
}

const ContentEntry& ContentTable::At(int index) const {
    if (index < 0 || index >= size()) return Missing("index", std::to_string(index));
    return entries_[index];
}

const ContentEntry& ContentTable::First(std::string_view member, std::string_view value, int fromIndex) const {
    // A start at or past the end finds nothing and is logged like any other miss.
    for (int index = fromIndex; index < size(); ++index) {
        if (entries_[index].Holds(member, value)) return entries_[index];
    }
    return Missing(member, value);
}

const ContentEntry& ContentTable::Last(std::string_view member, std::string_view value) const {
    // Searches from the back: where several entries hold the value, this gives the latest and
    // First() the earliest.
    for (int index = size() - 1; index >= 0; --index) {
        if (entries_[index].Holds(member, value)) return entries_[index];
    }
    return Missing(member, value);
}

const ContentEntry& ContentTable::Missing(std::string_view member, std::string_view value) const {
    engine::Log("The content table %s has no entry with %s %s", name_.c_str(), std::string(member).c_str(),
                std::string(value).c_str());
    return ContentEntry::None();
}

}  // namespace vodezeri
