#include "bonusgames/World2MiniGame.h"

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

namespace {

constexpr std::array<engine::Point, kPicks> kPoolCentres{{{123, 212}, {233, 212}, {342, 212}, {143, 160}, {300, 160}}};
constexpr int kBackRow = 3;  // pools 0 to 2
constexpr float kBackRowScale = 0.8f;
constexpr int kFloatPool = 3;  // where the float rests in the first round
constexpr char kFirstMessage[] = "select a pool!";
constexpr float kSlideSpeed = 5.0f;
constexpr int kSlideEnd = 384;
constexpr int kSecondPondOffset = 377;
constexpr int kPauseFrames = 59;
constexpr float kCharacterSpeed = 0.1f;
constexpr float kMoodSpeed = 0.2f;
constexpr engine::Point kMessageCentre{240, 140};
constexpr engine::Point kTotalCentre{295, 270};
// Where the pond shows while it slides: between the reeds at the sides.
constexpr float kClipX = 45;
constexpr float kClipWidth = 420;

}  // namespace

World2MiniGame::World2MiniGame(int betPerLine)
    : PickGame(betPerLine, {.sheet = "world2minigame",
                            .font = "toonish_12",
                            .firstMessage = kFirstMessage,
                            .rightPicture = "world2minigame/right",
                            .wrongPicture = "world2minigame/wrong",
                            .tutorialText = "click on a pool to fish out your winnings! boots are no good though!",
                            .slides = true}) {}

void World2MiniGame::BuildScene() {
    thirdBackground_ = Sprite(Frame("bg3"), tessaly::kLayoutCentre);
    secondBackground_ = Sprite(Frame("bg2"));
    firstBackground_ = Sprite(Frame("bg1"));
    display_ = Sprite(Frame("display"));
    character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
    base_ = Sprite(Frame("base"), tessaly::kLayoutCentre);
    base_.SetObjectLayer(1);
    for (int i = 0; i < kPicks; ++i) {
        pools_[i] = engine::MakeRef<World2MiniGamePool>(kPoolCentres[i]);
        if (i < kBackRow) pools_[i]->SetScale(kBackRowScale);
    }
    for (auto& pool : pools_) pool->ResetPool();
    SetUpRound();
    pools_[kFloatPool]->setSelected(true);
}

void World2MiniGame::ReleaseScene() {
    for (auto& pool : pools_) pool = nullptr;
    for (Sprite* sprite : {&thirdBackground_, &secondBackground_, &firstBackground_, &display_, &character_, &base_}) {
        *sprite = Sprite();
    }
}

void World2MiniGame::Update(std::int64_t /*time*/) {
    if (sliding_) Slide();
    if (IsRunning()) {
        if (!revealed_) WatchPools();
        if (revealed_ && !sliding_) Pause();
    }
    FinishUpdate();
}

void World2MiniGame::Slide() {
    const float factor = tessaly::EngineUtils::GetInstance().getResolutionHandler();
    slideOffset_ = static_cast<int>(static_cast<float>(slideOffset_) + factor * kSlideSpeed);
    if (slideOffset_ > kSlideEnd) {
        sliding_ = false;
        tessaly::EngineUtils::GetInstance().setCameraX(0);
    }
}

void World2MiniGame::WatchPools() {
    for (auto& pool : pools_) {
        pool->Update();
        if (!revealed_ && pool->getFishingComplete()) WatchPool(*pool);
    }
}

void World2MiniGame::WatchPool(World2MiniGamePool& pool) {
    const bool empty = pool.GetWinState() == 0;
    if (empty) {
        EndWithEmptyPick();
    } else if (!std::exchange(counted_, true)) {
        AddToTotal(pool.getWinAmount());
    }
    if (!pool.getAnimComplete()) return;
    React(empty ? "sad" : "happy");
    pool.setAnimComplete(false);
    if (empty) {
        int made = 0;
        while (pools_[made].get() != &pool) ++made;
        pools_[FirstHighestPick(made)]->setShowCoin(true);
    } else {
        for (auto& other : pools_) other->setShowCoin(other.get() != &pool);
    }
    revealed_ = true;
}

void World2MiniGame::React(const char* mood) {
    character_.PlayAnimationWithName(PetFrame(mood), kMoodSpeed, 0);
}

void World2MiniGame::Pause() {
    if (++pauseCounter_ <= kPauseFrames) return;
    if (IsGameOver()) return ShowPopUp();
    sliding_ = true;
    if (Round() < kPickRounds - 1) {
        NextRound();
        ResetScreen();
    } else {
        ShowPopUp();
    }
    for (auto& pool : pools_) {
        pool->setSelected(false);
        pool->setShowCoin(false);
    }
}

void World2MiniGame::ResetScreen() {
    picked_ = counted_ = revealed_ = false;
    pauseCounter_ = slideOffset_ = 0;
    SetMessage(kFirstMessage);
    for (auto& pool : pools_) pool->ResetPool();
    pools_[kFloatPool]->setSelected(true);
    SetUpRound();
    character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
}

void World2MiniGame::Draw() {
    if (sliding_) {
        auto& utils = tessaly::EngineUtils::GetInstance();
        GameUtil::EnableClippingInRect(kClipX, 0, kClipWidth, 320);
        utils.setCameraX(static_cast<float>(slideOffset_));
        DrawPond();
        utils.setCameraX(static_cast<float>(slideOffset_ - kSecondPondOffset));
        DrawPond();
        utils.setCameraX(0);  // for what is drawn after the pond
        GameUtil::DisableClipping();
    } else {
        DrawPond();
    }
    for (Sprite* sprite : {&thirdBackground_, &secondBackground_, &firstBackground_}) sprite->Draw();
    DrawMessage(kMessageCentre);
    character_.Draw();
    display_.Draw();
    DrawTotal(kTotalCentre);
}

void World2MiniGame::DrawPond() {
    base_.Draw();
    for (auto& pool : pools_) pool->Draw();
}

void World2MiniGame::HandleTouchAtX(int x, int y) {
    if (sliding_) return;
    if (!picked_) OfferTouchToPicks(x, y);
    HUD::GetInstance().HandleTouchAtX(x, y);
}

void World2MiniGame::HandleTouchMoveAtX(int x, int y) {
    if (sliding_) return;
    OfferMoveToPicks(x, y);
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
}

// One release picks one pool, and only while none is picked.
void World2MiniGame::HandleTouchEndAtX(int x, int y) {
    if (sliding_) return;
    if (const int pool = picked_ ? -1 : PickReleasedAt(x, y); pool >= 0) {
        pools_[kFloatPool]->setSelected(false);
        pools_[pool]->setSelected(true);
        SetMessage("");
        picked_ = true;
    }
    HUD::GetInstance().HandleTouchEndAtX(x, y);
}

}  // namespace vodezeri
