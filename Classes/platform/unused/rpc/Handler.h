#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/unused/rpc/CallbackMethod.h"

namespace Json::Rpc {

// Answers JSON-RPC 2.0 requests from its methods, of which "system.describe" is always one.
class Handler {
public:
    Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    void AddMethod(std::unique_ptr<CallbackMethod> method);

    // The answer, with a "result" or an "error".
    Value Process(const std::string& request);
    // Whether this is a well-formed request.
    static bool Check(const Value& request);

private:
    Value Dispatch(const Value& request);
    Value SystemDescribe(const Value& params);

    std::map<std::string, std::unique_ptr<CallbackMethod>> methods_;
};

}  // namespace Json::Rpc
