#pragma once

#include <string>
#include <string_view>

#include "TSYEngine/JSON/JsonScalars.h"

namespace TSYJson {

// Named members in document order. A name may occur twice; lookups find the first.
class Object : public Value {
public:
    // None when there is no such member.
    const Value* find(std::string_view name) const;

    // Each throws JsonNull for a member that is missing or of another kind.
    const Value& getValue(std::string_view name) const;
    Value& getValue(std::string_view name);
    const Object& getObject(std::string_view name) const { return getValue(name).toObject(); }
    const Array& getArray(std::string_view name) const { return getValue(name).toArray(); }
    const String& getString(std::string_view name) const { return getValue(name).toString(); }
    const Number& getNumber(std::string_view name) const { return getValue(name).toNumber(); }
    const Boolean& getBoolean(std::string_view name) const { return getValue(name).toBoolean(); }

    // Each of these appends a member, or replaces the one of that name. Linking takes the value over; when it throws,
    // the safe form destroys a value that nobody else owns.
    void linkValue(std::string_view name, Value* value);
    void linkValueSafe(std::string_view name, Value* value);
    void setValue(std::string_view name, const Value& value);
    Object& createObject(std::string_view name);
    Array& createArray(std::string_view name);
    void removeValue(std::string_view name);

    Type getType() const override { return Type::Object; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    std::size_t PositionOf(std::string_view name) const;
    std::size_t RequiredPositionOf(std::string_view name) const;
};

// Elements in document order. An index below 0 means the first; one past the last throws JsonNull.
class Array : public Value {
public:
    enum class LinkMode { Append, InsertBefore, Replace };

    const Value& getValue(int index) const { return Child(PositionOf(index)); }
    Value& getValue(int index) { return Child(PositionOf(index)); }
    const Object& getObject(int index) const { return getValue(index).toObject(); }

    // Linking takes the value over; when it throws, the safe form destroys a value that nobody else owns.
    void linkValueInt(Value* value, int index, LinkMode mode);
    void linkValueSafe(Value* value, int index, LinkMode mode);
    void removeValue(int index) { RemoveChild(PositionOf(index)); }

    Type getType() const override { return Type::Array; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    std::size_t PositionOf(int index) const;
};

}  // namespace TSYJson
