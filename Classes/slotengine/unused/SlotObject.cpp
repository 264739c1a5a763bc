/*
 * Shows a symbol as a frame of a shared sheet and moves it through tweens. Zoom and Animate return
 * at once; the tweens then call OnZoom and OnAnimation with boxed numbers, and a last callback
 * starts the next stage or restores the symbol.
 */
#include "slotengine/unused/SlotObject.h"

#include <utility>

#include "TSYEngine/Tweens/Tweener.h"

namespace vodezeri {

using engine_extensions::Unbox;
using tessaly::Tweener;

SlotObject::SlotObject(engine::Ref<tessaly::TSYTexture2D> texture, std::string folder, int symbol, engine::Point centre)
    : symbolTexture_(std::move(texture)), folder_(std::move(folder)), centre_(centre) {
    SetSymbol(symbol);
}

void SlotObject::SetSymbol(int symbol) {
    symbol_ = symbol;
    LoadFrameWithName(folder_ + '/' + std::to_string(symbol));
    SetTexture(symbolTexture_);
    SetCenter(centre_);
}

// Each half gets frames / 2 in whole numbers, so 15 frames make 7 out and 7 back.
void SlotObject::Zoom(float scale, int frames) {
    const auto shrink = [this, scale, frames] {
        Tweener::AddTween(tessaly::kTweenEaseInSine, scale, 1, frames / 2, this, nullptr, &SlotObject::OnZoom);
    };
    Tweener::AddTween(tessaly::kTweenEaseOutSine, 1, scale, frames / 2, this, shrink, &SlotObject::OnZoom);
}

void SlotObject::Animate(const std::string& animation, int frames) {
    if (!PlayAnimationWithName(animation, 0)) return;
    SetCenter(centre_);
    // Reads symbol_ when the animation ends, so a symbol set meanwhile is the one shown.
    const auto showSymbol = [this] { SetSymbol(symbol_); };
    Tweener::AddTween(tessaly::kTweenEaseNone, 0, GetMaxFrames() - 1, frames, this, showSymbol,
                      &SlotObject::OnAnimation);
}

void SlotObject::OnZoom(engine::Object* boxedScale) {
    SetScaleFromCenter(static_cast<float>(Unbox<double>(boxedScale)));
}

void SlotObject::OnAnimation(engine::Object* boxedFrame) {
    // The cast drops the fraction: 2.9 still shows frame 2.
    SetFrame(static_cast<int>(Unbox<double>(boxedFrame)));
}

}  // namespace vodezeri
