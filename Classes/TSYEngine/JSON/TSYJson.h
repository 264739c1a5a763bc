#pragma once

#include <string_view>

#include "TSYEngine/JSON/JsonContainers.h"

namespace TSYJson {

// A JSON document, whose only child is the top value:
//
//     const TSYJson::Root reply(text);
//     const double coins = reply.getObject().getObject("result").getNumber("coins").getValue();
//
// Bad text and failed lookups throw JsonError, which callers catch and answer with their defaults.
class Root : public Value {
public:
    Root() = default;
    explicit Root(std::string_view text);

    // Replaces the top value. No text changes nothing, and neither does text that throws.
    void parse(const char* text);

    const Object& getObject() const { return Top(Type::Object).toObject(); }
    Object& getObject() { return Top(Type::Object).toObject(); }
    const Array& getArray() const { return Top(Type::Array).toArray(); }
    Array& getArray() { return Top(Type::Array).toArray(); }

    // Makes the value, which it takes over, or a clone of it the top value.
    void linkValue(Value* value);
    void setValue(const Value& value);

    Type getType() const override { return Type::Root; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    Value& Top(Type type) const;
};

}  // namespace TSYJson
