/*
 * Plays a pick game on a stage of five doors behind two curtains. While the game runs, Update
 * keeps a fixed order: the curtains, the doors, the count of opened doors, the decision on the
 * chosen one, then the pause. openedCounter_ ties these together: 0 until the chosen door is open,
 * 1 once it has been decided, and higher as other doors open. When the pause is over, clearing
 * curtainsOpen_ leads to the next round or, after the last, to the result popup; an empty pick
 * goes to the popup directly.
 */
#include "bonusgames/World1MiniGame.h"

#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

namespace {

constexpr std::array<engine::Point, kPicks> kDoorCentres{{{114, 217}, {241, 217}, {369, 217}, {178, 120}, {306, 120}}};
constexpr engine::Point kLeftCurtainCentre{145, 167};
constexpr engine::Point kRightCurtainCentre{337, 167};
constexpr float kClosedCurtainScale = 1.03f;
constexpr float kOpenCurtainScale = 0.02f;
constexpr float kCurtainStep = 0.02f;
constexpr engine::Point kCoinIconCentre{218, 40};
constexpr engine::Point kTotalOffset{30, 2};
constexpr float kMusicVolume = 0.4f;
constexpr char kMusic[] = "BonusMiniGame.mp3";
constexpr float kCharacterSpeed = 0.05f;
constexpr float kNextRoundCharacterSpeed = 0.1f;
constexpr int kIdleChance = 100;  // one frame in this many starts the idle animation
constexpr int kPauseFrames = 60;
constexpr int kEveryOtherDoorOpened = 4;

}  // namespace

World1MiniGame::World1MiniGame(int betPerLine)
    : PickGame(betPerLine, {.sheet = "world1minigame",
                            .font = "toonish_12",
                            .firstMessage = "select a door",
                            .rightPicture = "world1minigame/" + GameUtil::GetInstance().GetPetID() + "/right",
                            .wrongPicture = "world1minigame/wrong",
                            .tutorialText = "pick a curtain to reveal your trophy!",
                            .blocksHud = false}) {}

void World1MiniGame::BuildScene() {
    if (store::kSound.Get()) {
        auto& audio = engine::AudioEngine::GetInstance();
        // Kept low during play; BeforeResult sets it back to 1.
        audio.SetBackgroundMusicVolume(kMusicVolume);
        audio.PlayBackgroundMusic(GameUtil::GetInstance().GetAssetFolderPath() + kMusic, true);
    }
    firstBackground_ = Sprite(Frame("bg1"));
    secondBackground_ = Sprite(Frame("bg2"), tessaly::kLayoutCentre);
    thirdBackground_ = Sprite(PetFrame("bg3"));
    fourthBackground_ = Sprite(PetFrame("bg4"));
    for (Sprite* curtain : {&leftCurtain_, &rightCurtain_}) {
        *curtain = Sprite(Frame("blueCurtain"));
        curtain->SetScaleX(kClosedCurtainScale);
    }
    leftCurtain_.SetCenter(kLeftCurtainCentre);
    rightCurtain_.SetCenter(kRightCurtainCentre);
    rightCurtain_.SetFlipHorizontal(true);
    character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed, 0);
    character_.SetAnimated(false);  // until the idle rule starts it
    coinIcon_ = Sprite(Frame("coin"));
    coinIcon_.SetScalingFactor(0.95f);
    coinIcon_.SetCenter(kCoinIconCentre);
    for (int i = 0; i < kPicks; ++i) {
        doors_[i] = engine::MakeRef<World1MiniGameDoor>(kDoorCentres[i], GameUtil::GetInstance().GetPetID());
    }
    SetUpRound();
}

void World1MiniGame::ReleaseScene() {
    for (auto& door : doors_) door = nullptr;
    for (Sprite* sprite : {&firstBackground_, &secondBackground_, &thirdBackground_, &fourthBackground_, &leftCurtain_,
                           &rightCurtain_, &character_, &coinIcon_}) {
        *sprite = Sprite();
    }
}

void World1MiniGame::BeforeResult() {
    auto& audio = engine::AudioEngine::GetInstance();
    if (!audio.IsBackgroundMusicPlaying() || !store::kSound.Get()) return;
    audio.SetBackgroundMusicVolume(1);
    audio.StopBackgroundMusic();
}

void World1MiniGame::Update(std::int64_t /*time*/) {
    IdleCharacter();
    if (IsRunning()) {
        StepStage();
        for (auto& door : doors_) door->Update();
        CountOpenedDoors();
        DecideChosenDoor();
        Pause();
    }
    FinishUpdate();
}

void World1MiniGame::IdleCharacter() {
    if (IsDoorChosen()) return;
    // The chance is taken only while the character stands still, so the idle animation starts
    // after about 100 frames on average. Once it has ended, the character is put back to frame 0.
    if (!character_.IsAnimated() && engine::random::Next48() % kIdleChance == 0) {
        character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed, 0);
    } else if (!character_.IsAnimated() && character_.GetFrame() != 0) {
        character_.SetFrame(0);
    }
}

// Nothing moves behind the tutorial, so that the closed stage does not skip the first round.
void World1MiniGame::StepStage() {
    if (!stageStarted_) return;
    if (curtainsOpen_) return OpenCurtain();
    // Rounds count from 0, so the curtains close after rounds 0 and 1, and after round 2 the
    // result comes up at once.
    if (Round() < kPickRounds - 1) return CloseCurtain();
    ShowPopUp();
}

void World1MiniGame::StretchCurtains(float by) {
    for (Sprite* curtain : {&leftCurtain_, &rightCurtain_}) curtain->SetScaleX(curtain->GetXScale() + by);
    const float width = rightCurtain_.GetWidth();
    // Keeps the right curtain's outer edge still: the centre plus half the scaled width stays at
    // 337 + width / 2. With a width of 300 and a scale of 0.5 the centre is 412 and the edge 412 +
    // 75 = 487, the same as at scale 1.
    rightCurtain_.SetCenterX(width * (1 - rightCurtain_.GetXScale()) * 0.5f + kRightCurtainCentre.x);
}

void World1MiniGame::OpenCurtain() {
    // From 1.03 in steps of 0.02 this takes about 51 frames and stops near 0.01, so the scale does
    // not turn negative.
    if (leftCurtain_.GetXScale() > kOpenCurtainScale) StretchCurtains(-kCurtainStep);
}

void World1MiniGame::CloseCurtain() {
    if (leftCurtain_.GetXScale() < kClosedCurtainScale) {
        StretchCurtains(kCurtainStep);
    } else {
        // Reached only with the curtains fully closed, so the doors change out of the player's
        // sight.
        ResetDoors();
    }
}

void World1MiniGame::CountOpenedDoors() {
    if (!IsDoorChosen()) return;
    for (int i = 0; i < kPicks; ++i) {
        if (i != chosenIndex_ && doors_[i]->IsCurtainOpenComplete()) ++openedCounter_;
    }
}

void World1MiniGame::DecideChosenDoor() {
    if (!IsDoorChosen() || IsGameOver()) return;
    World1MiniGameDoor& chosen = Chosen();
    // The test for 0 lets this branch run once in a round, so the win is added a single time.
    if (openedCounter_ == 0 && chosen.IsCurtainOpenComplete()) {
        openedCounter_ = 1;
        if (chosen.GetWinState() == 0) {
            EndWithEmptyPick();
            character_.PlayAnimationWithName(PetFrame("sad"), kCharacterSpeed, 1);
            // The one other door shown after an empty pick; its opening takes the counter from 1
            // to 2, which starts the pause.
            doors_[FirstHighestPick(chosenIndex_)]->setReveal(true);
            return;
        }
        AddToTotal(chosen.getWinAmount());
        chosen.StartCoinUpAnim();
        SetMessage("");
        character_.PlayAnimationWithName(PetFrame("happy"), kCharacterSpeed, 1);
        engine::AudioEngine::GetInstance().PlayEffect(std::string(LeadSound()));
    } else if (openedCounter_ == 1 && chosen.getCoinAnimComplete()) {
        // Repeats each frame until another door has opened and the counter leaves 1.
        for (auto& door : doors_) door->setReveal(true);
    }
}

void World1MiniGame::Pause() {
    const int opened = IsGameOver() ? 1 : kEveryOtherDoorOpened;
    // A win counts 1 for the chosen door and 4 for the others, and 5 passes the limit of 4; an
    // empty pick passes its limit of 1 with 2.
    if (openedCounter_ <= opened) return;
    if (pauseCounter_++ < kPauseFrames) return;
    if (IsGameOver()) return ShowPopUp();
    curtainsOpen_ = false;
}

void World1MiniGame::ResetDoors() {
    NextRound();
    for (auto& door : doors_) door->ResetDoor();
    // Has to follow NextRound, since the payouts are read for the current round, and the reset of
    // the doors that receive them.
    SetUpRound();
    character_.PlayAnimationWithName(PetFrame("normal"), kNextRoundCharacterSpeed, 0);
    curtainsOpen_ = true;
    chosenIndex_ = -1;
    openedCounter_ = pauseCounter_ = 0;
    SetMessage("select a door");
}

void World1MiniGame::Draw() {
    for (Sprite* sprite : {&firstBackground_, &secondBackground_, &thirdBackground_, &fourthBackground_})
        sprite->Draw();
    for (auto& door : doors_) door->Draw();
    DrawMessage(firstBackground_.GetCenter());
    // Drawn after the doors and the message, so that closed curtains cover both.
    leftCurtain_.Draw();
    rightCurtain_.Draw();
    character_.Draw();
    coinIcon_.Draw();
    DrawTotal({coinIcon_.GetCenterX() + kTotalOffset.x, coinIcon_.GetY() + kTotalOffset.y});
    // Its buttons stay live in this game, so they are shown.
    HUD::GetInstance().Draw();
}

void World1MiniGame::HandleTouchAtX(int x, int y) {
    if (!IsDoorChosen()) OfferTouchToPicks(x, y);
    HUD::GetInstance().HandleTouchAtX(x, y);
}

void World1MiniGame::HandleTouchMoveAtX(int x, int y) {
    if (!IsDoorChosen()) OfferMoveToPicks(x, y);
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
}

void World1MiniGame::HandleTouchEndAtX(int x, int y) {
    if (!IsDoorChosen()) {
        // Stays at -1 when the release picked nothing, so a later touch can still choose.
        chosenIndex_ = PickReleasedAt(x, y);
        if (IsDoorChosen()) Chosen().selectDoor();
    }
    HUD::GetInstance().HandleTouchEndAtX(x, y);
}

}  // namespace vodezeri
