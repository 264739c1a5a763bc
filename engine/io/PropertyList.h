#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"

namespace engine {

// The texts and numbers of an XML property list's top dictionary, each as a String. None when it cannot be read.
Ref<Dictionary> ReadPropertyList(std::string_view file);

}  // namespace engine
