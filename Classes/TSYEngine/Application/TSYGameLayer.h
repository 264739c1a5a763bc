#pragma once

#include <cstdint>
#include <utility>

#include "engine/scene/Layer.h"

namespace tessaly {

// Asks the game layer to rebuild the shaders.
inline constexpr char kResetShaderNotification[] = "ResetShader";

// The engine layer that runs the framework's frame and feeds the fingers to the screen stack.
class TSYGameLayer : public engine::Layer {
public:
    TSYGameLayer();
    ~TSYGameLayer() override;

    void OnSceneStart() override;
    void RunFrame() override;
    void OnTouchesBegan(const engine::TouchSet& touches) override;
    void OnTouchesMoved(const engine::TouchSet& touches) override;
    void OnTouchesEnded(const engine::TouchSet& touches) override;
    void OnTouchesCancelled(const engine::TouchSet& touches) override;

    bool getShouldResetShader() const { return shouldResetShader_; }
    void setShouldResetShader(bool reset) { shouldResetShader_ = reset; }
    void ResetShader(engine::Object* data);

    // The design size for a window of this size.
    virtual engine::Size IdentifyDeviceWithFrame(engine::Size window);
    // The time of day in milliseconds.
    static std::int64_t getAbsoluteTime();

protected:
    // Delivers the notifications, advances the tweens, then updates and draws the screens.
    static void RunScreens();
    // Window pixels, y upwards.
    static std::pair<int, int> WindowPoint(const engine::Touch& touch);
    // Ends the touches on the screens away from all that they show, so that what they pressed is let go and none of it
    // acts.
    void LetGo(const engine::TouchSet& touches);

private:
    engine::Point PinchCentre() const;
    float PinchDistance() const;

    engine::TouchSet fingers_;
    float pinchDistance_ = 0;
    bool shouldResetShader_ = false;
};

}  // namespace tessaly
