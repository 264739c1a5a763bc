#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "TSYEngine/Geometry/TSYRectangle.h"
#include "TSYEngine/Geometry/TSYVector2.h"
#include "TSYEngine/Graphics/TSYDrawableTexture.h"
#include "TSYEngine/Textures/TSYSpriteAnimation.h"
#include "TSYEngine/Textures/TSYTexture2D.h"
#include "TSYEngine/unused/MotionPlayback.h"

namespace tessaly {

// The one drawable thing: a textured quad in layout units, y upwards, whose position is the lower left corner of its
// box. It keeps its frames and its texture alive, and may be a plain member, copied and assigned:
//
//     logo_ = TSYBasicObject("lobby/logo", {240, 280});
class TSYBasicObject : public engine::Object {
public:
    static constexpr int kLoopForever = -1;

    TSYBasicObject();
    // Shows "folder/frame" of a loaded sheet: with its box at the origin, or centred on the point.
    explicit TSYBasicObject(std::string_view frame);
    TSYBasicObject(std::string_view frame, engine::Point centre);

    // A picture, or a grid of equal cells, cut from a texture.
    void Initialize(float width, float height, bool animated, int firstFrame, float frameCount, float speed,
                    int framesPerRow);
    void InitializeSimple(float x, float y, float width, float height, engine::Ref<TSYTexture2D> texture);
    void InitializeAnimationWithbaseX(float baseX, float baseY, float width, float height, int firstFrame,
                                      float frameCount, float speed, int framesPerRow,
                                      engine::Ref<TSYTexture2D> texture);
    void SetTexture(engine::Ref<TSYTexture2D> texture) { texture_ = std::move(texture); }
    TSYTexture2D* GetTexture() const { return texture_.get(); }
    // The part of the texture that is drawn, and with it the size.
    void SetRect(float x, float y, float width, float height);
    void SetBasePoint(float x, float y);
    void SetDrawRect(const TSYRectangle& rect) { drawRect_ = rect; }
    const TSYRectangle& GetDrawRect() const { return drawRect_; }

    // Frames and animations of loaded sheets. Each also takes the sheet's texture when the cache holds it under the
    // sheet's own name. False, and a log line, for an unknown name. Speeds are frames to a drawn frame.
    bool LoadFrameWithName(std::string_view name);
    // Keeps the loop limit, and the loops already played against it: after a limited play the animation only plays
    // out what is left of the limit and rests on its last frame. A new object loops forever.
    bool PlayAnimationWithName(std::string_view folder, float speed);
    // Plays once, and then `loops` times more.
    bool PlayAnimationWithName(std::string_view folder, float speed, int loops);
    bool PlayAnimationWithName(std::string_view folder, float speed, int firstFrame, int frameCount, int loops);
    // Empty without a sheet.
    const std::string& GetTextureName() const;
    TSYSpriteAnimation* GetSpriteAnimation() const { return animation_.get(); }
    const TSYSpriteFrame* GetSpriteFrame() const { return spriteFrame_.get(); }

    virtual float getCurrentFrame() const { return currentFrame_; }
    void SetCurrentFrame(float frame);
    void SetFrame(int frame);
    int GetFrame() const { return static_cast<int>(currentFrame_); }
    int GetMaxFrames() const { return static_cast<int>(frameCount_); }
    void SetAnimSpeed(float speed) { speed_ = speed; }
    void SetAnimated(bool animated) { animated_ = animated; }
    bool IsAnimated() const { return animated_; }
    void SetAnimReverse(bool reverse) { reverse_ = reverse; }
    bool GetAnimReverse() const { return reverse_; }
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    virtual void NextFrame();

    void SetPosition(float x, float y) { position_ = {x, y}; }
    void SetX(float x) { position_.x = x; }
    void SetY(float y) { position_.y = y; }
    void MovePosition(float dx, float dy) { position_.Add({dx, dy}); }
    void MoveX(float dx) { position_.x += dx; }
    void MoveY(float dy) { position_.y += dy; }
    float GetX() const { return position_.x; }
    float GetY() const { return position_.y; }
    void SetObjectLocation(const TSYVector2& location) { position_ = location; }
    const TSYVector2& GetObjectLocation() const { return position_; }
    // Where a trimmed frame lies inside the box.
    float GetOffsetX() const { return drawOffset_.x; }
    float GetOffsetY() const { return drawOffset_.y; }
    // The centre is that of the scaled box, so scale first.
    virtual void SetCenter(float x, float y);
    void SetCenter(engine::Point centre) { SetCenter(centre.x, centre.y); }
    virtual void SetCenterX(float x);
    virtual void SetCenterY(float y);
    float GetCenterX() const;
    float GetCenterY() const;
    engine::Point GetCenter() const { return {GetCenterX(), GetCenterY()}; }

    void SetScalingFactor(float scale) { scaleX_ = scaleY_ = scale; }
    void SetScaleX(float scale) { scaleX_ = scale; }
    void SetScaleY(float scale) { scaleY_ = scale; }
    void SetScaleFromCenter(float scale);
    float GetXScale() const { return scaleX_; }
    float GetYScale() const { return scaleY_; }
    float GetScale() const { return (scaleX_ + scaleY_) / 2; }
    // The box, unscaled.
    float GetWidth() const { return size_.width; }
    float GetHeight() const { return size_.height; }
    float GetDrawRectWidth() const { return drawRect_.width * scaleX_; }
    float GetDrawRectHeight() const { return drawRect_.height * scaleY_; }
    // Degrees, counter-clockwise, about a centre that is relative to the position.
    void SetRotation(float degrees) { rotation_ = degrees; }
    float GetRotation() const { return rotation_; }
    void SetRotationCenter(float x, float y) { rotationCentre_ = {x, y}; }
    const TSYVector2& GetRotationCenter() const { return rotationCentre_; }

    virtual void SetColor(float red, float green, float blue, float alpha) { color_ = {red, green, blue, alpha}; }
    virtual void SetColorWith(float red, float green, float blue) { color_ = {red, green, blue, color_.alpha}; }
    virtual void SetAlpha(float alpha) { color_.alpha = alpha; }
    float GetAlpha() const { return color_.alpha; }
    virtual void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    void SetFlipHorizontal(bool flip);
    void SetFlipVertical(bool flip);
    bool IsFlipHorizontal() const { return flipHorizontal_; }
    bool IsFlipVertical() const { return flipVertical_; }
    // 0 is fixed to the screen; on layer n the object follows the zoom and moves by 1/n of the camera.
    void SetObjectLayer(float layer) { layer_ = layer; }
    float GetObjectLayer() const { return layer_; }
    void SetNoOffset(bool noOffset) { noOffset_ = noOffset; }

    // Tests the drawn part of the frame, widened by the extra offsets. Neither visibility nor the camera counts.
    virtual bool ContainsPoint(float x, float y) const;
    void SetTouchExtraOffsetX(float margin) { touchMargin_.x = margin; }
    void SetTouchExtraOffsetY(float margin) { touchMargin_.y = margin; }
    float GetTouchExtraOffsetX() const { return touchMargin_.x; }
    float GetTouchExtraOffsetY() const { return touchMargin_.y; }
    float GetImageTouchStartX() const { return position_.x - touchMargin_.x + drawOffset_.x; }
    float GetImageTouchStartY() const { return position_.y - touchMargin_.y + drawOffset_.y; }
    // In design units, and named for an upright device: the height runs along x.
    float GetImageTouchHeight() const;
    float GetImageTouchWidth() const;
    static bool IsRectangleOutsideScreen(float x, float y, float width, float height);

    // Clip cuts the frame to the mask at the present position; call it again after each move or change of frame.
    virtual void SetMaskRect(float x, float y, float width, float height) { mask_ = {x, y, width, height}; }
    virtual void Clip();

    // Motions of the TSYMotionTweenCache, a step to each drawn frame. No screen of the game plays one.
    bool PlayMotionTweenWithName(std::string_view name, int loops);
    // Shifted so that it starts at the point, or at the object's centre.
    bool PlayMotionTweenWithName(std::string_view name, int loops, float x, float y);
    bool PlayMotionTweenWithName(std::string_view name, int loops, bool fromCurrentCentre);
    void StopMotionTween() { motion_.tween = nullptr; }
    bool IsMotionTweening() const { return motion_.tween != nullptr; }
    void PauseMotionTween() { motion_.paused = true; }
    void ResumeMotionTween() { motion_.paused = false; }
    void ApplyMotionTween();

    // Drag support, which no screen of the game uses: StopDrag glides the object back to where StartDrag found it.
    void StartDrag();
    void StopDrag();

    virtual void Draw();
    // Both run inside the object's transform, also when it is hidden.
    virtual void PreDraw() {}
    virtual void PostDraw() {}
    // Shades the quad's area, for debugging; call it from PreDraw or PostDraw.
    virtual void SpecDraw();

protected:
    // Draws the picture under the object's transform.
    virtual void DrawQuad(const TSYDrawableTexture& texture, const TSYQuad& quad);
    // The resolution factor, times the zoom on a parallax layer.
    float GetDrawZoom() const;
    void ResetDrawOffset() { drawOffset_ = {}; }

private:
    // Plays the frames with the loop fields left as they are.
    bool StartAnimation(std::string_view folder, float speed, int firstFrame, int frameCount);
    void TakeSheetTexture();
    float LoopStart() const;
    void ApplyFrame();
    void ShowSpriteFrame();
    void ApplyTransform() const;
    TSYQuad MakeQuad() const;
    engine::Texture* FindTexture();
    engine::Size TouchSize() const;
    void CutTo(const TSYRectangle& window);

    engine::Ref<TSYTexture2D> texture_;
    engine::Ref<TSYSpriteAnimation> animation_;
    engine::Ref<TSYSpriteFrame> spriteFrame_;
    MotionPlayback motion_;

    TSYVector2 position_;
    TSYVector2 rotationCentre_;
    engine::Size size_;
    TSYRectangle drawRect_;  // layout units, y downwards from the top of the texture
    TSYRectangle mask_;
    engine::Point drawOffset_;
    engine::Point touchMargin_;
    engine::Point gridBase_;
    engine::Color color_;
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float layer_ = 0;

    float currentFrame_ = 0;
    float frameCount_ = 1;
    float speed_ = 0;
    int shownFrame_ = -1;
    int firstFrame_ = 0;
    int framesPerRow_ = 1;
    int loopCount_ = 0;
    int loopLimit_ = kLoopForever;

    bool animated_ = false;
    bool reverse_ = false;
    bool paused_ = false;
    bool visible_ = true;
    bool flipHorizontal_ = false;
    bool flipVertical_ = false;
    bool storedRotated_ = false;
    bool noOffset_ = false;
    bool reportedNoTexture_ = false;
};

}  // namespace tessaly
