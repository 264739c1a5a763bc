/*
 * Turns reels so that they stop on a grid that the caller has already chosen. LoadContent has to
 * succeed first; Spin then looks for the grid's columns on the strips and starts a tween for each
 * reel. A wheel's topIcon is already its stop while the tween's position, in layout units, shrinks
 * towards zero above it. TopPosition adds the two, and both Draw and GetShownGrid rely on it. The
 * last reel to stop ends the music and posts the notifications.
 */
#include "slotengine/unused/SlotReels.h"

#include <cmath>
#include <utility>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/SymbolDefinition.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace quorvel {

using namespace SlotEngineConstants;

namespace {

constexpr int kFirstReelMilliseconds = 1500;
// Reels stop from left to right: index 0 is timed for 1,500 ms, index 1 for 1,900 and index 2 for
// 2,300.
constexpr int kMillisecondsPerReel = 400;
// More than a reel passes in its time; the tween cuts the rest short.
constexpr int kFewestIcons = 100;

}  // namespace

// The cell size comes from the distances between centres, with y growing upwards. Centres at (100,
// 300), (160, 300) and (100, 250) make a cell 60 wide and 50 high.
SlotReels::SlotReels(std::string machineId, engine::Point firstIcon, engine::Point rightIcon, engine::Point downIcon)
    : machineId_(std::move(machineId)), geometry_{firstIcon, {rightIcon.x - firstIcon.x, firstIcon.y - downIcon.y}} {}

bool SlotReels::LoadContent() {
    const std::string folder = machine_files::FolderOf(machineId_);
    const auto definition = machine_files::ReadJson(folder + machine_files::kSymbolDefinition);
    // TopPosition divides by the cell height, so zero is refused here, as is a negative height
    // from points given in the wrong order.
    if (!definition || geometry_.cell.height <= 0 || !symbols_.Load(folder, *definition)) return false;
    auto strips = symbol_definition::ReadReelSet(*definition, symbol_definition::kReels);
    if (!strips) return false;
    wheels_.clear();
    for (ReelStrip& strip : *strips) wheels_.push_back({std::move(strip), 0, nullptr});
    return true;
}

bool SlotReels::Spin(const Grid& target) {
    if (IsSpinning()) return false;
    // Must be set before the stops are worked out, because MustReelStopAtIcon compares with it.
    target_ = target;
    const std::vector<int> stops = CalculateReelStopPositions();
    // A reel without a match adds no stop, which would shift the later ones to the wrong reels.
    // Checking the count before any reel starts prevents that, and also refuses a spin when no
    // wheels are loaded.
    if (std::ssize(stops) != numCols) return false;

    SetSpinTimeAndSound();
    for (int reel = 0; reel < numCols; ++reel) StartReel(reel, stops[reel]);
    reelsTurning_ = numCols;
    return true;
}

bool SlotReels::MustReelStopAtIcon(int reel, int icon) const {
    Grid shown = target_;
    // Writes the strip's window over one column of a copy of the target. The copy stays equal only
    // if that window already matched the column.
    FillColumn(shown, reel, wheels_[reel].strip, icon);
    return shown == target_;
}

std::vector<int> SlotReels::CalculateReelStopPositions() const {
    std::vector<int> stops;
    for (int reel = 0; reel < std::ssize(wheels_); ++reel) {
        int icon = 0;
        while (icon < std::ssize(wheels_[reel].strip) && !MustReelStopAtIcon(reel, icon)) ++icon;
        // The first match wins when a strip holds the same window twice.
        if (icon < std::ssize(wheels_[reel].strip)) stops.push_back(icon);
    }
    return stops;
}

int SlotReels::CalculateIconCountBetween(int reel, int from, int to) const {
    const int length = static_cast<int>(wheels_[reel].strip.size());
    // Adding the length keeps the remainder from going negative. On a strip of 26, going from 3 to
    // 20 passes (3 - 20 + 26) % 26 = 9 icons; staying on the same icon gives 0.
    return (from - to + length) % length;
}

void SlotReels::SetSpinTimeAndSound() {
    spinMilliseconds_ = kFirstReelMilliseconds;
    sounds_.PlaySpinMusic(machineId_);
}

void SlotReels::StartReel(int reel, int stopIcon) {
    Wheel& wheel = wheels_[reel];
    // Measured from the old topIcon, so it has to come before the new one is stored. Whole turns
    // are then added, which keep the first picture unchanged: 9 icons on a strip of 26 grow to
    // 113, and 20 + 113 = 133 is again icon 3.
    int icons = CalculateIconCountBetween(reel, wheel.topIcon, stopIcon);
    while (icons < kFewestIcons) icons += static_cast<int>(wheel.strip.size());

    wheel.topIcon = stopIcon;
    // The wheel's reference keeps the tween alive, since the tweener's list holds it weakly.
    wheel.tween =
        engine::MakeRef<TSYReelTween>(icons * geometry_.cell.height, 0, spinMilliseconds_ + reel * kMillisecondsPerReel,
                                      tessaly::Callback<int>(this, [this, reel] { PlayStopSound(reel); }),
                                      tessaly::Callback<>(this, &SlotReels::ReelStopped));
    TSYReelTweener::AddTween(*wheel.tween);
}

void SlotReels::PlayStopSound(int reel) {
    engine::AudioEngine& audio = engine::AudioEngine::GetInstance();
    if (WorldOfMachine(machineId_) >= 2) {
        audio.PlayEffect(machine_files::FolderOf(machineId_) + engine::Format("reel_stop_%d.mp3", reel + 1));
    } else {
        audio.PlayEffect(reel < numCols - 1 ? "reel1.wav" : "reel5.wav");
    }
    // The three sounds rise with the reels.
    if (CheckFreeSpinBonusGameAnticipationSound(reel))
        audio.PlayEffect(engine::Format("anticipation%d.wav", reel / 2 * 2 + 1));
}

// Whether the reel shows a free-spin or bonus symbol, and the reels still to stop could complete its prize.
bool SlotReels::CheckFreeSpinBonusGameAnticipationSound(int reel) const {
    // Counts the symbol on the reels up to this one, then compares what is lacking with the reels
    // left. With five reels and three symbols needed, a first one at index 2 lacks 2 with 2 reels
    // to come and counts; at index 3 it lacks 2 with 1 to come and does not.
    const auto promises = [&](int symbol, int needed) {
        for (int stopped = 0; stopped <= reel; ++stopped) needed -= ReelShows(target_, stopped, symbol) ? 1 : 0;
        return ReelShows(target_, reel, symbol) && needed < numCols - reel;
    };
    return promises(symFreeSpin, minSymbolsForFreespin) || promises(symBonus, numSymbolsForBonus);
}

void SlotReels::ReelStopped() {
    // The count reaches zero before the notifications go out, so their observers find IsSpinning()
    // false.
    if (--reelsTurning_ > 0) return;
    sounds_.StopMusic();
    auto& centre = tessaly::TSYNotificationCenter::sharedNotificationCenter();
    centre.postNotification(kSpinCompletedNotification);
    centre.postNotification(kReelSpinStoppedNotification);
}

float SlotReels::TopPosition(const Wheel& wheel) const {
    // The top may lie far past the strip's end during a spin, as it includes the whole turns. Once
    // the tween has stopped at 0, it is topIcon exactly.
    return wheel.topIcon + (wheel.tween ? wheel.tween->GetPosition() / geometry_.cell.height : 0);
}

Grid SlotReels::GetShownGrid() const {
    Grid grid{};
    for (int reel = 0; reel < std::ssize(wheels_); ++reel) {
        FillColumn(grid, reel, wheels_[reel].strip, static_cast<int>(std::lround(TopPosition(wheels_[reel]))));
    }
    return grid;
}

void SlotReels::Draw() {
    for (int reel = 0; reel < std::ssize(wheels_); ++reel) {
        const float top = TopPosition(wheels_[reel]);
        // Between two stops one more icon than there are rows is partly in view. With three rows,
        // a top of 20.25 draws icons 20 to 23, the first a quarter of a cell above its place; a
        // top of 20 draws 20 to 22.
        for (int icon = static_cast<int>(std::floor(top)); icon < top + numRows; ++icon) {
            SlotSymbol* symbol = symbols_.Find(SymbolAt(wheels_[reel].strip, icon));
            if (symbol) symbol->DrawAt(geometry_.CentreOf(icon - top, reel));
        }
    }
}

}  // namespace quorvel
