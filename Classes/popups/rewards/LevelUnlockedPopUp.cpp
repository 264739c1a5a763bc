/*
 * Lays out the level-up popup and turns its tick into one of two answers. A touch on the tick
 * flips it, and HandleEndAt reads its state when a button is released. The reward is only read
 * here for the text.
 */
#include "popups/rewards/LevelUnlockedPopUp.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/audio/AudioEngine.h"

namespace vodezeri {

LevelUnlockedPopUp::LevelUnlockedPopUp() : PopUp(PopUpId::LevelUnlocked, Backdrop::Dimmed) {}

void LevelUnlockedPopUp::LoadContent() {
    UseSheet("LevelUnlocked");
    const auto centre = AddSprite("LevelUp/bg", kScreenCentre).GetCenter();
    tick_ = Sprite("LevelUp/tick", kScreenCentre);
    AddDrawing([this] { tick_.Draw(); });
    AddButton(ButtonLook{"LevelUp/collect", "LevelUp/collectTouch"}.Silent(), kScreenCentre, Answer::CollectAndShare);

    // Read as the content loads, so the level must already have been raised by then.
    const int level = UserData::GetInstance().GetLevel();
    const Coins reward = GameData::GetInstance().GetLevelReward(level);
    AddText("YOU GET " + std::to_string(reward) + " COINS FOR REACHING LEVEL " + std::to_string(level) + "!",
            centre + Offset{0, 5}, {"toonish_12", 0.5f, {0, 0, 0}});
    engine::AudioEngine::GetInstance().PlayEffect("Win.wav");
}

void LevelUnlockedPopUp::UnloadContent() {
    PopUp::UnloadContent();
    tick_ = {};
    // The reward went to the player's record, past the machine's own balance.
    GameUtil::GetInstance().flow.reloadCoins = true;
    engine::AudioEngine::GetInstance().StopAllEffects();
}

void LevelUnlockedPopUp::HandleTouchAt(int x, int y) {
    // A touch on the tick stops here and does not reach the base's buttons.
    if (tick_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) {
        tick_.SetVisible(!tick_.IsVisible());
    } else {
        PopUp::HandleTouchAt(x, y);
    }
}

int LevelUnlockedPopUp::HandleEndAt(int x, int y) {
    // The base only decides whether a button was hit. Its answer is then replaced: CollectAndShare
    // with the tick visible, CollectOnly with it hidden.
    if (PopUp::HandleEndAt(x, y) == kNoButton) return kNoButton;
    return static_cast<int>(tick_.IsVisible() ? Answer::CollectAndShare : Answer::CollectOnly);
}

}  // namespace vodezeri
