#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// Shows only a stretch of a bar's frame, where it stands: `width` layout units, `from` units after its left end.
void ShowBarStretch(tessaly::TSYBasicObject& bar, float from, float width);

}  // namespace vodezeri
