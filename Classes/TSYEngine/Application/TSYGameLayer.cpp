/*
 * Runs the frame and turns finger events into calls on the screen stack. OnSceneStart settles the
 * metrics before anything is launched, and the touch handlers rely on the window height stored
 * then. RunFrame deals with a pending shader reset before the rest of the frame. fingers_ holds
 * the touches that are down: one finger presses and drags, while two or more zoom by pinching.
 */
#include "TSYEngine/Application/TSYGameLayer.h"

#include <algorithm>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Geometry/TSYUtils.h"
#include "TSYEngine/Graphics/TSYShaderCache.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "TSYEngine/Tweens/TSYTweener.h"
#include "TSYEngine/Tweens/Tweener.h"
#include "engine/core/Clock.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace tessaly {
namespace {

constexpr engine::Size kDesignSize{960, 640};
constexpr float kPinchPixelsPerZoom = 400;

TSYScreenManager& Screens() {
    return TSYScreenManager::GetInstance();
}

}  // namespace

TSYGameLayer::TSYGameLayer() {
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &TSYGameLayer::ResetShader,
                                                                  kResetShaderNotification);
}

TSYGameLayer::~TSYGameLayer() = default;

void TSYGameLayer::OnSceneStart() {
    Layer::OnSceneStart();
    engine::TextureCache::GetInstance().LogContents();
    SetTouchEnabled(true);

    EngineUtils& utils = EngineUtils::GetInstance();
    const engine::Size window = engine::Director::GetInstance().WindowSize();
    // The argument is evaluated first and sets the HD flag, which the fit reads through
    // GetContentScale. The launch comes last, so that its function finds valid metrics and a
    // shader in use.
    utils.FitDesignToWindow(IdentifyDeviceWithFrame(window), window);
    TSYShaderCache::sharedShaderCache().getShader()->Use();
    utils.Launch();
}

// An override has to set the HD flag itself, as the fit that follows depends on it.
engine::Size TSYGameLayer::IdentifyDeviceWithFrame(engine::Size /*window*/) {
    EngineUtils::GetInstance().setIsHDDisplay(true);
    return kDesignSize;
}

void TSYGameLayer::RunFrame() {
    if (getShouldResetShader()) {
        setShouldResetShader(false);
        TSYTextureCache::ResetShader();
    }
    RunScreens();
}

void TSYGameLayer::RunScreens() {
    // Notifications and tweens go before the screens, so that what they change shows in this same
    // frame.
    TSYNotificationCenter::sharedNotificationCenter().ProcessFiredNotifications();
    Tweener::UpdateTweens();
    TSYTweener::UpdateTweens();
    Screens().Update(getAbsoluteTime());
    Screens().Draw();
}

void TSYGameLayer::ResetShader(engine::Object* /*data*/) {
    TSYTextureCache::ResetShader();
}

std::int64_t TSYGameLayer::getAbsoluteTime() {
    return engine::clock::Milliseconds();
}

void TSYGameLayer::OnTouchesBegan(const engine::TouchSet& touches) {
    for (const auto& touch : touches) fingers_.Add(touch);
    if (fingers_.size() >= 2) {
        // The starting distance of the pinch, so that the first move measures only its own growth.
        // The screens are not told that this finger came down.
        pinchDistance_ = PinchDistance();
        return;
    }
    const auto [x, y] = WindowPoint(touches[0]);
    Screens().HandleTouchAtX(x, y);
}

void TSYGameLayer::OnTouchesMoved(const engine::TouchSet& touches) {
    const auto isTracked = [this](const auto& touch) { return fingers_.Contains(touch.get()); };
    if (fingers_.size() >= 2 && std::all_of(touches.begin(), touches.end(), isTracked)) {
        // Growth since the last move, not since the start, as it is added to the current zoom:
        // fingers going from 200 to 240 pixels apart add 0.1.
        const float growth = PinchDistance() - pinchDistance_;
        pinchDistance_ = PinchDistance();
        const float zoom = EngineUtils::GetInstance().getScreenZoomFactor() + growth / kPinchPixelsPerZoom;
        Screens().HandlePinchZoom(zoom, PinchCentre(), true);
        return;
    }
    for (const auto& touch : touches) {
        const auto [x, y] = WindowPoint(*touch);
        Screens().HandleTouchMoveAtX(x, y);
    }
}

void TSYGameLayer::OnTouchesEnded(const engine::TouchSet& touches) {
    for (const auto& touch : touches) {
        const auto [x, y] = WindowPoint(*touch);
        Screens().HandleTouchEndAtX(x, y);
        fingers_.Remove(touch.get());
    }
}

void TSYGameLayer::LetGo(const engine::TouchSet& touches) {
    constexpr int kNowhere = -1'000'000;
    for (const auto& touch : touches) {
        Screens().HandleTouchEndAtX(kNowhere, kNowhere);
        fingers_.Remove(touch.get());
    }
}

void TSYGameLayer::OnTouchesCancelled(const engine::TouchSet& touches) {
    // Ends the touches at their own positions, like lifted fingers, where LetGo ends them away
    // from the screens.
    OnTouchesEnded(touches);
}

std::pair<int, int> TSYGameLayer::WindowPoint(const engine::Touch& touch) {
    const engine::Point point = touch.LocationInView();
    const auto height = static_cast<float>(EngineUtils::GetInstance().screenHeight);
    // The view's y runs downwards: in a window 1080 high, 100 becomes 980.
    return {static_cast<int>(point.x), static_cast<int>(height - point.y)};
}

engine::Point TSYGameLayer::PinchCentre() const {
    // Needs two tracked fingers, which the caller checks; further ones are ignored.
    const engine::Point middle = (fingers_[0].LocationInView() + fingers_[1].LocationInView()) * 0.5f;
    return {middle.x, static_cast<float>(EngineUtils::GetInstance().screenHeight) - middle.y};
}

float TSYGameLayer::PinchDistance() const {
    const engine::Point a = fingers_[0].LocationInView();
    const engine::Point b = fingers_[1].LocationInView();
    return TSYUtils::DistanceBetween(a.x, a.y, b.x, b.y);
}

}  // namespace tessaly
