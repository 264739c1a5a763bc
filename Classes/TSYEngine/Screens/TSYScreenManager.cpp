/*
 * Owns the stack and decides what a frame does: it removes one exiting screen, or else advances
 * the transition, or else updates the stacked screens. The stack changes through AddScreen and
 * RemoveScreen alone, which move the active_ flag to the new top and hold stackMutex_ just for the
 * change to the vector. Touches, buttons and the accelerometer find their target through
 * InputScreen, while a pinch goes straight to the top screen.
 */
#include "TSYEngine/Screens/TSYScreenManager.h"

#include <algorithm>
#include <cmath>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYLoadingScreen.h"
#include "engine/core/Log.h"

namespace tessaly {
namespace {

constexpr char kBackButtonNotification[] = "TSYScreenManager::HandleBackButtonNotification";
// Design units of art that stay visible on each side of the design, for wide windows.
constexpr float kSideOverhang = 88;

TSYLoadingScreen& Transition() {
    return TSYLoadingScreen::GetInstance();
}

}  // namespace

TSYScreenManager& TSYScreenManager::GetInstance() {
    return EngineUtils::GetInstance().screenManager;
}

TSYScreenManager::TSYScreenManager() {
    // HandleBackButton posts under this same name, and the notification then returns through the
    // observer to reach the input screen. Both ends must use the one constant.
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &TSYScreenManager::HandleBackButtonNotification,
                                                                  kBackButtonNotification);
}

TSYScreenManager::~TSYScreenManager() = default;

bool TSYScreenManager::AddScreen(const engine::Ref<TSYGameScreen>& screen) {
    // Checked before anything is touched, so a refused eleventh screen leaves the old top active.
    if (screens_.size() >= kMaxScreens) {
        engine::Log("The screen stack is full; a screen was refused");
        return false;
    }
    if (TSYGameScreen* top = GetTopScreen()) top->active_ = false;
    {
        const std::lock_guard lock(stackMutex_);
        screens_.push_back(screen);
    }
    // A screen object that left the stack earlier may be pushed again; with the flag still set,
    // the next Update would remove it at once.
    screen->exiting_ = false;
    // Runs with the mutex released, because a screen that pushes another one here enters AddScreen
    // again, and a std::mutex must not be locked twice by one thread.
    screen->LoadContent();
    screen->active_ = screen == GetTopScreen();  // it may have pushed another as it loaded
    return true;
}

void TSYScreenManager::RemoveScreen(const engine::Ref<TSYGameScreen>& screen) {
    screen->UnloadContent();
    screen->active_ = false;
    {
        const std::lock_guard lock(stackMutex_);
        // The caller's reference keeps the screen alive beyond this erase, so its destructor does
        // not run while the mutex is held.
        std::erase(screens_, screen);
    }
    if (TSYGameScreen* top = GetTopScreen()) top->active_ = true;
}

void TSYScreenManager::RemoveAllScreens() {
    while (!screens_.empty()) RemoveScreen(screens_.front().get());
}

// By index and with a reference of its own, because a screen may push or remove screens, itself included.
template <typename Visit>
void TSYScreenManager::ForEachScreen(Visit visit) {
    // The size is read again at each step, so a screen pushed during the pass is still visited in
    // it.
    for (std::size_t i = 0; i < screens_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const engine::Ref<TSYGameScreen> screen = screens_[i].get();
        visit(*screen);
    }
}

void TSYScreenManager::Update(std::int64_t time) {
    const auto leaving =
        std::find_if(screens_.begin(), screens_.end(), [](const auto& screen) { return screen->IsExiting(); });
    if (leaving != screens_.end()) {
        // Going through the raw pointer makes a new reference for the call. Passing the vector's
        // own element would let std::erase overwrite the very value that it compares with. This
        // removal takes the whole frame: nothing is updated until the next one, and a second
        // exiting screen waits its turn.
        RemoveScreen(leaving->get());
    } else if (Transition().IsLoadingSomething()) {
        Transition().Update(time);
    } else {
        ForEachScreen([time](TSYGameScreen& screen) { screen.Update(time); });
    }
}

void TSYScreenManager::Draw() {
    ForEachScreen([](TSYGameScreen& screen) { screen.Draw(); });
    // Above the screens, so that its black hides them; the bars come last and cover the margins of
    // both.
    Transition().Draw();
    DrawBlackFrame();
}

void TSYScreenManager::DrawBlackFrame() {
    const EngineUtils& utils = EngineUtils::GetInstance();
    const auto width = static_cast<float>(utils.screenWidth);
    const auto height = static_cast<float>(utils.screenHeight);
    // The bars cover what lies beyond the overhang. With an offset of 200 and a resolution factor
    // of 1.5, the overhang takes 132 pixels and each side bar is 68 wide. With an offset of 100
    // the result is -32, and the test below drops the bar.
    const auto side =
        static_cast<float>(utils.getscreenWidthOffset()) - std::trunc(utils.getResolutionHandler() * kSideOverhang);
    const auto edge = static_cast<float>(utils.getscreenHeightOffset());

    for (const engine::Rect bar : {engine::Rect{0, 0, side, height}, engine::Rect{width - side, 0, side, height},
                                   engine::Rect{0, 0, width, edge}, engine::Rect{0, height - edge, width, edge}}) {
        if (bar.width > 0 && bar.height > 0) GLUtils::FillRect(bar, {0, 0, 0, 1});
    }
}

void TSYScreenManager::HandleShaderReset() {
    ForEachScreen([](TSYGameScreen& screen) { screen.HandleShaderReset(); });
}

// Returns a reference rather than a pointer, so the screen outlives a handler that removes it from
// the stack. It is empty when no transition runs and the stack has no screens, which is why
// callers test it.
engine::Ref<TSYGameScreen> TSYScreenManager::InputScreen() const {
    return Transition().IsLoadingSomething() ? &Transition() : GetTopScreen();
}

void TSYScreenManager::SendTouch(void (TSYGameScreen::*handler)(int, int), int x, int y) const {
    // These handlers receive layout coordinates; TouchBegan, TouchMoved and TouchEnded pass their
    // point on unconverted.
    const auto [layoutX, layoutY] = EngineUtils::GetInstance().WindowToLayout(x, y);
    if (const auto screen = InputScreen()) (screen.get()->*handler)(layoutX, layoutY);
}

void TSYScreenManager::HandleTouchAtX(int x, int y) {
    SendTouch(&TSYGameScreen::HandleTouchAtX, x, y);
}

void TSYScreenManager::HandleTouchMoveAtX(int x, int y) {
    SendTouch(&TSYGameScreen::HandleTouchMoveAtX, x, y);
}

void TSYScreenManager::HandleTouchEndAtX(int x, int y) {
    SendTouch(&TSYGameScreen::HandleTouchEndAtX, x, y);
}

void TSYScreenManager::HandlePinchZoom(float zoom, engine::Point centre, bool flag) {
    if (const engine::Ref<TSYGameScreen> top = GetTopScreen()) top->HandlePinchZoom(zoom, centre, flag);
}

void TSYScreenManager::HandleBackButton() {
    TSYNotificationCenter::sharedNotificationCenter().postNotification(kBackButtonNotification);
}

void TSYScreenManager::HandleBackButtonNotification(engine::Object* /*data*/) {
    if (const auto screen = InputScreen()) screen->HandleBackButton();
}

void TSYScreenManager::HandleHomeButton() {
    // Keeps the game thread from changing the vector while this thread uses it. A screen's
    // HandleHomeButton must not push or remove screens itself, since that would lock the same
    // mutex again.
    const std::lock_guard lock(stackMutex_);
    if (const auto screen = InputScreen()) screen->HandleHomeButton();
}

void TSYScreenManager::TouchBegan(engine::Point viewPoint) {
    if (const auto screen = InputScreen()) screen->TouchBegan(viewPoint);
}

void TSYScreenManager::TouchMoved(engine::Point viewPoint) {
    if (const auto screen = InputScreen()) screen->TouchMoved(viewPoint);
}

void TSYScreenManager::TouchEnded(engine::Point viewPoint) {
    if (const auto screen = InputScreen()) screen->TouchEnded(viewPoint);
}

void TSYScreenManager::HandleAcceleroMeter(float x, float y, float z) {
    if (const auto screen = InputScreen()) screen->HandleAcceleroMeter(x, y, z);
}

}  // namespace tessaly
