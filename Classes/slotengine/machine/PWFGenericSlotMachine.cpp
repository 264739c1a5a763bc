// The game's machine as a screen: loading and leaving, the frame, and the labels.
#include "slotengine/machine/PWFGenericSlotMachine.h"

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/hud/HUD.h"
#include "screens/paytable/PayTableScreen.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/PWFSlotMachineDataManager.h"
#include "slotengine/data/SymbolDefinition.h"
#include "slotengine/reels/PWFReelStripSimulator.h"
#include "slotengine/spin/PWFSlotStateEvaluator.h"

namespace quorvel {

using namespace tessaly;
using namespace vodezeri;

namespace {

constexpr char kLabelFont[] = "Aachen BT";

// The flags are shared by the whole run, so each machine starts and ends with a clean slate.
void ClearSharedFlags() {
    GameUtil::GetInstance().flow = {};
    HUD& hud = HUD::GetInstance();
    hud.SetHomeButtonStatus(true);
    hud.setIsSpinning(false);
    hud.FreeSpinActive(false);
    hud.BonusGameActive(false);
}

}  // namespace

PWFGenericSlotMachine::PWFGenericSlotMachine(const std::string& machineId) : GenericSlotMachine(machineId) {
    PWFSlotStateEvaluator::SetGridAndSymbols();
    SlotEngineConstants::winAnimDuration = 2;
    SetCustomReelStripTweener(engine::MakeRef<PWFReelStripSimulator>(getSkinFolder()));
}

void PWFGenericSlotMachine::LoadContent() {
    PWFSlotStateEvaluator::SetGridAndSymbols();
    ClearSharedFlags();
    isOpen_ = isLoaded_ = LoadMachine();
    if (!isLoaded_) return;

    GameUtil& util = GameUtil::GetInstance();
    GameUtil::LogGUIEvents(machineData_.GetGUIEvent());
    util.SetAssetFolderPath(getSkinFolder());
    util.beforeReset = {this, &PWFGenericSlotMachine::Close};
    util.countWinnings = {this, &PWFGenericSlotMachine::CountWinnings};
    displayedCoins_ = GetCoinBalance();
    UpdateBetValues();
    PopUpManager::GetInstance().setDelegator(this);
}

bool PWFGenericSlotMachine::LoadMachine() {
    if (!LoadTextures() || !LoadMachineElements()) return false;
    ResetState();
    return machineData_.Load(GameUtil::GetInstance().GetMachineID()) && LoadOdds();
}

bool PWFGenericSlotMachine::LoadMachineElements() {
    for (const engine::Dictionary* element : machine_files::EntriesOf(*getParsedData(), "DisplayElements")) {
        LoadElement(*element, kLabelFont);
    }
    symbolWinAnimHandler_ = &Add<SymbolWinAnimHandler>();
    return getSpinButton() && reels_->LoadContent();
}

bool PWFGenericSlotMachine::LoadOdds() {
    const engine::Dictionary& definition = *reels_->getParsedData();
    auto freeSpinReels = symbol_definition::ReadReelSet(definition, symbol_definition::kFreeSpinReels);
    if (!freeSpinReels || !symbol_definition::InstallPaytable(definition)) return false;
    normalReels_ = reels_->GetReels();
    freeSpinReels_ = std::move(*freeSpinReels);

    const auto bets = engine::MakeRef<PWFSlotMachineDataManager>(normalReels_);
    bets->SetFreeSpinReelValues(freeSpinReels_);
    dataManager_ = bets;
    SetCustomEvaluator(engine::MakeRef<PWFSlotStateEvaluator>());
    PWFSlotStateEvaluator::SetLines();
    return true;
}

void PWFGenericSlotMachine::UnloadContent() {
    Close();
    GenericSlotMachine::UnloadContent();
}

// Ends the play, in whatever state it is, with every coin that was won in the player's record.
void PWFGenericSlotMachine::Close() {
    if (!std::exchange(isOpen_, false)) return;
    StopObserving(kSpinCompletedNotification);
    StopAutoSpin();
    sounds_.StopSpinEffect();

    // A spin is decided when it starts, so one that is still turning has its win too.
    const Coins unbooked = UnbookedCoins();
    const bool wasSpinning = std::exchange(machineState_, MachineState::Idle) == MachineState::Spinning;
    if (wasSpinning) {
        ScoreWin(currentResult_->totalWin);
        AddExperience();
    }
    freeSpinWinTotal_ = 0;
    wallet_.Hold(unbooked);
    if (wasSpinning || isFreeSpinMode_ || wallet_.Held() > 0) CollectWin();
    // A level that the spin reaches pays now, while the record is open: a reset derives the level from the experience
    // alone, so a later check would find it already reached. Its popup goes with the others.
    if (wasSpinning) HUD::GetInstance().CalculateProgress();

    EndCelebration();
    DropPopUps();
    ClearSharedFlags();
}

Coins PWFGenericSlotMachine::UnbookedCoins() const {
    const Coins win = machineState_ == MachineState::Spinning ? currentResult_->totalWin : 0;
    const Coins turning = win >= 1 ? win : 0;
    if (isFreeSpinMode_) return kFreeSpinTotalMultiplier * (freeSpinWinTotal_ + turning);
    return kFreeSpinTotalMultiplier * freeSpinWinTotal_ + turning;
}

// The achievements' rewards, which Close collects with their popups (DropPopUps), are counted by UserData.
void PWFGenericSlotMachine::CountWinnings(Winnings& winnings) const {
    if (!isOpen_) return;
    winnings.coins += wallet_.Held() + UnbookedCoins();
    if (machineState_ != MachineState::Spinning) return;
    const int xp = SpinExperience();
    winnings.xp += xp;
    // The next start derives the level from the experience without paying its reward, so the reward is held as coins.
    winnings.coins += HUD::RewardsOfLevelsReachedAt(UserData::GetInstance().GetXP() + xp);
}

void PWFGenericSlotMachine::StopAutoSpin() {
    isAutoSpin_ = false;
    MiscAdapter::GetInstance().KeepScreenOn(false);
}

void PWFGenericSlotMachine::Update(std::int64_t time) {
    if (!isOpen_) return;
    ResumeIfNobodyCanAnswer();
    // Ahead of the states, so that a pick game that is due opens before the next free spin starts.
    ReadFlowFlags();
    GenericSlotMachine::Update(time);
    OfferAchievement();
    if (bigWinPopupPending_ && bigWinPopupDelay_ <= 0) AddBigWinPopup(currentResult_->totalWin);
}

void PWFGenericSlotMachine::ReadFlowFlags() {
    MachineFlowFlags& flow = GameUtil::GetInstance().flow;
    if (std::exchange(flow.reloadCoins, false)) UpdateCoinCounterRate();
    if (std::exchange(flow.doubleOrNothingSettled, false) && std::exchange(bonusAfterBigWin_, false)) DoBonusAction();
}

// Each achievement that the server has saved gets a popup of its own, after the spin's big win and pick game. The
// popup leads to the reward, so it waits for room in the queue.
void PWFGenericSlotMachine::OfferAchievement() {
    UserData& user = UserData::GetInstance();
    if (!user.IsAchievementObtained() || machineState_ != MachineState::Idle) return;

    MachineFlowFlags& flow = GameUtil::GetInstance().flow;
    if (flow.bigWinPending || !flow.bonusGameSettled) return;
    while (user.IsAchievementObtained() && PopUpManager::GetInstance().count() < PopUpManager::kMaxPopUps) {
        CallAchievementPopUp(user.GetObtainedAchievement());
        user.SetAchievementOffered();
    }
    // One whose save is still on its way follows as soon as it is saved.
    if (!user.HasAchievementsToOffer()) flow.bonusGameSettled = false;
}

void PWFGenericSlotMachine::CallAchievementPopUp(const std::string& achievement) {
    QueuePopUp<AchievementUnlockedPopUp>()->setAchievement(achievement);
}

void PWFGenericSlotMachine::PayTableButtonAction() {
    if (!AcceptsBetChanges()) return;
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<vodezeri::PayTableScreen>());
}

void PWFGenericSlotMachine::LockButtons() {
    getSpinButton()->setCurrentState(SlotsButton::State::Disabled);
    setTouchState(false);
}

void PWFGenericSlotMachine::UnlockButtons() {
    if (getSpinButton()->getCurrentState() == SlotsButton::State::Disabled) {
        getSpinButton()->setCurrentState(SlotsButton::State::Normal);
    }
    // The bet must not change under a spin.
    if (machineState_ != MachineState::Spinning) setTouchState(true);
}

void PWFGenericSlotMachine::UpdateBetValues() {
    GenericSlotMachine::UpdateBetValues();
    SetText(Field::TotalBet, GameUtil::AddCommasInNumber(dataManager_->GetTotalBet()));
    UpdateWinAmount();
}

void PWFGenericSlotMachine::UpdateWinAmount() {
    SetWinAmountLabel(dataManager_->GetWinningAmount());
}

void PWFGenericSlotMachine::SetWinAmountLabel(Coins amount) {
    SetText(Field::Win, "WIN : " + GameUtil::AddCommasInNumber(amount));
}

void PWFGenericSlotMachine::SetWinAmountPerLineLabel(int line, Coins amount) {
    SetLineWinText("LINE " + std::to_string(line) + " PAYS " + GameUtil::AddCommasInNumber(amount) + " COINS");
}

std::string PWFGenericSlotMachine::GetLineSplitText() const {
    const auto line = GetShownLine();
    if (!line || line->multiplier < 1) return {};
    const auto win = static_cast<long long>(line->win);
    if (line->multiplier == 1) return engine::Format("Line %d pays %lld", line->number, win);
    return engine::Format("Line %d pays %lld x 2", line->number, win / 2);
}

}  // namespace quorvel
