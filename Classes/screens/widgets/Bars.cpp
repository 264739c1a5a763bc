/*
 * Masks a bar's sprite to one stretch of its frame; a bar without a frame stays unchanged.
 */
#include "screens/widgets/Bars.h"

namespace vodezeri {

void ShowBarStretch(tessaly::TSYBasicObject& bar, float from, float width) {
    const tessaly::TSYSpriteFrame* frame = bar.GetSpriteFrame();
    if (!frame) return;
    bar.SetMaskRect(bar.GetX() + frame->offset.x + from, bar.GetY(), width, bar.GetHeight());
    bar.Clip();
}

}  // namespace vodezeri
