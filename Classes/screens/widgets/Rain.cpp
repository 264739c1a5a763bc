/*
 * Runs a shower of sprites, one step a frame. The constructor scatters the pieces over the height,
 * Fall moves them down and turns them, and a piece past the lower bound goes back to the top or,
 * without renewal, stays there. Coins and confetti share this code by passing their own Place
 * function. Heights grow upwards, so falling lowers y.
 */
#include "screens/widgets/Rain.h"

#include <array>

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/core/Random.h"

namespace vodezeri {
namespace {

constexpr engine::Size kLayout{480, 320};
// How far the rain reaches above and below its area, as a share of the height.
constexpr float kOverhang = 0.3f;
constexpr float kCoinAnimationSpeed = 0.5f;
constexpr float kConfettiAnimationSpeed = 0.3f;
constexpr std::array<engine::Color, 4> kConfettiColours{{
    {0.4f, 1.0f, 0.8f},
    {0.4f, 1.0f, 0.0f},
    {0.4f, 0.2f, 1.0f},
    {1.0f, 0.0f, 0.6f},
}};

// From 0 to just under 1, in `steps` steps.
float RandomShare(unsigned steps) {
    // With 100 steps, a remainder of 37 gives 0.37, and the largest share is 0.99.
    return static_cast<float>(engine::random::NextSystem() % steps) / static_cast<float>(steps);
}

engine::Size AreaOf(const RainStyle& style) {
    if (style.area == RainStyle::Area::Layout) return kLayout;
    const auto& device = tessaly::EngineUtils::GetInstance();
    return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
}

}  // namespace

// sheet_ is declared ahead of the pieces, so it is built before them and destroyed after them.
Rain::Rain(const RainStyle& style)
    : style_(style), area_(AreaOf(style)), sheet_("common"), coins_(style.coins), confetti_(style.confetti) {
    for (Piece& coin : coins_) coin.sprite.PlayAnimationWithName("common/winAnim/coinAnim", kCoinAnimationSpeed);
    for (Piece& scrap : confetti_) {
        scrap.sprite.PlayAnimationWithName("common/winAnim/confettiAnim", kConfettiAnimationSpeed);
    }
    Scatter(coins_, &Rain::PlaceCoin);
    Scatter(confetti_, &Rain::PlaceConfetti);
}

void Rain::Scatter(std::vector<Piece>& pieces, Place place) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        (this->*place)(i);
        // Place has just put the piece above the top, so its height is overwritten here. With a
        // height of 320, a share of 0.5 gives (0.8 - 0.3) * 320 = 160, the middle.
        pieces[i].sprite.SetCenterY((RandomShare(100) * (1 + 2 * kOverhang) - kOverhang) * area_.height);
    }
}

void Rain::PlaceCoin(std::size_t index) {
    Piece& coin = coins_.at(index);
    const float x = RandomShare(100) * area_.width;
    // From 0.5 to 0.89 of full size. A coin at 0.5 also animates at half speed, 0.25, if small
    // coins turn slower.
    const float scale = static_cast<float>(engine::random::NextSystem() % 40 + 50) / 100;
    coin.sprite.SetScalingFactor(scale);
    if (style_.smallCoinsTurnSlower) {
        coin.sprite.SetCurrentFrame(0);
        coin.sprite.SetAnimSpeed(scale * kCoinAnimationSpeed);
    }
    Drop(coin, x);
}

void Rain::PlaceConfetti(std::size_t index) {
    Piece& scrap = confetti_.at(index);
    const float x = RandomShare(100) * area_.width;
    const engine::Color colour = kConfettiColours[engine::random::NextSystem() % kConfettiColours.size()];
    scrap.sprite.SetColorWith(colour.red, colour.green, colour.blue);
    Drop(scrap, x);
}

void Rain::Drop(Piece& piece, float x) const {
    piece.sprite.SetRotation(0);
    piece.sprite.SetCenter(x, (1 + kOverhang) * area_.height);
    piece.spin = RandomShare(200);
}

bool Rain::Step(Renew renew) {
    const bool coinsFall = StepCoins(renew);
    // The confetti is stepped first in the expression: with coinsFall on the left, the || would
    // skip it while coins fall.
    return StepConfetti(renew) || coinsFall;
}

bool Rain::StepCoins(Renew renew) {
    return Fall(coins_, style_.coinFall, renew, &Rain::PlaceCoin);
}

bool Rain::StepConfetti(Renew renew) {
    return Fall(confetti_, style_.confettiFall, renew, &Rain::PlaceConfetti);
}

bool Rain::Fall(std::vector<Piece>& pieces, float distance, Renew renew, Place place) {
    bool falling = false;
    // The index is unsigned, so it is tested before it is lowered; index 0 is the last one
    // handled, and an empty list runs no pass.
    for (std::size_t i = pieces.size(); i-- > 0;) {
        tessaly::TSYBasicObject& sprite = pieces[i].sprite;
        if (sprite.GetCenterY() > -kOverhang * area_.height) {
            sprite.MoveY(-distance);
            sprite.SetRotation(sprite.GetRotation() + pieces[i].spin);
            // A piece that is put back on top does not count as falling in that frame.
            falling = true;
        } else if (renew == Renew::Yes) {
            (this->*place)(i);
        }
    }
    return falling;
}

void Rain::Draw() {
    Draw(coins_);
    Draw(confetti_);
}

void Rain::Draw(std::span<Piece> pieces) {
    for (Piece& piece : pieces) piece.sprite.Draw();
}

}  // namespace vodezeri
