/*
 * Holds what all JSON nodes share: checked conversion to a concrete kind, and the ownership,
 * copying and walking of children. Containers work out a position and leave the change to
 * LinkChild or RemoveChild, so the parent pointer, name and child list are kept in step in one
 * place.
 */
#include "TSYEngine/JSON/JsonValue.h"

#include <utility>

#include "TSYEngine/JSON/JsonContainers.h"
#include "TSYEngine/JSON/JsonVisitor.h"

namespace TSYJson {

namespace {

// Node is deduced as const or not, so one template serves both sets of conversions. The cast is
// valid because each concrete class returns a Type of its own.
template <typename Kind, typename Node>
Kind& As(Node& value, Type type) {
    if (value.getType() != type) throw JsonNull(WrongKindMessage(type));
    return static_cast<Kind&>(value);
}

}  // namespace

const char* WrongKindMessage(Type wanted) {
    switch (wanted) {
        case Type::Boolean: return "value is not a boolean";
        case Type::Number: return "value is not a number";
        case Type::String: return "value is not a string";
        case Type::Array: return "value is not an array";
        default: return "value is not an object";
    }
}

Value::~Value() = default;

Boolean& Value::toBoolean() {
    return As<Boolean>(*this, Type::Boolean);
}

Number& Value::toNumber() {
    return As<Number>(*this, Type::Number);
}

String& Value::toString() {
    return As<String>(*this, Type::String);
}

Array& Value::toArray() {
    return As<Array>(*this, Type::Array);
}

Object& Value::toObject() {
    return As<Object>(*this, Type::Object);
}

const Boolean& Value::toBoolean() const {
    return As<const Boolean>(*this, Type::Boolean);
}

const Number& Value::toNumber() const {
    return As<const Number>(*this, Type::Number);
}

const String& Value::toString() const {
    return As<const String>(*this, Type::String);
}

const Array& Value::toArray() const {
    return As<const Array>(*this, Type::Array);
}

const Object& Value::toObject() const {
    return As<const Object>(*this, Type::Object);
}

void Value::LinkChild(Value* value, std::string name, std::size_t position, Link link) {
    if (value->parent_) throw JsonError("value is already linked to JSON object");
    // Replacing at Size() has nothing to replace and becomes an append. The empty slot is made
    // first: if that allocation throws, the value has no parent yet and still belongs to the
    // caller.
    if (link == Link::Insert || position == Size()) {
        children_.emplace(children_.begin() + static_cast<std::ptrdiff_t>(position));
    }
    // On a replacement this destroys the old child and everything below it.
    children_[position].reset(value);
    value->parent_ = this;
    value->name_ = std::move(name);
}

Value& Value::AppendChild(std::unique_ptr<Value> value, std::string name) {
    LinkChild(value.release(), std::move(name), Size(), Link::Insert);
    return *children_.back();
}

void Value::RemoveChild(std::size_t position) {
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(position));
}

// Each child's clone copies its own subtree in turn, and the names are added here because clone
// leaves them out.
std::unique_ptr<Value> Value::CloneChildrenInto(std::unique_ptr<Value> copy) const {
    for (const auto& child : children_) copy->AppendChild(child->clone(), child->name_);
    return copy;
}

bool Value::TraverseContainer(Visitor& visitor) const {
    visitor.enter(*this);
    for (const auto& child : children_) {
        // A stop skips the remaining siblings only. The exit call still follows, so it pairs with
        // enter, and its answer decides whether the parent's loop goes on.
        if (!child->traverse(visitor)) break;
    }
    return visitor.exit(*this);
}

}  // namespace TSYJson
