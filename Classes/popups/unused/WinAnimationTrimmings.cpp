/*
 * Adds two extras to WinAnimationPopUp: coins that fly to the coin counter, and a bar with the
 * free spins left. The coins get their paths when they are made; the bar moves a step each time it
 * is drawn.
 */
#include <algorithm>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "popups/WinAnimationPopUp.h"

namespace vodezeri {
namespace {

constexpr engine::Point kCoinCounter{61, 304};
constexpr engine::Size kBar{220, 24};
constexpr float kBarRestY = 260;
constexpr float kBarStep = 4;

float RandomUpTo(unsigned limit) {
    // Gives whole numbers from 0 to limit - 1; the limit must not be zero.
    return static_cast<float>(engine::random::NextSystem() % limit);
}

}  // namespace

void WinAnimationPopUp::AddFlyCoins() {
    // A score of 7 gives 7 coins and a score of 500 gives 20, or 40 from BigWin upwards.
    const Coins count = std::min<Coins>(score_, type_ >= winType::BigWin ? 40 : 20);
    for (Coins i = 0; i < count; ++i) {
        WinAnimationCoin& coin = flyingCoins_.emplace_back();
        // 0 to 40 less 20 scatters the starts up to 20 units either way.
        const auto start = kScreenCentre + Offset{RandomUpTo(41) - 20, RandomUpTo(41) - 20};
        coin.PlayAnimationWithName("common/winAnim/coinAnim", 0.5f);
        coin.SetScalingFactor(0.5f);
        coin.SetCenter(start);
        coin.AddTweenFrom(start, kCoinCounter, 30 + RandomUpTo(30));
    }
}

void WinAnimationPopUp::SetFreeSpinRemaining(int spins) {
    freeSpinsText_ = engine::Format("Free Spins Remaining : %d", spins);
}

// The bar slides down from the HUD as it is drawn.
void WinAnimationPopUp::DrawFreeSpinRemaining() {
    // The maximum stops the last step at the rest line: from 262 the bar goes to 260, not 258.
    freeSpinsBarY_ = std::max(kBarRestY, freeSpinsBarY_ - kBarStep);
    const auto& device = tessaly::EngineUtils::GetInstance();
    const engine::Point centre{kScreenCentre.x, freeSpinsBarY_};
    const auto low = device.LayoutToWindow(centre - Offset{kBar.width / 2, kBar.height / 2});
    const auto high = device.LayoutToWindow(centre + Offset{kBar.width / 2, kBar.height / 2});
    tessaly::GLUtils::FillRect({low.x, low.y, high.x - low.x, high.y - low.y}, {1, 1, 1, 0.85f});
    UseFont(kBodyFont).DrawCentredOn(centre, freeSpinsText_);
}

}  // namespace vodezeri
