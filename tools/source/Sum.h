#pragma once

#include "tools/source/Scope.h"

namespace assets {

// The value of a sum such as "40 + 8 * sin(360 * turn)". A comparison is 1 or 0. Throws when it is malformed.
double EvaluateSum(const std::string& sum, const Scope& scope);

}  // namespace assets
