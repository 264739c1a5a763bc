#pragma once

#include "tools/source/Element.h"

namespace assets {

// A bitmap font's page and glyph descriptor. The <font> has a name, a `line` height on which the capitals are centred,
// the `characters` it holds when not all of ASCII, a letter to draw as its `zero`, and a label's attributes for the
// look.
Files DrawFont(const Element& font);

}  // namespace assets
