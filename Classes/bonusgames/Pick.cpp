/*
 * Keeps the state that the picks share: payout, press and the two amount fonts. A pick is made by
 * a touch that begins and ends on it, with pressed_ carrying the state between the three touch
 * handlers; Open then runs in the derived class.
 */
#include "bonusgames/Pick.h"

#include <string>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "engine/audio/AudioEngine.h"

namespace vodezeri {

namespace {

constexpr engine::Color kGold{0.988f, 0.839f, 0.0f, 1};

}  // namespace

std::string_view LeadSound() {
    return GameUtil::GetInstance().GetMachineID().starts_with(kDorv) ? "PwF_SFX_ComPET_dorvsLead.wav"
                                                                     : "PwF_SFX_ComPET_zelsLead.wav";
}

Pick::Pick() : blueFont_("blue_toonish_18"), goldFont_("toonish_18") {
    goldFont_.SetColor(kGold);
}

void Pick::ResetPayout() {
    winState_ = 0;
    winAmount_ = 0;
    pressed_ = false;
    leadSoundPending_ = true;
}

void Pick::HandleTouchAtX(int x, int y) {
    if (CanBePressed() && Touches(x, y)) pressed_ = true;
}

void Pick::HandleTouchMoveAtX(int x, int y) {
    // Moving back in does not press it again; only a new touch can.
    if (!Touches(x, y)) pressed_ = false;
}

bool Pick::HandleTouchEndAtX(int x, int y) {
    // The press is cleared even when the release lands outside.
    if (!std::exchange(pressed_, false) || !Touches(x, y)) return false;
    Open();
    return true;
}

void Pick::DrawAmount(engine::Point centre, bool gold) {
    (gold ? goldFont_ : blueFont_).DrawCentredOn(centre, std::to_string(winAmount_));
}

void Pick::PlayLeadMusicOnce() {
    if (std::exchange(leadSoundPending_, false)) {
        engine::AudioEngine::GetInstance().PlayBackgroundMusic(std::string(LeadSound()), false);
    }
}

}  // namespace vodezeri
