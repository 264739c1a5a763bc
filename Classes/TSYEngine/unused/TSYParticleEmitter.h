#pragma once

#include <cstdint>
#include <string>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/unused/TSYQuadParticleSystem.h"

namespace tessaly {

// A drawable object that shows particles in place of a quad, at the object's position and scale.
class TSYParticleEmitter : public TSYBasicObject {
public:
    // Reads the name followed by ".plist". An emitter whose file cannot be loaded draws nothing.
    explicit TSYParticleEmitter(const std::string& name, bool active = true);

    // True starts the emission anew; false ends it.
    void setActive(bool active);
    bool getActive() const { return active_; }
    void stopParticleEmitter() { setActive(false); }

    void SetPosition(float x, float y);
    void SetAngle(float degrees);
    void SetVisible(bool visible) override { SetAlpha(visible ? 1 : 0); }
    // Particles follow the camera on layer 1 only.
    void setLayer(float /*layer*/) { SetObjectLayer(1); }

    // Both take the step in seconds.
    void Update(std::int64_t time) { updateWithDelta(static_cast<float>(time)); }
    void updateWithDelta(float seconds);

    void PreDraw() override { TSYBasicObject::SetVisible(false); }
    void PostDraw() override;

private:
    engine::Ref<TSYQuadParticleSystem> system_;
    bool active_ = false;
};

}  // namespace tessaly
