/*
 * Wraps a particle system loaded from a property list so that it can be used like the other
 * drawable objects. Starting, turning, stepping and drawing are forwarded to system_, which is
 * null when loading failed, so it is tested first. PreDraw switches off the base object's
 * visibility, so alpha decides instead whether PostDraw shows anything.
 */
#include "TSYEngine/unused/TSYParticleEmitter.h"

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/scene/Director.h"

namespace tessaly {

TSYParticleEmitter::TSYParticleEmitter(const std::string& name, bool active)
    : system_(TSYQuadParticleSystem::create(name + ".plist")) {
    setActive(active);
}

void TSYParticleEmitter::setActive(bool active) {
    active_ = active;
    if (system_) active ? system_->Reset() : system_->Stop();
}

void TSYParticleEmitter::SetPosition(float x, float y) {
    TSYBasicObject::SetPosition(x, y);
    if (system_) system_->SetPosition(system_->Position() * (EngineUtils::GetInstance().getResolutionHandler() / 2));
}

void TSYParticleEmitter::SetAngle(float degrees) {
    if (system_) system_->SetAngle(degrees);
}

void TSYParticleEmitter::updateWithDelta(float seconds) {
    if (system_) system_->Update(seconds);
}

void TSYParticleEmitter::PostDraw() {
    if (!system_ || GetAlpha() <= 0) return;
    const float zoom = GetObjectLayer() != 0 ? EngineUtils::GetInstance().getScreenZoomFactor() : 1;
    engine::matrix::Scale(zoom * GetXScale(), zoom * GetYScale(), 1);
    system_->draw();
    // draw leaves the particles' own blend function set, so alpha blending is set again for what
    // is drawn next.
    engine::Director::GetInstance().SetAlphaBlending(true);
}

}  // namespace tessaly
