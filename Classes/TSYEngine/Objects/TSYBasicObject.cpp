/*
 * Sets up a textured quad and handles its box geometry, hit tests, mask clipping and dragging.
 * position_ and size_ describe the unscaled box, while drawRect_ is the part of the texture shown
 * and drawOffset_ is where that part begins inside the box; clipping has to change the last two
 * together. The state of a drag lives in EngineUtils, so one object at most is dragged at a time.
 */
#include "TSYEngine/Objects/TSYBasicObject.h"

#include <algorithm>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Geometry/TSYUtils.h"
#include "TSYEngine/Tweens/TSYTweener.h"

namespace tessaly {

TSYBasicObject::TSYBasicObject() = default;

TSYBasicObject::TSYBasicObject(std::string_view frame) {
    LoadFrameWithName(frame);
}

TSYBasicObject::TSYBasicObject(std::string_view frame, engine::Point centre) : TSYBasicObject(frame) {
    // The frame must be loaded first, since it supplies the size. The scale is still 1, so half
    // the plain size is enough.
    SetPosition(centre.x - size_.width / 2, centre.y - size_.height / 2);
}

void TSYBasicObject::Initialize(float width, float height, bool animated, int firstFrame, float frameCount, float speed,
                                int framesPerRow) {
    // The old corner of the texture part is kept and just its size changes, which is why
    // InitializeSimple calls SetRect again with its own x and y.
    SetRect(drawRect_.x, drawRect_.y, width, height);
    SetRotationCenter(width / 2, height / 2);
    animated_ = animated;
    firstFrame_ = firstFrame;
    frameCount_ = frameCount;
    speed_ = speed;
    framesPerRow_ = std::max(framesPerRow, 1);
    loopLimit_ = kLoopForever;
}

void TSYBasicObject::InitializeSimple(float x, float y, float width, float height, engine::Ref<TSYTexture2D> texture) {
    Initialize(width, height, false, 0, 1, 0, 1);
    SetTexture(std::move(texture));
    SetRect(x, y, width, height);
}

void TSYBasicObject::InitializeAnimationWithbaseX(float baseX, float baseY, float width, float height, int firstFrame,
                                                  float frameCount, float speed, int framesPerRow,
                                                  engine::Ref<TSYTexture2D> texture) {
    Initialize(width, height, true, firstFrame, frameCount, speed, framesPerRow);
    SetTexture(std::move(texture));
    SetBasePoint(baseX, baseY);
}

void TSYBasicObject::SetRect(float x, float y, float width, float height) {
    drawRect_ = {x, y, width, height};
    // The box follows the drawn part here, whereas SetDrawRect leaves it alone.
    size_ = {width, height};
}

void TSYBasicObject::SetCenter(float x, float y) {
    SetCenterX(x);
    SetCenterY(y);
}

void TSYBasicObject::SetCenterX(float x) {
    // A box 100 wide at scale 2 covers 200, so centring it on 240 puts its left edge at 140.
    // GetCenterX reverses this.
    position_.x = x - size_.width * scaleX_ / 2;
}

void TSYBasicObject::SetCenterY(float y) {
    position_.y = y - size_.height * scaleY_ / 2;
}

float TSYBasicObject::GetCenterX() const {
    return static_cast<float>(position_.x + 0.5 * size_.width * scaleX_);
}

float TSYBasicObject::GetCenterY() const {
    return static_cast<float>(position_.y + 0.5 * size_.height * scaleY_);
}

void TSYBasicObject::SetScaleFromCenter(float scale) {
    // The centre must be read before the scale changes. A box 100 wide at x 0 has its centre at
    // 50; at scale 2 it moves to x -50 to keep it.
    const engine::Point centre = GetCenter();
    SetScalingFactor(scale);
    SetCenter(centre);
}

engine::Size TSYBasicObject::TouchSize() const {
    // The margin is not scaled and counts on both sides: 40 wide at scale 2 with a margin of 5
    // gives 90.
    return {GetDrawRectWidth() + 2 * touchMargin_.x, GetDrawRectHeight() + 2 * touchMargin_.y};
}

bool TSYBasicObject::ContainsPoint(float x, float y) const {
    const auto [width, height] = TouchSize();
    if (rotation_ == 0) {
        return TSYUtils::IsPointInsideRectangle(x, y, GetImageTouchStartX(), GetImageTouchStartY(), width, height);
    }
    // Turning the point back is the same as turning the box. Here the margin widens the box but leaves its corner.
    const engine::Point position{position_.x, position_.y};
    // The rotation centre is relative to the position, so it is shifted into the point's
    // coordinates before turning.
    const engine::Point pivot = position + engine::Point{rotationCentre_.x, rotationCentre_.y};
    const engine::Point point =
        TSYUtils::RotatePoint({x, y}, pivot, static_cast<float>(TSYUtils::ToRadians(-rotation_)));
    const engine::Point corner = position + drawOffset_;
    return TSYUtils::IsPointInsideRectangle(point.x, point.y, corner.x, corner.y, width, height);
}

float TSYBasicObject::GetImageTouchHeight() const {
    return TouchSize().width * EngineUtils::GetInstance().GetContentScale();
}

float TSYBasicObject::GetImageTouchWidth() const {
    return TouchSize().height * EngineUtils::GetInstance().GetContentScale();
}

bool TSYBasicObject::IsRectangleOutsideScreen(float x, float y, float width, float height) {
    // The comparisons are strict, so a rectangle that just touches an edge, such as one at x 320,
    // does not count as outside.
    constexpr engine::Size kUprightScreen{320, 480};
    return x > kUprightScreen.width || x + width < 0 || y > kUprightScreen.height || y + height < 0;
}

void TSYBasicObject::Clip() {
    if (spriteFrame_) {
        ShowSpriteFrame();
    } else {
        // Without a sheet frame, the present drawRect_ sets the box, with no offset and no turn.
        size_ = {drawRect_.width, drawRect_.height};
        drawOffset_ = {};
        storedRotated_ = false;
    }
    CutTo(mask_);
}

void TSYBasicObject::CutTo(const TSYRectangle& window) {
    const float left = position_.x + drawOffset_.x;
    const float bottom = position_.y + drawOffset_.y;
    // Each cut is how far the picture sticks out past that side of the window, or zero. A picture
    // 100 wide at 0, with a window from 20 to 70, is cut by 20 on the left and 30 on the right,
    // leaving 50. Scale and rotation play no part.
    const float cutLeft = std::max(0.0f, window.x - left);
    const float cutRight = std::max(0.0f, left + drawRect_.width - (window.x + window.width));
    const float cutBottom = std::max(0.0f, window.y - bottom);
    const float cutTop = std::max(0.0f, bottom + drawRect_.height - (window.y + window.height));

    // A texture's rows run downwards. A turned frame begins with the picture's bottom edge and runs down its left one.
    drawRect_.x += storedRotated_ ? cutBottom : cutLeft;
    drawRect_.y += storedRotated_ ? cutLeft : cutTop;
    // A picture wholly outside is cut by more than its width: 100 wide at 0 with a window from 150
    // to 200 gives -50, which becomes 0.
    drawRect_.width = std::max(0.0f, drawRect_.width - cutLeft - cutRight);
    drawRect_.height = std::max(0.0f, drawRect_.height - cutBottom - cutTop);
    // Moving the offset by the left and bottom cuts keeps the remaining part where it was; right
    // and top cuts merely shorten it.
    drawOffset_ = drawOffset_ + engine::Point{cutLeft, cutBottom};
}

void TSYBasicObject::StartDrag() {
    EngineUtils& utils = EngineUtils::GetInstance();
    utils.draggedObject = this;
    // The centre is stored, not the corner, because StopDrag hands this point to the tween as its
    // goal.
    utils.dragStart = GetCenter();
}

void TSYBasicObject::StopDrag() {
    constexpr int kReturnDivisor = 10;  // a tenth of the way back in each frame
    EngineUtils& utils = EngineUtils::GetInstance();
    // Without this test, an object that is not being dragged would end another's drag and glide to
    // a starting point that is not its own.
    if (utils.draggedObject.get() != this) return;
    utils.draggedObject = {};
    TSYTweener::AddTween(*this, utils.dragStart.x, utils.dragStart.y, kReturnDivisor);
}

}  // namespace tessaly
