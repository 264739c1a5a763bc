#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <utility>

namespace server {

// A player's attributes as the game reads them: each is {"N": decimal text} or {"S": text}.
class Record {
public:
    Record() = default;
    explicit Record(Json::Value attributes) : attributes_(std::move(attributes)) {}

    // Reads the form in which the game saves, {name: {"Value": attribute}}. Throws RpcError for anything else.
    static Record FromUpdate(const Json::Value& update);

    const Json::Value& Attributes() const { return attributes_; }

    bool Has(const std::string& name) const { return attributes_.isMember(name); }
    // 0 for an attribute that is absent or not a number.
    std::int64_t Number(const std::string& name) const;
    void SetNumber(const std::string& name, std::int64_t value);
    void SetText(const std::string& name, const std::string& value);
    void Remove(const std::string& name) { attributes_.removeMember(name); }
    // Takes every attribute of the other record.
    void Merge(const Record& other);

private:
    Json::Value attributes_{Json::objectValue};
};

// Stops at the limits of the type.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

}  // namespace server
