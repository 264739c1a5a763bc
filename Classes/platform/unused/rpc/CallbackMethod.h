#pragma once

#include <json/value.h>

#include <string>
#include <utility>

namespace Json::Rpc {

// One method that a Handler offers.
class CallbackMethod {
public:
    CallbackMethod(std::string name, Value description)
        : name_(std::move(name)), description_(std::move(description)) {}
    virtual ~CallbackMethod() = default;

    // The result for a request's "params".
    virtual Value Call(const Value& params) = 0;

    const std::string& GetName() const { return name_; }
    const Value& GetDescription() const { return description_; }

private:
    std::string name_;
    Value description_;
};

// A member function as a method. The object must outlive the handler.
template <typename T>
class RpcMethod : public CallbackMethod {
public:
    using Function = Value (T::*)(const Value& params);

    RpcMethod(T& object, Function function, std::string name, Value description = {})
        : CallbackMethod(std::move(name), std::move(description)), object_(object), function_(function) {}

    Value Call(const Value& params) override { return (object_.*function_)(params); }

private:
    T& object_;
    Function function_;
};

}  // namespace Json::Rpc
