/*
 * Places the two beams and their stands, and swings the beams as mirror images from -45 and 45
 * degrees. One direction serves both: it is added to the left and taken from the right.
 */
#include "screens/lobby/Spotlights.h"

#include <cmath>
#include <utility>

#include "TSYEngine/Application/EngineUtils.h"

namespace vodezeri {
namespace {

constexpr float kWidestSwing = 45;

void PlaceBeam(tessaly::TSYBasicObject& beam, float x, float y, float degrees) {
    beam.SetRotationCenter(beam.GetWidth() / 2 + 20, 28);
    beam.SetPosition(x, y);
    beam.SetRotation(degrees);
}

}  // namespace

Spotlights::Spotlights() {
    const float floor = tessaly::EngineUtils::GetInstance().getIsIPad() ? -16 : 0;
    PlaceBeam(left_, -221, floor - 14, -kWidestSwing);
    PlaceBeam(right_, 179, floor - 14, kWidestSwing);
    leftStand_.SetCenter(40, floor + 6);
    rightStand_.SetCenter(440, floor + 6);
}

void Spotlights::Update() {
    // Yields the old value while storing its opposite, so the beams turn on every other call,
    // starting with the first.
    if (!std::exchange(turnsThisFrame_, !turnsThisFrame_)) return;
    left_.SetRotation(left_.GetRotation() + direction_);
    right_.SetRotation(right_.GetRotation() - direction_);
    // Checking the left beam is enough, as the right mirrors it. It turns back at 46, one step
    // past the limit.
    if (std::abs(left_.GetRotation()) > kWidestSwing) direction_ = -direction_;
}

void Spotlights::Draw() {
    for (tessaly::TSYBasicObject* sprite : {&left_, &right_, &leftStand_, &rightStand_}) sprite->Draw();
}

}  // namespace vodezeri
