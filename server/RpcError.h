#pragma once

#include <stdexcept>
#include <string>

namespace server {

// Ends a request with a JSON-RPC error; whatever the request had changed is rolled back.
class RpcError : public std::runtime_error {
public:
    enum Code { kParseError = -32700, kInvalidRequest = -32600, kUnknownMethod = -32601, kInvalidParams = -32602 };

    RpcError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}

    Code GetCode() const { return code_; }

private:
    Code code_;
};

}  // namespace server
