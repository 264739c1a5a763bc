/*
 * Implements the two JSON containers, which differ mainly in how they find a child: by a scan over
 * names or by a checked index. The position found goes to the base class, which stores, replaces
 * and removes children for both. The safe linking forms wrap the plain ones, and an object's
 * setValue, createObject and createArray go through them.
 */
#include "TSYEngine/JSON/JsonContainers.h"

#include <algorithm>

namespace TSYJson {

namespace {

// A value that has a parent by now belongs to that parent, so deleting it here would free it
// twice.
template <typename Linking>
void LinkOrDestroy(Value* value, Linking link) {
    try {
        link();
    } catch (...) {
        if (!value->getParent()) delete value;
        throw;
    }
}

}  // namespace

// Gives Size() when no name matches, which linkValue uses directly as the place to append.
std::size_t Object::PositionOf(std::string_view name) const {
    return std::find_if(begin(), end(), [&](const auto& member) { return member->getName() == name; }) - begin();
}

std::size_t Object::RequiredPositionOf(std::string_view name) const {
    const auto position = PositionOf(name);
    if (position == Size()) throw JsonNull("value not found: " + std::string(name));
    return position;
}

const Value* Object::find(std::string_view name) const {
    const auto position = PositionOf(name);
    return position == Size() ? nullptr : &Child(position);
}

const Value& Object::getValue(std::string_view name) const {
    return Child(RequiredPositionOf(name));
}

Value& Object::getValue(std::string_view name) {
    return Child(RequiredPositionOf(name));
}

void Object::linkValue(std::string_view name, Value* value) {
    LinkChild(value, std::string(name), PositionOf(name), Link::Replace);
}

void Object::linkValueSafe(std::string_view name, Value* value) {
    LinkOrDestroy(value, [&] { linkValue(name, value); });
}

// The clone is complete before linking replaces anything, so the source may even be the member
// being replaced.
void Object::setValue(std::string_view name, const Value& value) {
    linkValueSafe(name, value.clone().release());
}

// Replacing a member of that name destroys it, so references to the earlier one end here.
Object& Object::createObject(std::string_view name) {
    auto* object = new Object;
    linkValueSafe(name, object);
    return *object;
}

Array& Object::createArray(std::string_view name) {
    auto* array = new Array;
    linkValueSafe(name, array);
    return *array;
}

// Removes the first match only; a later member of the same name is then the one that lookups find.
void Object::removeValue(std::string_view name) {
    const auto position = PositionOf(name);
    if (position != Size()) RemoveChild(position);
}

bool Object::traverse(Visitor& visitor) const {
    return TraverseContainer(visitor);
}

std::unique_ptr<Value> Object::clone() const {
    return CloneChildrenInto(std::make_unique<Object>());
}

std::size_t Array::PositionOf(int index) const {
    const auto position = static_cast<std::size_t>(std::max(index, 0));
    if (position >= Size()) throw JsonNull("index out of range");
    return position;
}

void Array::linkValueInt(Value* value, int index, LinkMode mode) {
    // Append ignores the index. It passes Size() with Link::Replace, which LinkChild treats as an
    // insertion at the end.
    const auto position = mode == LinkMode::Append ? Size() : PositionOf(index);
    LinkChild(value, "", position, mode == LinkMode::InsertBefore ? Link::Insert : Link::Replace);
}

void Array::linkValueSafe(Value* value, int index, LinkMode mode) {
    LinkOrDestroy(value, [&] { linkValueInt(value, index, mode); });
}

bool Array::traverse(Visitor& visitor) const {
    return TraverseContainer(visitor);
}

std::unique_ptr<Value> Array::clone() const {
    return CloneChildrenInto(std::make_unique<Array>());
}

}  // namespace TSYJson
