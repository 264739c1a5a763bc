/*
 * Turns the text of one JSON-RPC request into the JSON value of its answer. Process parses the
 * text, checks its shape and hands it to Dispatch, which finds the method by name in methods_ and
 * calls it. Unreadable text, a bad shape, an unknown name and unsuitable parameters each end in an
 * error answer with its own code.
 */
#include "platform/unused/rpc/Handler.h"

#include <json/reader.h>

#include <optional>

namespace Json::Rpc {
namespace {

constexpr char kVersion[] = "2.0";

enum ErrorCode { kParseError = -32700, kInvalidRequest = -32600, kMethodNotFound = -32601, kInvalidParams = -32602 };

Value Answer(const Value& id, const char* member, Value content) {
    Value answer;
    answer["jsonrpc"] = kVersion;
    answer["id"] = id;
    answer[member] = std::move(content);
    return answer;
}

Value Error(const Value& id, ErrorCode code, const char* message) {
    Value error;
    error["code"] = code;
    error["message"] = message;
    return Answer(id, "error", error);
}

// The reader reports bad syntax by returning false but excessive nesting by throwing, and both
// become an empty result.
std::optional<Value> Parse(const std::string& text) {
    try {
        if (Value value; Reader().parse(text, value)) return value;
        return std::nullopt;
    } catch (const Exception&) {  // nested too deeply
        return std::nullopt;
    }
}

}  // namespace

Handler::Handler() {
    Value description;
    description["description"] = "List the RPC methods available";
    description["parameters"] = nullValue;
    description["returns"] = "Object that contains description of all methods registered";
    AddMethod(std::make_unique<RpcMethod<Handler>>(*this, &Handler::SystemDescribe, "system.describe", description));
}

void Handler::AddMethod(std::unique_ptr<CallbackMethod> method) {
    const std::string name = method->GetName();
    // A method whose name is already registered replaces the earlier one.
    methods_[name] = std::move(method);
}

Value Handler::Process(const std::string& request) {
    const std::optional<Value> parsed = Parse(request);
    if (!parsed) return Error(nullValue, kParseError, "Parse error.");
    // The id goes back as null because the check may have failed on the id itself, or on a value
    // that has no members.
    if (!Check(*parsed)) return Error(nullValue, kInvalidRequest, "Invalid JSON-RPC request.");
    return Dispatch(*parsed);
}

bool Handler::Check(const Value& request) {
    // The object test must come first, since looking up a member by name in another kind of value
    // fails. A missing member reads as null, so a request without a method is refused, while one
    // without an id passes and is answered with a null id.
    return request.isObject() && request["jsonrpc"] == kVersion && request["method"].isString() &&
           !request["id"].isArray() && !request["id"].isObject();
}

Value Handler::Dispatch(const Value& request) {
    const auto method = methods_.find(request["method"].asString());
    if (method == methods_.end()) return Error(request["id"], kMethodNotFound, "Method not found.");
    try {
        return Answer(request["id"], "result", method->second->Call(request["params"]));
    } catch (const Exception&) {  // the method read a parameter as a type that it does not have
        return Error(request["id"], kInvalidParams, "Invalid params.");
    }
}

Value Handler::SystemDescribe(const Value& /*params*/) {
    Value descriptions;
    for (const auto& [name, method] : methods_) descriptions[name] = method->GetDescription();
    return descriptions;
}

}  // namespace Json::Rpc
