#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

class FrameStatistics;
class View;

// Runs the scene, a frame each time the host asks for one. Game thread only.
class Director {
public:
    static Director& GetInstance();

    // None until the application has launched.
    View* GetView() const { return view_; }
    // Also sets the GL defaults for the view's size.
    void SetView(View& view);
    // In pixels.
    Size WindowSize() const;

    // The viewport, the camera, a black background, premultiplied alpha blending and no depth test.
    void SetGLDefaults();
    // Blends premultiplied colours, or turns blending off.
    void SetAlphaBlending(bool enabled);

    // The scene starts with the next frame.
    void RunScene(Ref<Scene> scene);
    void DrawFrame();
    void HandleTouches(TouchPhase phase, const TouchSet& touches);

    // The seconds between frames that the host should keep.
    double FrameInterval() const { return frameInterval_; }
    void SetFrameInterval(double seconds) { frameInterval_ = seconds; }

    // While paused, no new touch begins.
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    // While the animation is stopped, DrawFrame does nothing.
    void StopAnimation() { animating_ = false; }
    void StartAnimation() { animating_ = true; }

    // The frame rate shows only when the application turns it on and the host also asks for it, by naming a font.
    void SetDisplayStatistics(bool display) { displayStatistics_ = display; }
    void RequestStatistics(const std::string& font);

private:
    Director();
    ~Director();

    View* view_ = nullptr;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    std::unique_ptr<FrameStatistics> statistics_;
    double frameInterval_ = 1.0 / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStatistics_ = false;
};

}  // namespace engine
