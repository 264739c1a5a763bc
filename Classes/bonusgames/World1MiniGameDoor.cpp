/*
 * Plays one curtained door from closed to open. Once Open raises revealed_, each Update narrows
 * the two curtains and, if the door holds a prize, moves the sparkle on, while Draw layers the
 * picture from the same flags. A separate timer, begun by StartCoinUpAnim, runs in Update too.
 * Both the curtains and the timer report their end through flags, which stay up until they are
 * cleared, so a door needs ResetDoor before another round.
 */
#include "bonusgames/World1MiniGameDoor.h"

#include <array>
#include <utility>

#include "engine/audio/AudioEngine.h"

namespace vodezeri {

namespace {

// From the door's centre.
constexpr float kCurtainOffsetX = 25;
constexpr float kCurtainOffsetY = -5;
constexpr float kTrophyOffsetX = -26;
constexpr float kTrophyRise = 15;
constexpr float kCoinInset = 5;
// The curtains are drawn aside to this width, a step a frame.
constexpr float kCurtainOpenScale = 0.3f;
// Going from 1 to 0.3 in steps of 0.02 takes about 35 updates.
constexpr float kCurtainStep = 0.02f;
// The sparkle hops to the second and third place at these counts, and is gone after the last.
constexpr engine::Point kSparkleStart{-5, 0};
constexpr engine::Point kSparkleSecond{-2, 4};
constexpr engine::Point kSparkleThird{0, 8};
constexpr int kSparkleSecondCount = 7;
constexpr int kSparkleThirdCount = 14;
constexpr int kSparkleLastCount = 20;
constexpr int kCoinWaitFrames = 60;

}  // namespace

World1MiniGameDoor::World1MiniGameDoor(engine::Point centre, std::string pet)
    : frame_("world1minigame/frame", centre),
      leftCurtain_("world1minigame/redCurtain"),
      rightCurtain_("world1minigame/redCurtain"),
      spotlight_("world1minigame/spotlight", centre),
      trophy_("world1minigame/shoe"),
      coin_("world1minigame/coin"),
      sparkle_("world1minigame/sparkle"),
      pet_(std::move(pet)),
      centre_(centre) {
    rightCurtain_.SetFlipHorizontal(true);
    // SetFrame goes first, because ResetDoor places the sparkle from the trophy's centre.
    SetFrame(0);
    ResetDoor();
}

void World1MiniGameDoor::ResetDoor() {
    ResetPayout();
    chosen_ = revealed_ = curtainOpenComplete_ = coinWaitRunning_ = coinWaitComplete_ = false;
    // A finished wait leaves coinCount_ above its limit, so without this the next wait would end
    // on its first update.
    coinCount_ = sparkleCount_ = 0;
    PlaceCurtains();
    coin_.SetPosition(frame_.GetX() + kCoinInset, frame_.GetY() + kCoinInset);
    coin_.SetAlpha(1);
    ShowBlueAmount();
    PlaceSparkle(kSparkleStart);
}

void World1MiniGameDoor::PlaceCurtains() {
    for (Sprite* curtain : {&leftCurtain_, &rightCurtain_}) curtain->SetScaleX(1);
    leftCurtain_.SetCenter(centre_.x - kCurtainOffsetX, centre_.y + kCurtainOffsetY);
    rightCurtain_.SetCenter(centre_.x + kCurtainOffsetX, centre_.y + kCurtainOffsetY);
}

void World1MiniGameDoor::SetFrame(int tier) {
    static constexpr std::array<const char*, 4> kTrophies{"shoe", "bronze", "silver", "gold"};
    // Tier 0 is one shoe shared by all pets, the others come from the pet's own folder: tier 2 is
    // the pet's "silver". A tier outside 0 to 3 makes at() throw.
    const std::string name = tier == 0 ? "shoe" : pet_ + "/" + kTrophies.at(tier);
    trophy_.LoadFrameWithName("world1minigame/" + name);
    trophy_.SetCenterX(frame_.GetCenterX() + kTrophyOffsetX);
    trophy_.SetY(frame_.GetY() + kTrophyRise);
}

void World1MiniGameDoor::PlaceSparkle(engine::Point offset) {
    sparkle_.SetCenter(trophy_.GetCenter() + offset);
}

void World1MiniGameDoor::OpenDoor() {
    if (leftCurtain_.GetXScale() > kCurtainOpenScale) {
        for (Sprite* curtain : {&leftCurtain_, &rightCurtain_}) curtain->SetScaleX(curtain->GetXScale() - kCurtainStep);
        const float width = rightCurtain_.GetWidth();
        // The right curtain's centre moves outward as it narrows. At a scale of 0.5 the shift is a
        // quarter of the width read above.
        rightCurtain_.SetCenterX(centre_.x + kCurtainOffsetX + width * (1 - rightCurtain_.GetXScale()) * 0.5f);
    } else {
        curtainOpenComplete_ = true;
    }
}

void World1MiniGameDoor::Update() {
    if (revealed_) OpenDoor();
    if (revealed_ && HoldsPrize() && sparkleCount_ <= kSparkleLastCount) {
        if (sparkleCount_ == kSparkleSecondCount) PlaceSparkle(kSparkleSecond);
        if (sparkleCount_ == kSparkleThirdCount) PlaceSparkle(kSparkleThird);
        // The count stops at 21, which also keeps Draw from showing the sparkle again.
        ++sparkleCount_;
    }
    // Raised before it is compared, the count ends the wait on the 61st update.
    if (coinWaitRunning_ && ++coinCount_ > kCoinWaitFrames) {
        coinWaitRunning_ = false;
        coinWaitComplete_ = true;
    }
}

void World1MiniGameDoor::Draw() {
    trophy_.Draw();
    if (revealed_ && HoldsPrize() && sparkleCount_ <= kSparkleLastCount) sparkle_.Draw();
    spotlight_.Draw();
    // The amount is drawn before the curtains, so they hide it until they part. The coin comes
    // last and lies over the frame.
    if (revealed_ && HoldsPrize()) DrawAmount({frame_.GetCenterX(), coin_.GetY()}, chosen_);
    leftCurtain_.Draw();
    rightCurtain_.Draw();
    frame_.Draw();
    if (revealed_ && HoldsPrize()) coin_.Draw();
}

void World1MiniGameDoor::Open() {
    revealed_ = true;
    engine::AudioEngine::GetInstance().PlayEffect("Curtain.wav");
}

}  // namespace vodezeri
