#pragma once

#include "tools/source/Element.h"

namespace assets {

// Rewrites the labels, the emoji and the gradient shorthands inside `root` as plain SVG.
void LowerShorthands(Element& root);

}  // namespace assets
