#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

// Engine containers as the lists of texts that cross to Java. An object that is not a String crosses as "".
namespace tessaly {

std::vector<std::string> TextsOf(const engine::Array& array);

// A dictionary crosses as two lists of the same order.
std::vector<std::string> KeysOf(const engine::Dictionary& dictionary);
std::vector<std::string> ValuesOf(const engine::Dictionary& dictionary);

}  // namespace tessaly
