#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TSYJson {

// Text that is not JSON, or a document that is used wrongly.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lookup that found nothing usable.
class JsonNull : public JsonError {
public:
    using JsonError::JsonError;
};

enum class Type { Root, Object, Array, String, Number, Boolean, Null };

// What an error says of a value that is not of the wanted kind.
const char* WrongKindMessage(Type wanted);

class Array;
class Boolean;
class Number;
class Object;
class String;
class Visitor;

// A node of a JSON document. It owns its children: `for (const auto& child : value)` walks them in document order.
class Value {
public:
    virtual ~Value();
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    virtual Type getType() const = 0;
    bool isNull() const { return getType() == Type::Null; }

    // Each throws JsonNull when the value is of another kind.
    Boolean& toBoolean();
    Number& toNumber();
    String& toString();
    Array& toArray();
    Object& toObject();
    const Boolean& toBoolean() const;
    const Number& toNumber() const;
    const String& toString() const;
    const Array& toArray() const;
    const Object& toObject() const;

    // False when the visitor asks to stop.
    virtual bool traverse(Visitor& visitor) const = 0;
    virtual std::unique_ptr<Value> clone() const = 0;

    // Empty unless the value is a member of an object.
    const std::string& getName() const { return name_; }
    const Value* getParent() const { return parent_; }
    int getChildCount() const { return static_cast<int>(children_.size()); }
    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }

protected:
    enum class Link { Insert, Replace };

    Value() = default;

    // Makes `value` the child at `position` and takes it over. Throws JsonError when it already has a parent.
    void LinkChild(Value* value, std::string name, std::size_t position, Link link);
    Value& AppendChild(std::unique_ptr<Value> value, std::string name);
    void RemoveChild(std::size_t position);
    std::unique_ptr<Value> CloneChildrenInto(std::unique_ptr<Value> copy) const;
    bool TraverseContainer(Visitor& visitor) const;

    Value& Child(std::size_t position) const { return *children_[position]; }
    std::size_t Size() const { return children_.size(); }

private:
    friend class Parser;

    Value* parent_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<Value>> children_;
};

}  // namespace TSYJson
