#pragma once

#include <string>
#include <vector>

#include "slotengine/machine/MachineSounds.h"
#include "slotengine/reels/ReelGeometry.h"
#include "slotengine/reels/SymbolSet.h"
#include "slotengine/unused/TSYReelTween.h"

namespace quorvel {

// Posted on TSYNotificationCenter after "spin_completed".
inline constexpr char kReelSpinStoppedNotification[] = "reel_spin_stopped";

// An older reel display: each reel is its whole strip as a loop, turned by a TSYReelTween.
class SlotReels : public tessaly::TSYBasicObject {
public:
    // The centres of the top-left cell, of the cell right of it, and of the cell below it.
    SlotReels(std::string machineId, engine::Point firstIcon, engine::Point rightIcon, engine::Point downIcon);

    // False when the symbol definition is missing or broken.
    bool LoadContent();
    // False, and nothing turns, while the reels are moving or when a strip has no window like the grid's column.
    bool Spin(const Grid& target);
    // Advances every reel tween of the process.
    static void Update() { TSYReelTweener::UpdateTweens(); }
    void Draw() override;

    bool IsSpinning() const { return reelsTurning_ > 0; }
    // The symbols nearest to the cells at this moment.
    Grid GetShownGrid() const;

private:
    struct Wheel {
        ReelStrip strip;
        int topIcon = 0;  // where it stands, or will stop
        engine::Ref<TSYReelTween> tween;
    };

    bool MustReelStopAtIcon(int reel, int icon) const;
    // The icon to stop on for each reel; fewer when one has none.
    std::vector<int> CalculateReelStopPositions() const;
    // How many icons pass by from one to the other, as the strip moves down.
    int CalculateIconCountBetween(int reel, int from, int to) const;
    void SetSpinTimeAndSound();
    void StartReel(int reel, int stopIcon);
    void PlayStopSound(int reel);
    bool CheckFreeSpinBonusGameAnticipationSound(int reel) const;
    void ReelStopped();
    // The strip's position that is in the top row, with a fraction while it moves.
    float TopPosition(const Wheel& wheel) const;

    std::string machineId_;
    ReelGeometry geometry_;
    SymbolSet symbols_;
    MachineSounds sounds_;
    std::vector<Wheel> wheels_;
    Grid target_{};
    int spinMilliseconds_ = 0;  // of the first reel
    int reelsTurning_ = 0;
};

}  // namespace quorvel
