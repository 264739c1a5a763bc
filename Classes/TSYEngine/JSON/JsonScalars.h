/*
 * Declares the JSON values that hold no children: text, numbers, booleans and null. Each reports
 * its own Type, which the checked conversions in Value compare before they cast, so a class and
 * its tag must stay paired. Their contents are set at construction and have no setter; to change
 * one, link a new value in its place.
 */
#pragma once

#include <string>
#include <utility>

#include "TSYEngine/JSON/JsonValue.h"

namespace TSYJson {

// A text in UTF-8, with its escapes resolved.
class String : public Value {
public:
    explicit String(std::string value) : value_(std::move(value)) {}

    const std::string& getValue() const { return value_; }
    Type getType() const override { return Type::String; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    std::string value_;
};

// Any number, whole or not.
class Number : public Value {
public:
    explicit Number(double value) : value_(value) {}

    double getValue() const { return value_; }
    Type getType() const override { return Type::Number; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    // Whole numbers beyond 2 to the 53rd may be rounded, as a double cannot hold them all.
    double value_;
};

// The word true or false.
class Boolean : public Value {
public:
    explicit Boolean(bool value) : value_(value) {}

    bool getValue() const { return value_; }
    Type getType() const override { return Type::Boolean; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    bool value_;
};

// The word null.
class Null : public Value {
public:
    // The type is the whole content, and isNull tests just that.
    Type getType() const override { return Type::Null; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;
};

}  // namespace TSYJson
