/*
 * Runs the game from its launch until a quit is requested. In the foreground, Run handles the
 * waiting events first and draws a frame when none is left; RunFrame then sleeps until the next
 * frame is due. In the background no frames are drawn and the loop blocks until an event comes.
 * Pausing and resuming both go through SetInBackground.
 */
#include "desktop/launcher/GameLoop.h"

#include <algorithm>
#include <thread>

#include "desktop/launcher/QuitRequest.h"

namespace desktop {
namespace {

using engine::TouchPhase;

// The mouse acts as one finger, with the same number for its press, moves and release.
constexpr int kMouseFinger = -1;
constexpr std::chrono::seconds kTimeToSave{2};

}  // namespace

void GameLoop::Run() {
    const WindowSize size = window_.Size();
    activity_.OnSurfaceCreated(size.width, size.height);
    RunFrame();
    while (!quit::IsRequested()) {
        SDL_Event event;
        if (inBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            Handle(event);
        } else if (!inBackground_) {
            RunFrame();
        }
    }
    // Closes an open dialog without giving the game an answer. If the game is already in the
    // background, the call after this does nothing.
    shell_.DismissDialog();
    SetInBackground(true);
}

void GameLoop::RunFrame() {
    // Passed on before drawing, so the game has the answer when this frame runs.
    if (const auto button = shell_.TakeDialogAnswer()) activity_.CloseDialog(*button);
    activity_.DrawFrame();
    window_.Present();

    // One late frame is made up for; after a longer stall the game goes on from there rather than racing.
    const auto interval = duration_cast<Clock::duration>(std::chrono::duration<double>(activity_.FrameInterval()));
    // With an interval of 20 ms and a last due time of 100, the next is 120. If it is 110 now, the
    // loop sleeps for 10 ms. If it is 500, the due time becomes 480, so this frame does not wait
    // and the next is due at 500.
    nextFrame_ = std::max(nextFrame_ + interval, Clock::now() - interval);
    std::this_thread::sleep_until(nextFrame_);
}

void GameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return quit::Request();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        case SDL_FINGERDOWN: return HandleFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return HandleFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return HandleFinger(TouchPhase::Ended, event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouseDown_ = event.button.state == SDL_PRESSED;
            return Touch(mouseDown_ ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger,
                         window_.ToPixels(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Without the left button held, a moving pointer touches nothing.
            if (mouseDown_) Touch(TouchPhase::Moved, kMouseFinger, window_.ToPixels(event.motion.x, event.motion.y));
            return;
        case SDL_KEYDOWN:
            // Holding the key down counts as one press, and an open dialog keeps it from the game.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat && !shell_.HasDialog()) activity_.PressBack();
            return;
        default: return;
    }
}

void GameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
        default: return;
    }
}

void GameLoop::HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers belong to the mouse pointer.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const WindowSize size = window_.Size();
    // SDL gives a finger's place as a fraction of the window: 0.5 across a width of 1136 pixels is
    // 568.
    Touch(phase, static_cast<int>(event.fingerId),
          {event.x * static_cast<float>(size.width), event.y * static_cast<float>(size.height)});
}

// A dialog is modal, but a finger that was already down may still lift.
void GameLoop::Touch(TouchPhase phase, int finger, engine::Point point) {
    if (phase != TouchPhase::Began || !shell_.HasDialog()) activity_.Touch(phase, finger, point);
}

void GameLoop::SetInBackground(bool inBackground) {
    // Several window events lead to the same state, and the game must not be paused or resumed
    // twice in a row.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        activity_.Pause();
        activity_.FinishSaves(kTimeToSave);
    } else {
        activity_.Resume();
    }
}

}  // namespace desktop
