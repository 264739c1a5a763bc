// The generic machine as a screen: loading, the frame, touches and buttons.
#include "slotengine/machine/GenericSlotMachine.h"

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "TSYEngine/Utilities/TSYDate.h"

namespace quorvel {

using namespace SlotEngineConstants;
using namespace tessaly;

namespace {

constexpr char kHistoryFile[] = "GAME_LOG";
constexpr int kLongPressFrames = 120;
constexpr int kPlayedLinesFrames = 120;
constexpr int kCoinRollFrames = 180;

bool IsOnlyScreen() {
    return TSYScreenManager::GetInstance().GetScreens().size() == 1;
}

}  // namespace

// These settings are globals shared by all machines. Without the reset, symbols set by the machine
// played before would still count in one that does not define them.
GenericSlotMachine::GenericSlotMachine(const std::string& machineId) : SlotMachineSkinLoader(machineId) {
    symWild = 9;
    symFreeSpin = symBonus = symJackpot = kNoSymbol;
}

void GenericSlotMachine::LoadContent() {
    // The history file is created only when absent, so the entries of earlier sessions stay.
    if (!TSYFileSaverAdapter::FileExistAtPath(TSYFileSaverAdapter::GetFilePathInDocuments(kHistoryFile))) {
        TSYFileSaverAdapter::SaveFileContentToDocuments(kHistoryFile, "");
    }
    SlotMachineSkinLoader::LoadContent();
    WriteDataToHistoryFile("Starting Session : " + getSlotMachienName());
    ResetState();
}

void GenericSlotMachine::ResetState() {
    reels_->setCallbackFunctionAndObj(&GenericSlotMachine::onReelStop, this);
    evaluator_ = engine::MakeRef<SlotStateEvaluator>();
    machineState_ = MachineState::Idle;
    currentResult_ = nullptr;
    isFreeSpinMode_ = false;
    freeSpinCount_ = freeSpinsAwardedTotal_ = 0;
    freeSpinWinTotal_ = 0;
    shownLine_ = kNoLine;
    setTouchState(true);
    // Comes after the win counters are cleared, so that the display does not start from an old
    // total.
    UpdateWinAmount();

    TSYNotificationCenter::sharedNotificationCenter().postNotification("ResetShader");
    RevealScreen();
}

void GenericSlotMachine::UnloadContent() {
    StopObserving(kSpinCompletedNotification);
    SlotMachineSkinLoader::UnloadContent();
    evaluator_ = nullptr;
    currentResult_ = nullptr;
}

void GenericSlotMachine::Update(std::int64_t time) {
    // The release goes to the screen on top, and a press that never ended would turn auto spin on behind it.
    if (!IsOnlyScreen()) CancelPresses();
    HandleSpinButtonLongPress();
    SlotMachineSkinLoader::Update(time);
    UpdateCoinsDisplayed();

    // The test for Idle matters here: in any other state SpinButtonAction asks for a quick stop,
    // and auto spin would cut short its own spins.
    if (isAutoSpin_ && machineState_ == MachineState::Idle && IsOnlyScreen()) SpinButtonAction();
    if (reels_->AreSymbolsSettled() && IsOnlyScreen()) UpdateCurrentState();

    const bool followsLines = machineState_ != MachineState::Spinning && machineState_ != MachineState::WaitingForPopUp;
    // Compared with the last line seen, so the text and OnWinLineChange follow a change and not
    // each frame. While the reels spin or a pop-up is awaited, shownLine_ keeps its value.
    if (followsLines && reels_->GetCurrentLine() != shownLine_) {
        shownLine_ = reels_->GetCurrentLine();
        isLineWinTextStale_ = true;
        OnWinLineChange();
    }
}

void GenericSlotMachine::Draw() {
    SlotMachineSkinLoader::Draw();
    UpdateLineWinText();
    reels_->DrawLines();
    if (machineState_ != MachineState::Spinning && lineDisplayFrames_ > 0) {
        --lineDisplayFrames_;
        reels_->DrawSelectedLines(dataManager_->GetBetLines());
    } else {
        // A spin drops the rest of the countdown, so the played lines do not reappear when it
        // ends.
        lineDisplayFrames_ = 0;
    }
}

void GenericSlotMachine::UpdateLineWinText() {
    // While a free spin turns, the label shows what the free spins have won so far.
    if (!isLineWinTextStale_ || (machineState_ == MachineState::Spinning && isFreeSpinMode_)) return;
    isLineWinTextStale_ = false;
    SetLineWinText(GetLineSplitText());
}

std::optional<GenericSlotMachine::ShownLine> GenericSlotMachine::GetShownLine() const {
    if (shownLine_ == kNoLine || !currentResult_) return std::nullopt;
    const ResultObject& result = *currentResult_;
    return ShownLine{result.winLineIndexes[shownLine_] + 1,
                     result.winLineMultipliers[shownLine_] * result.winLineSymbolMultipliers[shownLine_],
                     result.winLineAmounts[shownLine_]};
}

std::string GenericSlotMachine::GetLineSplitText() const {
    const auto line = GetShownLine();
    if (!line || line->multiplier < 1) return {};
    const auto win = static_cast<long long>(line->win);
    if (line->multiplier == 1) return engine::Format("Line %d, pays %lld", line->number, win);
    return engine::Format("Line %d with a multiplier of %d, pays %lld", line->number, line->multiplier, win);
}

// Sets the step per update for about kCoinRollFrames updates. A distance of 1000 gives 5, which
// takes 200 updates because the division rounds down. A distance under 180 would give 0 and leave
// the counter stuck, so it moves by 1 in the right direction.
void GenericSlotMachine::UpdateCoinCounterRate() {
    const Coins distance = GetCoinBalance() - displayedCoins_;
    coinCounterRate_ = distance / kCoinRollFrames;
    if (coinCounterRate_ == 0 && distance != 0) coinCounterRate_ = distance > 0 ? 1 : -1;
}

void GenericSlotMachine::UpdateCoinsDisplayed() {
    if (coinCounterRate_ == 0) return;
    displayedCoins_ += coinCounterRate_;
    const Coins balance = GetCoinBalance();
    // The last step may overshoot: 1001 coins at 5 a step reach 1005 and are set back to 1001. The
    // balance is read anew on each update, so a change during the roll moves the goal.
    if (coinCounterRate_ > 0 ? displayedCoins_ < balance : displayedCoins_ > balance) return;
    displayedCoins_ = balance;
    coinCounterRate_ = 0;
}

void GenericSlotMachine::HandleTouchAtX(int x, int y) {
    // Kept for HandleSpinButtonLongPress, which has no touch event of its own when it ends the
    // press.
    lastTouchPoint_ = {static_cast<float>(x), static_cast<float>(y)};
    SlotMachineSkinLoader::HandleTouchAtX(x, y);
}

void GenericSlotMachine::HandleTouchMoveAtX(int x, int y) {
    lastTouchPoint_ = {static_cast<float>(x), static_cast<float>(y)};
    SlotMachineSkinLoader::HandleTouchMoveAtX(x, y);
}

void GenericSlotMachine::HandleTouchEndAtX(int x, int y) {
    lastTouchPoint_ = {static_cast<float>(x), static_cast<float>(y)};
    SlotMachineSkinLoader::HandleTouchEndAtX(x, y);
}

void GenericSlotMachine::HandleSpinButtonLongPress() {
    if (getSpinButton()->getCurrentState() != SlotsButton::State::Pressed) {
        spinButtonHoldFrames_ = 0;
        return;
    }
    // Merely pressing the button turns auto spin off; it takes a long hold to turn it on again.
    isAutoSpin_ = false;
    // The count is compared before it grows, so the values 0 to 120 return here and the 122nd
    // update in a row goes on.
    if (spinButtonHoldFrames_++ <= kLongPressFrames) return;
    // Set before the press is ended, since SpinButtonAction looks at this flag to decide whether
    // auto spin begins.
    isAutoSpinArmed_ = true;
    getSpinButton()->HandleTouchEndAtX(lastTouchPoint_.x, lastTouchPoint_.y);
}

void GenericSlotMachine::BetButtonAction() {
    if (!AcceptsBetChanges()) return;
    dataManager_->SetBetAmountPerLine();
    UpdateBetValues();
}

void GenericSlotMachine::LineButtonAction() {
    if (!AcceptsBetChanges()) return;
    dataManager_->SetBetLines();
    UpdateBetValues();
    // Draw counts this down and shows the lines now being played meanwhile.
    lineDisplayFrames_ = kPlayedLinesFrames;
}

void GenericSlotMachine::MaxLineButtonAction() {
    if (!AcceptsBetChanges()) return;
    dataManager_->SetMaxBetForCurrentBetAmount();
    UpdateBetValues();
    // Spins at once with the new bet, which is why the bet must be final before this call.
    SpinButtonAction();
}

void GenericSlotMachine::SpinButtonAction() {
    if (machineState_ != MachineState::Idle) return reels_->QuickStopRequested();
    // The exchange clears the flag as it reads it, so one long press switches auto spin on once.
    if (std::exchange(isAutoSpinArmed_, false)) isAutoSpin_ = true;
    Spin();
}

void GenericSlotMachine::SaveSpinData() {
    std::string text;
    for (int cell = 0; cell < CellCount(); ++cell) {
        // Starts a new row of the grid: with 5 columns, before cells 0, 5, 10 and so on.
        if (cell % numCols == 0) text += '\n';
        text += std::to_string(spinGrid_[cell]) + ", ";
    }
    WriteDataToHistoryFile(text);
}

void GenericSlotMachine::WriteDataToHistoryFile(const std::string& text) {
    // The line break comes first, so an entry starts on its own line whatever the file ended with.
    const std::string stamp = engine::Format("\n%s:", TSYDate::date()->stringWithFormat("%T").c_str());
    TSYFileSaverAdapter::AppendContentToFileInDocuments(kHistoryFile, stamp + text);
}

}  // namespace quorvel
