#pragma once

#include "TSYEngine/JSON/JsonScalars.h"

namespace TSYJson {

// What Value::traverse calls. Answering false to `visit` or `exit` skips the siblings that follow.
class Visitor {
public:
    virtual ~Visitor() = default;

    virtual bool enter(const Value& /*container*/) { return true; }
    virtual bool visit(const Value&) { return true; }
    virtual bool visit(const String&) { return true; }
    virtual bool visit(const Number&) { return true; }
    virtual bool visit(const Boolean&) { return true; }
    virtual bool visit(const Null&) { return true; }
    virtual bool exit(const Value& /*container*/) { return true; }
};

}  // namespace TSYJson
