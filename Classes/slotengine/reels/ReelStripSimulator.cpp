// Loading the reels, and turning them.
#include "slotengine/reels/ReelStripSimulator.h"

#include <algorithm>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "engine/core/Random.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/SymbolDefinition.h"

namespace quorvel {

using namespace SlotEngineConstants;

namespace {

// How many symbols pass by in a spin.
constexpr int kFirstReelLength = 25;
constexpr int kLengthPerReel = 5;
constexpr double kAnticipatedShare = 0.8;  // of the left neighbour's length, on top

constexpr float kQuickStopBoost = 2;

}  // namespace

ReelStripSimulator::ReelStripSimulator(const std::string& folder)
    : slotMachineName_(folder), symbolFolderPath_(folder) {}

bool ReelStripSimulator::LoadContent() {
    parsedData_ = machine_files::ReadJson(slotMachineName_ + machine_files::kSymbolDefinition);
    if (!parsedData_) return false;
    SetPayTableData();

    // Loading starts from the machine's own folder, so a path given to setSymbolFolderPath before
    // this call doesn't last.
    symbolFolderPath_ = slotMachineName_;
    auto strips = symbol_definition::ReadReelSet(*parsedData_, symbol_definition::kReels);
    if (!strips || !symbols_.Load(symbolFolderPath_, *parsedData_)) return false;
    normalReels_ = std::move(*strips);

    const engine::Size cell = GetGeometry().cell;
    lines_->LoadContent(anchorIcon_, {cell.width, cell.height - 2}, symbols_.WidestWidth(),
                        symbolFolderPath_ + "symbols");
    // Comes last, because the reels are built from the strips and keep a pointer to symbols_.
    SetStartState();
    return true;
}

void ReelStripSimulator::UnloadContent() {
    // Has to be cleared along with the reels: Update's test for a finished spin is true for an
    // empty list, so it would announce a completed spin.
    isSpinning_ = false;
    reels_.clear();
    replacements_.clear();
    winAnimations_.fill(TSYBasicObject());
    symbols_ = {};
    parsedData_ = nullptr;
}

void ReelStripSimulator::SetPayTableData() {
    // A definition without a pay table leaves the installed one as it is. Otherwise the shared
    // table is emptied first, so no rows of an earlier machine remain.
    if (!parsedData_->Find<engine::Array>("PayTable")) return;
    SlotMachineUtils& utils = SlotMachineUtils::GetInstance();
    utils.ResetPayTable();
    for (const engine::Dictionary* row : machine_files::EntriesOf(*parsedData_, "PayTable")) {
        utils.SetPaytableValueForId(symbol_definition::ReadPayRow(*row, 1), row->ValueFor("id").IntValue());
    }
}

void ReelStripSimulator::SetStartState() {
    reels_.clear();
    for (int reel = 0; reel < numCols; ++reel) {
        const ReelStrip& strip = normalReels_[reel];
        // A strip of one symbol would make this a division by zero, so strips that short start at
        // 0.
        const int start = strip.size() > 1 ? engine::random::Next48() % static_cast<int>(strip.size() - 1) : 0;
        reels_.emplace_back(reel, GetGeometry(), symbols_, strip, start);
    }
}

// The y axis points up, so the cell below the anchor has the smaller y. Each reel keeps the copy
// it got in SetStartState; moving the icon points later changes what is computed here but not
// where those reels draw.
ReelGeometry ReelStripSimulator::GetGeometry() const {
    return {anchorIcon_, {rightIcon_.x - anchorIcon_.x, anchorIcon_.y - bottomIcon_.y}};
}

Grid ReelStripSimulator::GetTargetGrid() const {
    Grid grid{};
    for (int reel = 0; reel < std::ssize(reels_); ++reel) {
        for (int row = 0; row < numRows; ++row) grid[CellAt(row, reel)] = reels_[reel].SymbolInRow(row);
    }
    return grid;
}

void ReelStripSimulator::ReplaceReel(int reel, const ReelStrip& strip) {
    if (reel >= 0 && reel < std::ssize(reels_) && !strip.empty()) reels_[reel].ReplaceStrip(strip);
}

void ReelStripSimulator::StartSpin(const Grid& grid, const ResultObject& result) {
    OnSpinStart();
    isQuickStopRequested_ = false;
    replacements_.clear();
    // The win is handed over before the reels move, but it stays hidden: Update leaves the shown
    // line alone while isSpinning_ is set.
    DisplayWinLinesForResult(result);
    ConstructDisplayReels(grid);
    isSpinning_ = true;
}

void ReelStripSimulator::ConstructDisplayReels(const Grid& grid) {
    // kMaxCols stands for no anticipated reel. It must be reset before the anticipation is worked
    // out, since AnticipateAfter only ever lowers it.
    firstAnticipated_ = kMaxCols;
    HandleBonusWinAnticipation(grid);

    double previousLength = 0;
    for (int reel = 0; reel < std::ssize(reels_); ++reel) {
        // The share is taken of the left neighbour's whole run, which includes its old window and
        // the two extra symbols. With three rows, reel 1 travels 30 cells and has 35 entries, so
        // an anticipated reel 2 travels 35 + 28 = 63.
        const double suspense = IsReelAnticipated(reel) ? kAnticipatedShare * previousLength : 0;
        reels_[reel].StartSpin(grid, static_cast<int>(kFirstReelLength + kLengthPerReel * reel + suspense));
        previousLength = static_cast<double>(reels_[reel].DisplayStrip().size());
    }
}

void ReelStripSimulator::HandleBonusWinAnticipation(const Grid& grid) {
    AnticipateAfter(grid, symBonus, numSymbolsForBonus - 1);
}

// Called after ConstructDisplayReels, this still marks reels as anticipated but no longer
// lengthens their spin.
void ReelStripSimulator::HandleFreeSpinAnticipation(const Grid& grid) {
    AnticipateAfter(grid, symFreeSpin, minSymbolsForFreespin - 1);
}

// Finds the reel that brings the count to reelsNeeded and anticipates those to its right. With 2
// needed and the symbol on reels 0 and 2, firstAnticipated_ becomes 3. After several calls the
// leftmost result stands.
void ReelStripSimulator::AnticipateAfter(const Grid& grid, int symbol, int reelsNeeded) {
    for (int reel = 0; reel < firstAnticipated_; ++reel) {
        if (ReelShows(grid, reel, symbol) && --reelsNeeded <= 0) firstAnticipated_ = reel + 1;
    }
}

int ReelStripSimulator::CountAnticipatedReels() const {
    return std::max(0, numCols - firstAnticipated_);
}

void ReelStripSimulator::QuickStopRequested() {
    if (std::exchange(isQuickStopRequested_, true)) return;
    // Stops at the first anticipated reel, so that one and those to its right keep their full run.
    // The higher boost still applies to all of them.
    for (int reel = 0; reel < std::ssize(reels_) && !IsReelAnticipated(reel); ++reel) reels_[reel].Prune();
}

void ReelStripSimulator::Update() {
    for (int reel = 0; reel < std::ssize(reels_); ++reel) UpdateTweenVelocityForReel(reel);
    if (!isSpinning_) {
        UpdateShownLine();
    } else if (std::all_of(reels_.begin(), reels_.end(), [](const Reel& reel) { return reel.Motion().IsStopped(); })) {
        // Cleared before the notification, so its receivers already see the reels as not spinning.
        // By then the last reel's stop callback has run, and OnSpinStop follows.
        isSpinning_ = false;
        tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(kSpinCompletedNotification);
        OnSpinStop();
    }
}

void ReelStripSimulator::UpdateTweenVelocityForReel(int reel) {
    if (reel > 0 && !reels_[reel - 1].Motion().HasSetOff()) return;
    if (!reels_[reel].Update(isQuickStopRequested_ ? kQuickStopBoost : 1)) return;
    // The boxed index lives only for this call, so the receiver must not keep the pointer.
    engine_extensions::BoxedNumber<int> index(reel);
    onReelStop_(&index);
}

// Update clears isSpinning_ only when all reels have stopped, so the last reel's count can speak
// for them all. The frame in which it stops counts as 0.
int ReelStripSimulator::FramesAtRest() const {
    return isSpinning_ || reels_.empty() ? 0 : reels_.back().FramesSinceStop();
}

}  // namespace quorvel
