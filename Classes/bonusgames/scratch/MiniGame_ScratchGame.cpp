// The scratch card's play: dealing, scratching, judging and crediting.

#include "bonusgames/scratch/MiniGame_ScratchGame.h"

#include <cmath>
#include <utility>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Tweens/Easing.h"
#include "TSYEngine/Tweens/Tweener.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "screens/hud/HUD.h"

namespace vodezeri {
namespace {

using tessaly::QuorvelAnalyticsManager;
using tessaly::Tweener;

// Indexed by kind. AssignScratchValues replaces them from the front with the configured values.
constexpr std::array<int, MiniGame_ScratchGame::kKinds> kDefaultValues{600, 1000, 2000, 3000};
// A touch exposes a tile this close to its centre.
constexpr float kExposeRadius = 22;
// The tile layer's mask lies 72 units above the touch, the jackpot panel's 2.
constexpr float kTileScratchLift = 72;
constexpr float kJackpotScratchLift = 2;
constexpr float kJackpotClearedPercent = 35;
// Frames before another stroke may start the scratch sound again.
constexpr int kScratchSoundFrames = 12;
constexpr int kTweenFrames = 40;

}  // namespace

// A free card can be scratched at once. One that is not free starts in WaitingForNextPlay, a state
// in which Update and touch moves leave both layers alone.
MiniGame_ScratchGame::MiniGame_ScratchGame(bool free)
    : state_(free ? CardState::ScratchingTiles : CardState::WaitingForNextPlay) {
    QuorvelAnalyticsManager::TrackScratchersTriggered();
}

void MiniGame_ScratchGame::AssignScratchValues() {
    std::array<int, kKinds> values = kDefaultValues;
    const std::vector<int> configured = GameData::GetInstance().GetScratcherValues();
    // A short list leaves the remaining defaults: 500 and 800 give 500, 800, 2000 and 3000.
    // Surplus entries are ignored.
    for (std::size_t k = 0; k < values.size() && k < configured.size(); ++k) values[k] = configured[k];

    for (int t = 0; t < kTiles; ++t) {
        tiles_[t].kind = t % kKinds;
        tiles_[t].value = values[t % kKinds];
    }
    // Value and kind move together, so tiles of one kind stay worth the same, which
    // ValidateScratch relies on. Drawing the same tile twice changes nothing.
    for (int swap = 0; swap < kSwaps; ++swap) {
        const int a = engine::random::Next48() % kTiles;
        const int b = engine::random::Next48() % kTiles;
        std::swap(tiles_[a].value, tiles_[b].value);
        std::swap(tiles_[a].kind, tiles_[b].kind);
    }
}

void MiniGame_ScratchGame::AssignJackPot() {
    jackpot_ = engine::random::Next48() % kJackpotOdds == kJackpotNumber;
}

// Pays for each kind of which kTilesOfAKind tiles are exposed, and adds the kinds up. Further
// exposed tiles of a full kind are skipped, so a kind pays once and the size test can ask for
// equality. The sum goes on top of pot_, so a second run would pay again; Update prevents that by
// testing validated_.
void MiniGame_ScratchGame::ValidateScratch() {
    std::array<std::vector<int>, kKinds> exposedTiles;
    std::array<int, kKinds> values{};
    for (int t = 0; t < kTiles; ++t) {
        auto& ofKind = exposedTiles[tiles_[t].kind];
        if (!tiles_[t].exposed || ofKind.size() == kTilesOfAKind) continue;
        ofKind.push_back(t);
        values[tiles_[t].kind] = tiles_[t].value;
    }
    glowCount_ = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        if (exposedTiles[kind].size() != kTilesOfAKind) continue;
        pot_ += values[kind];
        // Glow pictures are filled from the front, so the first glowCount_ of them lie on winning
        // tiles.
        for (const int t : exposedTiles[kind]) glowTiles_[glowCount_++].SetCenter(tiles_[t].sprite.GetCenter());
    }
    validated_ = true;
}

float MiniGame_ScratchGame::CalculateDistance(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

bool MiniGame_ScratchGame::IsTileExposed(float tileX, float tileY, float radius, float x, float y) {
    return CalculateDistance(tileX, tileY, x, y) <= radius;
}

bool MiniGame_ScratchGame::IsTileScratched(int x, int y) const {
    for (const Tile& tile : tiles_) {
        if (tile.sprite.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) return tile.exposed;
    }
    return false;
}

void MiniGame_ScratchGame::UpdateTileStatus(int x, int y) {
    for (Tile& tile : tiles_) {
        // Keeps the count from passing kTilesToExpose, which Update compares with equality.
        if (exposedCount_ >= kTilesToExpose) return;
        const auto px = static_cast<float>(x);
        const auto py = static_cast<float>(y);
        if (tile.exposed || !tile.sprite.ContainsPoint(px, py)) continue;
        // A touch 15 to the side and 15 up is 21.2 from the centre and exposes the tile; 16 and 16
        // make 22.6 and do not.
        if (!IsTileExposed(tile.sprite.GetCenterX(), tile.sprite.GetCenterY(), kExposeRadius, px, py)) continue;
        tile.exposed = true;
        ++exposedCount_;
    }
}

void MiniGame_ScratchGame::SetTimeDelay() {
    delayStart_ = engine::clock::Seconds();
    delayRunning_ = true;
}

// Whole seconds of the clock: half a second waits for its next change, one and a half for the second change.
bool MiniGame_ScratchGame::IsTimeDelayOver(float seconds) const {
    const std::time_t now = engine::clock::Seconds();
    // The absolute difference lets the wait end even when the clock has been set back, where a
    // signed one would hold the card up.
    return seconds <= static_cast<float>(std::abs(now - delayStart_));
}

void MiniGame_ScratchGame::Update(std::int64_t /*time*/) {
    // Judges the card once, in the first update that finds enough tiles exposed. The tile and
    // jackpot waits share delayRunning_, so the first must clear it before the second can start.
    if (state_ == CardState::ScratchingTiles && exposedCount_ == kTilesToExpose && !delayRunning_ && !validated_) {
        SetTimeDelay();
        ValidateScratch();
        UserData::GetInstance().ResetDailyBonus();
    } else if (state_ == CardState::ScratchingTiles && delayRunning_) {
        // Without a win the invitation to the jackpot follows the short wait; a win is shown
        // first, and touches dismiss it.
        if (IsTimeDelayOver(pot_ < 1 ? 0.5f : 1.5f)) {
            delayRunning_ = false;
            if (pot_ < 1) {
                state_ = CardState::InvitingToJackpot;
            } else {
                state_ = CardState::ShowingResult;
                winShown_ = true;
                TextTween();
            }
        }
    } else if (state_ == CardState::ScratchingJackpot &&
               jackpotLayer_.GetModifiedPixelPercentage(0) > kJackpotClearedPercent) {
        if (!delayRunning_) SetTimeDelay();
        // The wait may start late in a second: begun at 10.9, it ends at 12.0, after 1.1 seconds.
        if (IsTimeDelayOver(2)) {
            delayRunning_ = false;
            jackpotResultShown_ = true;
            UserData::GetInstance().GetDailyBonusRemainingTime();
            GameUtil::GetInstance().SetDailyBonusRemaining(kDailyBonusSeconds);
            TextTween();
            state_ = CardState::ShowingResult;
        }
    }
    // On the thirteenth update the handle is dropped, which lets PlayScratchSound start the effect
    // again.
    if (scratchSound_ && ++scratchSoundFrames_ > kScratchSoundFrames) {
        scratchSound_.reset();
        scratchSoundFrames_ = 0;
    }
}

void MiniGame_ScratchGame::PlayScratchSound() {
    // A held handle keeps one long stroke from starting the sound at every move.
    if (!scratchSound_) scratchSound_ = PlaySoundEffectSimple("scratch.mp3", false);
}

void MiniGame_ScratchGame::ScratchTiles(int x, int y) {
    const auto px = static_cast<float>(x);
    const auto py = static_cast<float>(y);
    if (!tileLayer_.ContainsPoint(px, py)) return;
    // Once enough tiles are exposed, only those may be scratched further; the other tiles and the
    // gaps between them are left as they are.
    if (exposedCount_ >= kTilesToExpose && !IsTileScratched(x, y)) return;
    // Only the mask position is lifted; UpdateTileStatus gets the touch as it came.
    tileLayer_.Scratch(px, py + kTileScratchLift);
    PlayScratchSound();
    UpdateTileStatus(x, y);
}

void MiniGame_ScratchGame::ScratchJackpot(int x, int y) {
    const auto px = static_cast<float>(x);
    const auto py = static_cast<float>(y);
    if (!jackpotLayer_.ContainsPoint(px, py)) return;
    jackpotLayer_.Scratch(px, py + kJackpotScratchLift);
    PlayScratchSound();
}

void MiniGame_ScratchGame::HandleTouchAtX(int x, int y) {
    if (!closeShown_ || !closeButton_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) return;
    closePressed_ = true;
    closeButton_.LoadFrameWithName("popups/closeBtnGlow");
}

void MiniGame_ScratchGame::HandleTouchMoveAtX(int x, int y) {
    if (state_ == CardState::ScratchingTiles) ScratchTiles(x, y);
    if (state_ == CardState::ScratchingJackpot) ScratchJackpot(x, y);
    // Tested after the scratching, so the move that enters the panel only changes the state, and
    // the next one scratches.
    if (state_ == CardState::InvitingToJackpot &&
        jackpotLayer_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) {
        state_ = CardState::ScratchingJackpot;
    }
    // Sliding off the button cancels the press, and sliding back does not renew it, since only
    // HandleTouchAtX sets it.
    if (closePressed_ && !closeButton_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) {
        closeButton_.LoadFrameWithName("popups/closeBtn");
        closePressed_ = false;
    }
}

void MiniGame_ScratchGame::HandleTouchEndAtX(int x, int y) {
    if (state_ == CardState::InvitingToJackpot) {
        if (touchEndCount_ == 0) {
            touchEndCount_ = 1;
        } else {
            state_ = CardState::ScratchingJackpot;
            touchEndCount_ = 0;
        }
    }
    // Tested after the invitation, so the lift that ends the win display does not count towards
    // the two lifts that lead on to the jackpot.
    if (winShown_) {
        if (touchEndCount_ == 0) {
            touchEndCount_ = 1;
        } else {
            winShown_ = false;
            state_ = CardState::InvitingToJackpot;
            ArrowTween();
            touchEndCount_ = 0;
        }
    }
    const bool result = state_ == CardState::ShowingResult && jackpotResultShown_;
    // Credited before either exit, so the close button pays a shown result just as a touch
    // elsewhere does.
    if (result) Credit();
    if (closePressed_ && closeButton_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) {
        closeButton_.LoadFrameWithName("popups/closeBtn");
        closePressed_ = false;
        ExitScreen();
    } else if (result) {
        ExitScreen();
    }
}

// Once, as the result is dismissed.
void MiniGame_ScratchGame::Credit() {
    // Worked out before credited_ is set, since Unpaid gives 0 afterwards. pot_ then takes in the
    // jackpot, and for the same reason it is not added a second time.
    const Coins win = Unpaid();
    if (std::exchange(credited_, true)) return;
    pot_ = win;
    UserData::GetInstance().AddCoins(pot_);
    QuorvelAnalyticsManager::TrackEconomySourceScratchersFree(pot_);
    QuorvelAnalyticsManager::TrackScratchersComplete(pot_);
}

// A reset after a long time away takes the card without the player's word. Once the daily bonus is spent the card
// pays what it holds, jackpot included, into the outgoing record. A card that the player has left is no longer asked.
void MiniGame_ScratchGame::CreditBeforeReset() {
    // An unjudged card is skipped: Credit would mark it as credited and report a win of 0.
    if (validated_) Credit();
    previousReset_();
}

Coins MiniGame_ScratchGame::Unpaid() const {
    if (!validated_ || credited_) return 0;
    // The jackpot counts from validation on, even while its panel is still covered.
    return jackpot_ ? pot_ + kJackpot : pot_;
}

void MiniGame_ScratchGame::CountWinnings(Winnings& winnings) const {
    winnings.coins += Unpaid();
    previousCount_(winnings);
}

// Nothing is credited; a daily bonus reset at validation is spent.
void MiniGame_ScratchGame::HandleBackButton() {
    ExitScreen();
}

void MiniGame_ScratchGame::TextTween() {
    Tweener::AddTween(tessaly::kTweenEaseOutBounce, 320, 160, kTweenFrames, this, &MiniGame_ScratchGame::ResetAnim,
                      &MiniGame_ScratchGame::UpdateTextPosition);
}

void MiniGame_ScratchGame::ArrowTween() {
    // The arrow's centre runs from 100 to 90 units off the panel's: with the panel at 60, from 160
    // to 150.
    const float top = jackpotLayer_.GetCenterY() + 100;
    Tweener::AddTween(tessaly::kTweenEaseInOutElastic, top, top - 10, kTweenFrames, this,
                      &MiniGame_ScratchGame::ResetAnim, &MiniGame_ScratchGame::UpdateArrowPosition);
}

void MiniGame_ScratchGame::UpdateTextPosition(engine::Object* boxedY) {
    winTitle_.SetY(static_cast<float>(engine_extensions::Unbox<double>(boxedY)));
}

void MiniGame_ScratchGame::UpdateArrowPosition(engine::Object* boxedY) {
    arrow_.SetCenterY(static_cast<float>(engine_extensions::Unbox<double>(boxedY)));
}

}  // namespace vodezeri
