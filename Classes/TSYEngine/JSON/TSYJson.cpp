/*
 * Manages the single child of a document; parsing, linking and copying all end in linkValue, which
 * replaces that child.
 */
#include "TSYEngine/JSON/TSYJson.h"

#include "TSYEngine/JSON/JsonParser.h"

namespace TSYJson {

Root::Root(std::string_view text) {
    linkValue(Parser::Parse(text).release());
}

void Root::parse(const char* text) {
    // Parsing finishes before anything is linked, so an exception leaves the old top value in
    // place.
    if (text) linkValue(Parser::Parse(text).release());
}

void Root::linkValue(Value* value) {
    LinkChild(value, "", 0, Link::Replace);
}

void Root::setValue(const Value& value) {
    linkValue(value.clone().release());
}

bool Root::traverse(Visitor& visitor) const {
    if (Size() != 0) Child(0).traverse(visitor);
    return true;
}

std::unique_ptr<Value> Root::clone() const {
    return CloneChildrenInto(std::make_unique<Root>());
}

Value& Root::Top(Type type) const {
    // Checking the kind here guards the getters' casts.
    if (Size() == 0 || Child(0).getType() != type) throw JsonError(WrongKindMessage(type));
    return Child(0);
}

}  // namespace TSYJson
