#include "engine/scene/Director.h"

#include <utility>

#include "engine/core/AutoreleasePool.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/scene/FrameStatistics.h"
#include "engine/scene/View.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

Director& Director::GetInstance() {
    static auto& instance = *new Director;
    return instance;
}

void Director::SetView(View& view) {
    view_ = &view;
    SetGLDefaults();
}

Size Director::WindowSize() const {
    return view_ ? view_->FrameSize() : Size{};
}

void Director::SetGLDefaults() {
    const Size size = WindowSize();
    glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
    matrix::ResetCamera(size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DEPTH_TEST);
    SetAlphaBlending(true);
}

void Director::SetAlphaBlending(bool enabled) {
    if (!enabled) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    gl::SetBlendFunction(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Director::RunScene(Ref<Scene> scene) {
    nextScene_ = std::move(scene);
}

void Director::DrawFrame() {
    if (!animating_) return;
    const AutoreleasePool pool;
    glClear(GL_COLOR_BUFFER_BIT);
    if (nextScene_) {
        scene_ = std::exchange(nextScene_, nullptr);
        scene_->Start();
    }
    if (scene_) scene_->RunFrame();
    if (displayStatistics_ && statistics_) statistics_->CountAndDraw();
    // Hands the frame's commands to the driver. A swap would, but a frame drawn off screen has none, and a software
    // driver then gathers the commands of many frames, and megabytes of memory for them, until its buffers fill.
    glFlush();
}

void Director::HandleTouches(TouchPhase phase, const TouchSet& touches) {
    if (!scene_ || (paused_ && phase == TouchPhase::Began)) return;
    const AutoreleasePool pool;
    scene_->HandleTouches(phase, touches);
}

void Director::RequestStatistics(const std::string& font) {
    statistics_ = std::make_unique<FrameStatistics>(font);
}

}  // namespace engine
