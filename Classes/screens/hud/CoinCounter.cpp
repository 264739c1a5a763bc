/*
 * Moves the shown balance one step towards the real one per call, and lets the sound last as long
 * as the roll.
 */
#include "screens/hud/CoinCounter.h"

#include <utility>

#include "DataManagers/GameUtil.h"

namespace vodezeri {

using engine::AudioEngine;

void CoinCounter::Follow(Coins balance) {
    if (balance == Shown() && !counter_.IsRolling()) return;
    // Equality gets here only in mid-roll, and JumpTo then ends the roll and its sound.
    if (balance <= Shown()) return JumpTo(balance);

    // Asked before the step, so that the sound starts only on the roll's first frame.
    if (!counter_.IsRolling()) sound_ = AudioEngine::GetInstance().PlayEffect("coinWinUp.wav", true);
    counter_.StepTowards(balance);
    text_ = GameUtil::CoinFormatterForHUD(Shown());
    if (!counter_.IsRolling()) StopSound();
}

void CoinCounter::JumpTo(Coins balance) {
    StopSound();
    counter_.JumpTo(balance);
    text_ = GameUtil::CoinFormatterForHUD(balance);
}

void CoinCounter::StopSound() {
    if (sound_ != AudioEngine::kNoEffect) {
        AudioEngine::GetInstance().StopEffect(std::exchange(sound_, AudioEngine::kNoEffect));
    }
}

}  // namespace vodezeri
