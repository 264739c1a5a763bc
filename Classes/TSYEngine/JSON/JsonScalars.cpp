/*
 * Gives the four leaf kinds their traversal and copying: each hands itself to the visitor and
 * passes the answer back.
 */
#include "TSYEngine/JSON/JsonScalars.h"

#include "TSYEngine/JSON/JsonVisitor.h"

namespace TSYJson {

bool String::traverse(Visitor& visitor) const {
    return visitor.visit(*this);
}

// The copy has neither name nor parent; CloneChildrenInto supplies both when it appends the copy
// to a container.
std::unique_ptr<Value> String::clone() const {
    return std::make_unique<String>(value_);
}

bool Number::traverse(Visitor& visitor) const {
    return visitor.visit(*this);
}

std::unique_ptr<Value> Number::clone() const {
    return std::make_unique<Number>(value_);
}

bool Boolean::traverse(Visitor& visitor) const {
    return visitor.visit(*this);
}

std::unique_ptr<Value> Boolean::clone() const {
    return std::make_unique<Boolean>(value_);
}

bool Null::traverse(Visitor& visitor) const {
    return visitor.visit(*this);
}

std::unique_ptr<Value> Null::clone() const {
    return std::make_unique<Null>();
}

}  // namespace TSYJson
