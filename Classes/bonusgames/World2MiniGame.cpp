/*
 * Plays the fishing round on top of SlidingPickGame, which it gives its pictures, texts and slide
 * measures. WatchPicks updates the pools and passes those with a catch to WatchPool, which settles
 * the result, sets the character's mood and shows coins in other pools. A pool reports in two
 * stages: fishingComplete_ allows the counting, animComplete_ the reveal.
 */
#include "bonusgames/World2MiniGame.h"

namespace vodezeri {

namespace {

constexpr std::array<engine::Point, kPicks> kPoolCentres{{{123, 212}, {233, 212}, {342, 212}, {143, 160}, {300, 160}}};
constexpr int kBackRow = 3;  // pools 0 to 2
constexpr float kBackRowScale = 0.8f;
constexpr int kFloatPool = 3;  // where the float rests in the first round
constexpr char kFirstMessage[] = "select a pool!";
constexpr float kCharacterSpeed = 0.1f;
constexpr float kMoodSpeed = 0.2f;
constexpr engine::Point kMessageCentre{240, 140};
constexpr engine::Point kTotalCentre{295, 270};

}  // namespace

World2MiniGame::World2MiniGame(int betPerLine)
    : SlidingPickGame(betPerLine,
                      {.sheet = "world2minigame",
                       .font = "toonish_12",
                       .firstMessage = kFirstMessage,
                       .rightPicture = "world2minigame/right",
                       .wrongPicture = "world2minigame/wrong",
                       .tutorialText = "click on a pool to fish out your winnings! boots are no good though!"},
                      {.speed = 5, .end = 385, .secondOffset = 377, .clipX = 45, .clipWidth = 420, .pauseFrames = 60}) {
}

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
    SetUpRound();
    // A new pool comes out of ResetPool unselected, so the resting float has to be given its place
    // here.
    pools_[kFloatPool]->setSelected(true);
}

void World2MiniGame::ReleaseScene() {
    // After this PickAt has no pool to return until BuildScene has run again.
    for (auto& pool : pools_) pool = nullptr;
    for (Sprite* sprite : {&thirdBackground_, &secondBackground_, &firstBackground_, &display_, &character_, &base_}) {
        *sprite = Sprite();
    }
}

void World2MiniGame::WatchPicks() {
    for (int i = 0; i < kPicks; ++i) {
        pools_[i]->Update();
        if (pools_[i]->getFishingComplete()) WatchPool(i);
    }
}

// Called on every watch step once the catch is up, not just once, so EndWithEmptyPick and
// CountOnce can be reached several times for the same pool. The mood and the reveal wait until the
// prize animation has ended.
void World2MiniGame::WatchPool(int index) {
    World2MiniGamePool& pool = *pools_[index];
    const bool empty = pool.GetWinState() == 0;
    if (empty) {
        EndWithEmptyPick();
    } else {
        CountOnce(pool.getWinAmount());
    }
    if (!pool.getAnimComplete()) return;
    PlayMood(empty ? "sad" : "happy");
    pool.setAnimComplete(false);
    if (empty) {
        // After an empty pick a single pool shows its coin, the one FirstHighestPick names. After
        // a win all the others do, without the picked one, which already draws its own amount.
        pools_[FirstHighestPick(index)]->setShowCoin(true);
    } else {
        for (auto& other : pools_) other->setShowCoin(other.get() != &pool);
    }
    StartReveal();
}

void World2MiniGame::PlayMood(const char* mood) {
    character_.PlayAnimationWithName(PetFrame(mood), kMoodSpeed, 0);
}

// The float takes the bait where the pick is made.
void World2MiniGame::OnPicked(int pick) {
    // Clearing comes before setting, so that picking pool 3 itself leaves it selected.
    pools_[kFloatPool]->setSelected(false);
    pools_[pick]->setSelected(true);
}

// The caller hides the float again, so it rests in a pool in the first round only.
void World2MiniGame::ResetScreen() {
    SlidingPickGame::ResetScreen();
    SetMessage(kFirstMessage);
    // ResetPool clears the selection, so the float's pool can be selected only after this loop.
    for (auto& pool : pools_) pool->ResetPool();
    pools_[kFloatPool]->setSelected(true);
    SetUpRound();
    character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
}

void World2MiniGame::ClearReveal() {
    for (auto& pool : pools_) {
        // A pool draws its float and catch only while selected, so this hides both. The flags of
        // the catch stay up until ResetPool.
        pool->setSelected(false);
        pool->setShowCoin(false);
    }
}

void World2MiniGame::DrawScene() {
    base_.Draw();
    for (auto& pool : pools_) pool->Draw();
}

void World2MiniGame::DrawFront() {
    // Later sprites cover earlier ones: the message and character lie over the backgrounds, and
    // the total over the display.
    for (Sprite* sprite : {&thirdBackground_, &secondBackground_, &firstBackground_}) sprite->Draw();
    DrawMessage(kMessageCentre);
    character_.Draw();
    display_.Draw();
    DrawTotal(kTotalCentre);
}

}  // namespace vodezeri
