/*
 * Writes JSON to a stream as a traversal calls it: enter opens a container, visit writes a leaf
 * and exit closes. Separators go in front of a value, in Write, and depth_ counts the open
 * containers, so enter and exit must come in pairs.
 */
#include "TSYEngine/JSON/unused/JsonPrinter.h"

#include <utility>

#include "TSYEngine/JSON/JsonEscape.h"
#include "engine/core/String.h"

namespace TSYJson {

Printer::Printer(std::ostream& out, bool pretty, std::string indent, std::string newline)
    : out_(out), pretty_(pretty), indent_(std::move(indent)), newline_(std::move(newline)) {}

bool Printer::enter(const Value& container) {
    Write(container, container.getType() == Type::Array ? "[" : "{");
    NewLine();
    // Raised after Write, so that the bracket is indented at its parent's level and the members
    // one deeper.
    ++depth_;
    return true;
}

bool Printer::visit(const String& value) {
    return Write(value, Quote(value.getValue()));
}

bool Printer::visit(const Number& value) {
    // Sixteen digits print 0.1 as 0.1; seventeen would give 0.10000000000000001.
    return Write(value, engine::Format("%.16g", value.getValue()));
}

bool Printer::visit(const Boolean& value) {
    return Write(value, value.getValue() ? "true" : "false");
}

bool Printer::visit(const Null& value) {
    return Write(value, "null");
}

bool Printer::exit(const Value& container) {
    // Lowered first, so that the closing bracket lines up with the opening one.
    --depth_;
    NewLine();
    Indent();
    out_ << (container.getType() == Type::Array ? ']' : '}');
    return true;
}

bool Printer::Write(const Value& value, std::string_view text) {
    // The value at which printing starts stands alone, wherever it lies in its document.
    const Value* parent = depth_ > 0 ? value.getParent() : nullptr;
    if (parent && parent->begin()->get() != &value) {
        out_ << ',';
        NewLine();
    }
    Indent();
    if (parent && parent->getType() == Type::Object) out_ << Quote(value.getName()) << (pretty_ ? " : " : ":");
    out_ << text;
    return true;
}

void Printer::NewLine() {
    if (pretty_) out_ << newline_;
}

void Printer::Indent() {
    for (int level = 0; pretty_ && level < depth_; ++level) out_ << indent_;
}

}  // namespace TSYJson
