#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

#include "server/RpcError.h"

namespace server {

// One call's positional parameters, and the moment at which it arrived. A parameter of the wrong type throws RpcError.
struct Request {
    const Json::Value& params;
    std::int64_t now;  // seconds since the epoch

    // Never empty.
    std::string Text(Json::ArrayIndex index) const {
        Require(params[index].isString() && !params[index].asString().empty(), index, "a text");
        return params[index].asString();
    }

    std::int64_t Number(Json::ArrayIndex index) const {
        Require(params[index].isInt64(), index, "a whole number");
        return params[index].asInt64();
    }

    static void Require(bool holds, Json::ArrayIndex index, const char* expected) {
        if (holds) return;
        throw RpcError(RpcError::kInvalidParams, "parameter " + std::to_string(index + 1) + " must be " + expected);
    }
};

}  // namespace server
