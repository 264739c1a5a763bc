#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "TSYEngine/Screens/TSYGameScreen.h"

namespace tessaly {

// The stack of screens. All of them are updated and drawn, bottom first; input goes to the top one, or to the loading
// transition while that runs. Game thread only, but for the back and home buttons.
class TSYScreenManager : public engine::Object {
public:
    static constexpr std::size_t kMaxScreens = 10;

    // EngineUtils' screenManager.
    static TSYScreenManager& GetInstance();

    TSYScreenManager();
    ~TSYScreenManager() override;

    // Pushes the screen and loads its content. False, and a log line, when the stack is full.
    bool AddScreen(const engine::Ref<TSYGameScreen>& screen);
    void RemoveAllScreens();
    // Bottom first.
    const std::vector<engine::Ref<TSYGameScreen>>& GetScreens() const { return screens_; }
    TSYGameScreen* GetTopScreen() const { return screens_.empty() ? nullptr : screens_.back().get(); }

    void Update(std::int64_t time);
    void Draw();
    void HandleShaderReset();

    // Window pixels, y upwards.
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);
    void HandlePinchZoom(float zoom, engine::Point centre, bool flag);

    // From any thread: the screen hears of it at the start of the next frame.
    static void HandleBackButton();
    void HandleBackButtonNotification(engine::Object* data);
    // From any thread: the screen hears of it at once, on that thread.
    void HandleHomeButton();

    void TouchBegan(engine::Point viewPoint);
    void TouchMoved(engine::Point viewPoint);
    void TouchEnded(engine::Point viewPoint);
    void HandleAcceleroMeter(float x, float y, float z);

private:
    engine::Ref<TSYGameScreen> InputScreen() const;
    void SendTouch(void (TSYGameScreen::*handler)(int, int), int x, int y) const;
    template <typename Visit>
    void ForEachScreen(Visit visit);
    void RemoveScreen(const engine::Ref<TSYGameScreen>& screen);
    static void DrawBlackFrame();

    std::vector<engine::Ref<TSYGameScreen>> screens_;
    std::mutex stackMutex_;  // held while the stack changes, and by the home button's thread while it uses a screen
};

}  // namespace tessaly
