/*
 * Gives screens their shared behaviour: keeping textures for as long as the screen lives, and
 * scrolling and zooming the view. The camera and zoom belong to EngineUtils, not to a screen, so
 * the conversions between screen and world are static. Touches from a host are turned into layout
 * units and passed to the virtual handlers, where by default a move scrolls and an end resets the
 * drag. An override that drops the base call loses that part.
 */
#include "TSYEngine/Screens/TSYGameScreen.h"

#include <algorithm>
#include <utility>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Screens/TSYLoadingScreen.h"
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "TSYEngine/Textures/TSYTextureCache.h"

namespace tessaly {
namespace {

constexpr float kPinchFollowDivisor = 20;
constexpr int kFirstScrollingMove = 3;  // the moves before it are a tap's tremble
constexpr int kPortraitOrientation = 1;

EngineUtils& Utils() {
    return EngineUtils::GetInstance();
}

// Puts the camera as near to the point as keeps the view inside the world.
void MoveCameraTo(float x, float y) {
    EngineUtils& utils = Utils();
    const float zoom = utils.getScreenZoomFactor();
    // The camera is measured in zoomed units, so the world is scaled before the view is taken off.
    // At zoom 2, a world and a view both 480 wide let x run from 0 to 480.
    utils.setCameraX(TSYGameScreen::Clamp(x, 0, zoom * utils.getWorldWidth() - static_cast<float>(utils.layoutWidth)));
    utils.setCameraY(
        TSYGameScreen::Clamp(y, 0, zoom * utils.getWorldHeight() - static_cast<float>(utils.layoutHeight)));
}

// An upright view is 320 by 480 points, or 768 by 1024 on a tablet, which has two points to a layout unit.
std::pair<int, int> ViewToLayout(engine::Point point) {
    const bool tablet = Utils().getIsIPad();
    const engine::Size view = tablet ? engine::Size{768, 1024} : engine::Size{320, 480};
    const engine::Point turned = Utils().getTSYUIInterfaceOrientation() == kPortraitOrientation
                                     ? engine::Point{point.x, view.height - point.y}
                                     : engine::Point{view.width - point.y, view.height - point.x};
    // On a tablet in portrait, the point (100, 24) becomes (100, 1000) and ends as (50, 500).
    const engine::Point scaled = turned * (tablet ? 0.5f : 1.0f);
    return {static_cast<int>(scaled.x), static_cast<int>(scaled.y)};
}

}  // namespace

TSYGameScreen::TSYGameScreen() = default;

// Members are normally destroyed after this body, which would be too late for the clean-up at its
// end, so their leases are ended by hand first.
TSYGameScreen::~TSYGameScreen() {
    // The leases of derived screens have ended by now, so this one clean-up covers them too.
    textureSlots_.clear();
    sheets_.clear();
    TSYTextureCache::CleanUpTextures();
}

void TSYGameScreen::LoadContent() {
    // Leaves scrolling as it was. An override that wants zoom must call EnableZoom after this base
    // method, not before.
    DisableZoom();
}

void TSYGameScreen::Draw() {
    DisplayContainer::Draw();
}

void TSYGameScreen::UseSheet(const std::string& name) {
    sheets_.emplace_back(name);
}

std::vector<std::string> TSYGameScreen::PrepareSheets(std::vector<std::string> names) {
    // With the frames known, objects can choose theirs before the texture arrives; FindTexture
    // picks the texture up when they are drawn.
    for (const std::string& name : names) TSYSpriteFrameCache::GetInstance().LoadSpriteFramesFromFile(name);
    return names;
}

TSYTexture2D* TSYGameScreen::GetTexture(std::size_t slot) const {
    return slot < textureSlots_.size() ? textureSlots_[slot].get() : nullptr;
}

void TSYGameScreen::RevealScreen() {
    TSYLoadingScreen::GetInstance().RevealScreen();
    revealed_ = true;
}

void TSYGameScreen::HandleTouchMoveAtX(int x, int y) {
    HandleScreenScrolling(static_cast<float>(x), static_cast<float>(y));
}

void TSYGameScreen::HandleTouchEndAtX(int /*x*/, int /*y*/) {
    // Without this reset the next drag would skip the tremble check, and its first move would jump
    // the camera by the distance from the old touch.
    dragMoves_ = 0;
    lastDragPoint_ = {};
}

void TSYGameScreen::HandlePinchZoom(float zoom, engine::Point centre, bool /*flag*/) {
    if (!zoomEnabled_) return;
    // Set before the camera moves, because MoveCameraTo takes its limits from the new zoom. The
    // centre is multiplied by the zoom to match the camera's units.
    Utils().setScreenZoomFactor(zoom);
    MoveCameraTo(EngineUtils::FollowValue(Utils().getCameraX(), zoom * centre.x, kPinchFollowDivisor),
                 EngineUtils::FollowValue(Utils().getCameraY(), zoom * centre.y, kPinchFollowDivisor));
}

void TSYGameScreen::HandleScreenScrolling(float x, float y) {
    if (!scrollEnabled_) return;
    // The point is stored even for moves that don't scroll yet, so scrolling starts without a
    // jump. Moves at x 10, 14 and 20 shift the camera by -6 only, the last step.
    const engine::Point previous = std::exchange(lastDragPoint_, {x, y});
    if (++dragMoves_ < kFirstScrollingMove) return;
    // The camera goes against the finger, so the world follows it.
    MoveCameraTo(Utils().getCameraX() - (x - previous.x), Utils().getCameraY() - (y - previous.y));
}

void TSYGameScreen::HandleHomeButton() {
    // Effects are ended for good, while the music is only paused and can be resumed.
    StopAllSoundEffects();
    PauseBackgroundMusic();
}

float TSYGameScreen::ScreenToWorldX(float x) {
    // The inverse of WorldToScreenX, for a zoom other than zero. With the camera at 100 and zoom
    // 2, screen 50 is world 75, and 75 * 2 - 100 gives 50 again.
    return (Utils().getCameraX() + x) / Utils().getScreenZoomFactor();
}

float TSYGameScreen::ScreenToWorldY(float y) {
    return (Utils().getCameraY() + y) / Utils().getScreenZoomFactor();
}

float TSYGameScreen::WorldToScreenX(float x) {
    return Utils().getScreenZoomFactor() * x - Utils().getCameraX();
}

float TSYGameScreen::WorldToScreenY(float y) {
    return Utils().getScreenZoomFactor() * y - Utils().getCameraY();
}

float TSYGameScreen::Clamp(float value, float low, float high) {
    // The low end is tested first, and std::min then accepts any high: Clamp(10, 0, -96) gives
    // -96, where std::clamp would be undefined.
    return value < low ? low : std::min(value, high);
}

void TSYGameScreen::TranslateObjectForiPad(TSYBasicObject& object) {
    // Moves the object without resizing it: (100, 150) becomes (120, 160). Each further call moves
    // it again, so call it once per placement.
    object.SetPosition(object.GetX() * 1.2f, object.GetY() * 16 / 15);
}

void TSYGameScreen::ApplyObjectScaleFromCenter(TSYBasicObject& object, float scale) {
    object.SetScaleFromCenter(scale);
}

void TSYGameScreen::TouchBegan(engine::Point viewPoint) {
    const auto [x, y] = ViewToLayout(viewPoint);
    HandleTouchAtX(x, y);
}

void TSYGameScreen::TouchMoved(engine::Point viewPoint) {
    const auto [x, y] = ViewToLayout(viewPoint);
    HandleTouchMoveAtX(x, y);
}

void TSYGameScreen::TouchEnded(engine::Point viewPoint) {
    // Converted although the base handler ignores the point, since an override may need it.
    const auto [x, y] = ViewToLayout(viewPoint);
    HandleTouchEndAtX(x, y);
}

}  // namespace tessaly
