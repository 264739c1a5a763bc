#pragma once

#include <string_view>

#include "DataManagers/Coins.h"
#include "TSYEngine/Fonts/TSYFontManager.h"
#include "engine/core/Ref.h"

namespace vodezeri {

// One of the five things of a pick game's round that hide a payout: a door, a pool or a plate. The game hands out the
// payouts and passes on the touches; the pick shows what it hides. Points are layout units, y upwards.
class Pick : public engine::Object {
public:
    // 0 is the empty prize, 1 to 3 ever better ones.
    virtual void SetFrame(int tier) = 0;

    // The payout for each coin bet on a line; 0 for an empty pick.
    int GetWinState() const { return winState_; }
    void SetWinState(int state) { winState_ = state; }
    Coins getWinAmount() const { return winAmount_; }
    void setWinAmount(Coins amount) { winAmount_ = amount; }

    // The middle of where a finger picks it.
    virtual engine::Point GetTouchCentre() const = 0;
    // A touch that begins inside presses it, and one that slides out lets go of it.
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    // True when this release picked it: it was pressed and the touch ended inside.
    bool HandleTouchEndAtX(int x, int y);

protected:
    Pick();

    virtual bool Touches(int x, int y) const = 0;
    virtual bool CanBePressed() const { return true; }
    // The release picked it.
    virtual void Open() = 0;

    // Clears the payout and the press, and lets the lead sound play again.
    void ResetPayout();
    // The amount as "%d", centred on the point: gold for the pick that was made, else blue.
    void DrawAmount(engine::Point centre, bool gold);
    // The team's fanfare for a winning pick, as music that does not loop, the first time only.
    void PlayLeadMusicOnce();
    void FadeBlueAmount(float by) { blueFont_.setAlpha(blueFont_.getAlpha() - by); }
    void ShowBlueAmount() { blueFont_.setAlpha(1); }

private:
    tessaly::TSYFontManager blueFont_;
    tessaly::TSYFontManager goldFont_;
    int winState_ = 0;
    Coins winAmount_ = 0;
    bool pressed_ = false;
    bool leadSoundPending_ = true;
};

// The fanfare of the player's team: dorv's on a dorv machine, else zel's.
std::string_view LeadSound();

}  // namespace vodezeri
