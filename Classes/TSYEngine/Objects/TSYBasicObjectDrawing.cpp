// How a drawable object gets from layout units to the window.

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Objects/TSYBasicObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/MatrixStack.h"

namespace tessaly {

// The tween runs first, so the transform below already uses this frame's tweened values. The
// animation advances only after drawing, so a newly chosen frame is shown once before it moves on,
// and a hidden or fully transparent object stands still on its frame.
void TSYBasicObject::Draw() {
    if (IsMotionTweening()) ApplyMotionTween();
    bool shown = false;
    {
        const engine::matrix::Scope scope;
        ApplyTransform();
        PreDraw();
        // Read after PreDraw, so a change of visibility or alpha made there counts in this same
        // frame.
        shown = visible_ && color_.alpha > 0;
        // An empty rectangle draws nothing but leaves shown true, so an animation runs on past a
        // missing frame.
        if (shown && drawRect_.width != 0 && drawRect_.height != 0) {
            if (engine::Texture* texture = FindTexture()) DrawQuad(TSYDrawableTexture(*texture), MakeQuad());
        }
        PostDraw();
    }
    if (shown) NextFrame();
}

void TSYBasicObject::DrawQuad(const TSYDrawableTexture& texture, const TSYQuad& quad) {
    texture.drawStretchedTextureAtPosition(quad);
}

float TSYBasicObject::GetDrawZoom() const {
    const EngineUtils& utils = EngineUtils::GetInstance();
    return (layer_ != 0 ? utils.getScreenZoomFactor() : 1) * utils.getResolutionHandler();
}

// Moves the origin to the pivot, and turns about it.
void TSYBasicObject::ApplyTransform() const {
    const EngineUtils& utils = EngineUtils::GetInstance();
    // With position 100, centre 20 and scale 2 the pivot lies at 140, so a scaled object keeps its
    // corner in place.
    engine::Point pivot{rotationCentre_.x * scaleX_ + position_.x, rotationCentre_.y * scaleY_ + position_.y};
    if (layer_ != 0) {
        // A higher layer follows the camera less: a camera at 100 shifts layer 2 by 50. Layer 0
        // ignores camera and zoom, which also keeps the division from meeting a zero.
        const engine::Point camera{utils.getCameraX() / layer_, utils.getCameraY() / layer_};
        pivot = pivot * utils.getScreenZoomFactor() - camera;
    }
    const engine::Point window = utils.LayoutToWindow(pivot);
    engine::matrix::Translate(window.x, window.y, engine::matrix::kStageDepth);
    if (rotation_ != 0) engine::matrix::RotateZ(rotation_);
}

TSYQuad TSYBasicObject::MakeQuad() const {
    const float pixels = EngineUtils::GetInstance().GetContentScale();
    const float zoom = GetDrawZoom();
    TSYQuad quad;
    quad.source = {drawRect_.x * pixels, drawRect_.y * pixels, drawRect_.width * pixels, drawRect_.height * pixels};
    quad.scaleX = zoom * scaleX_;
    quad.scaleY = zoom * scaleY_;
    // ApplyTransform has put the origin on the pivot, so the corner is measured from there. With
    // no offset, centre 20, content scale 2 and quad scale 0.5 it starts at -20.
    quad.offset = {(drawOffset_.x - rotationCentre_.x) * pixels * quad.scaleX,
                   (drawOffset_.y - rotationCentre_.y) * pixels * quad.scaleY};
    quad.flipHorizontal = flipHorizontal_;
    quad.flipVertical = flipVertical_;
    quad.rotated = storedRotated_;
    quad.color = color_.Premultiplied();
    return quad;
}

// A frame may have been chosen before its sheet's texture was loaded.
engine::Texture* TSYBasicObject::FindTexture() {
    if (!texture_ && animation_) {
        TakeSheetTexture();
        // The flag keeps the message from repeating at every draw, while the lookup itself is
        // tried again each time.
        if (!texture_ && !std::exchange(reportedNoTexture_, true)) {
            engine::LogMissingAsset("texture not loaded %s", GetTextureName().c_str());
        }
    }
    return texture_ ? texture_->GetEngineTexture() : nullptr;
}

void TSYBasicObject::SpecDraw() {
    // A remainder of 254 gives 0.254, so no channel gets brighter than about a quarter.
    const auto darkShade = [] { return static_cast<float>(engine::random::Next48() % 255) / 1000; };
    const TSYQuad quad = MakeQuad();
    GLUtils::FillRect({quad.offset.x, quad.offset.y, quad.source.width * quad.scaleX, quad.source.height * quad.scaleY},
                      {darkShade(), darkShade(), darkShade(), 0.1f});
}

}  // namespace tessaly
