/*
 * Lifts the lid off one dish and shows what lies under it. Open, or showing the coin, lets Update
 * fade, turn and shift the lid; a short wait follows before animComplete_ is raised. Draw puts the
 * amount over the dish, and ResetPlate puts the lid back.
 */
#include "bonusgames/World3MiniGamePlate.h"

#include <string>
#include <utility>

#include "engine/audio/AudioEngine.h"

namespace vodezeri {

namespace {

constexpr float kContentDrop = 5;
constexpr float kLidFade = 0.05f;
constexpr float kLidTurn = 3;  // degrees a frame
// Fading takes about 20 updates, in which the lid turns some 60 degrees and drifts about 30 along
// each axis.
constexpr float kLidDrift = 1.5f;
constexpr int kAfterLidFrames = 10;
constexpr float kAmountFade = 0.02f;
constexpr float kAmountRise = 10;

}  // namespace

World3MiniGamePlate::World3MiniGamePlate(engine::Point centre) : lid_("world3minigame/lid", centre) {
    content_ = Sprite("world3minigame/shoe", lid_.GetCenter() + engine::Point{0, -kContentDrop});
    content_.SetObjectLayer(1);
    lid_.SetObjectLayer(1);
    ResetPlate(centre.x, centre.y);
}

void World3MiniGamePlate::ResetPlate(float x, float y) {
    ResetPayout();
    chosen_ = opened_ = animComplete_ = showCoin_ = false;
    firstChoice_ = true;
    lid_.SetAlpha(1);
    lid_.SetRotation(0);
    lid_.SetCenter(x, y);
    ShowBlueAmount();
}

void World3MiniGamePlate::SetFrame(int tier) {
    const engine::Point centre = content_.GetCenter();
    const char* dish = "shoe";
    // The first choice matters for tiers 1 and 2 only: tier 2 gives "spaghetti" with it and
    // "rolls" without. Tier 0 keeps the shoe.
    if (tier == 1) dish = firstChoice_ ? "pizza" : "cake";
    if (tier == 2) dish = firstChoice_ ? "spaghetti" : "rolls";
    if (tier == 3) dish = "tiramisu";
    content_.LoadFrameWithName(std::string("world3minigame/") + dish);
    // The centre was read before loading, so the dish stays in place whatever the size of its
    // picture.
    content_.SetCenter(centre);
}

void World3MiniGamePlate::SetScale(float scale) {
    lid_.SetScaleFromCenter(scale);
    content_.SetScaleFromCenter(scale);
}

void World3MiniGamePlate::Update() {
    if (!opened_ && !showCoin_) return;
    if (lid_.GetAlpha() > 0) {
        lid_.SetAlpha(lid_.GetAlpha() - kLidFade);
        lid_.SetRotation(lid_.GetRotation() - kLidTurn);
        lid_.SetCenter(lid_.GetCenter() + engine::Point{kLidDrift, kLidDrift});
        // Zeroed while the lid fades, the counter leaves the last fading update at 1 and is 10 on
        // the tenth update after it. ResetPlate need not clear it, as a full lid does so here.
        lidCounter_ = 0;
    } else if (lidCounter_ == kAfterLidFrames) {
        animComplete_ = true;
    }
    ++lidCounter_;
    if (opened_) FadeBlueAmount(kAmountFade);
}

void World3MiniGamePlate::Draw() {
    content_.Draw();
    lid_.Draw();
    if (opened_ && !animComplete_ && HoldsPrize()) {
        DrawAmountOnDish(chosen_);
        PlayLeadMusicOnce();
    }
    if (showCoin_ && HoldsPrize()) DrawAmountOnDish(false);
}

void World3MiniGamePlate::DrawAmountOnDish(bool gold) {
    DrawAmount(content_.GetCenter() + engine::Point{0, kAmountRise}, gold);
}

void World3MiniGamePlate::Open() {
    opened_ = true;
    engine::AudioEngine::GetInstance().PlayEffect("Platelid.wav");
}

}  // namespace vodezeri
