#pragma once

#include <string>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// One symbol that can swell and shrink again, or run once through the frames of an animation.
class SlotObject : public tessaly::TSYBasicObject {
public:
    // Shows the frame "<folder>/<symbol>" of a loaded sheet, which has this texture.
    SlotObject(engine::Ref<tessaly::TSYTexture2D> texture, std::string folder, int symbol, engine::Point centre);

    void SetSymbol(int symbol);
    int GetSymbol() const { return symbol_; }
    // Each takes about so many frames.
    void Zoom(float scale, int frames);
    void Animate(const std::string& animation, int frames);

private:
    void OnZoom(engine::Object* boxedScale);
    void OnAnimation(engine::Object* boxedFrame);

    engine::Ref<tessaly::TSYTexture2D> symbolTexture_;
    std::string folder_;
    engine::Point centre_;
    int symbol_ = 0;
};

}  // namespace vodezeri
