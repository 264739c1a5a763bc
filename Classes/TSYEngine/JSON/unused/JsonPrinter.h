#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "TSYEngine/JSON/JsonVisitor.h"

namespace TSYJson {

// Writes the values that it visits as JSON text.
class Printer : public Visitor {
public:
    explicit Printer(std::ostream& out, bool pretty = false, std::string indent = "\t", std::string newline = "\n");

    using Visitor::visit;
    bool enter(const Value& container) override;
    bool visit(const String& value) override;
    bool visit(const Number& value) override;
    bool visit(const Boolean& value) override;
    bool visit(const Null& value) override;
    bool exit(const Value& container) override;

private:
    // Writes the comma, the indentation and the member name that the value needs, then the text.
    bool Write(const Value& value, std::string_view text);
    void NewLine();
    void Indent();

    std::ostream& out_;
    bool pretty_;
    std::string indent_;
    std::string newline_;
    int depth_ = 0;
};

}  // namespace TSYJson
