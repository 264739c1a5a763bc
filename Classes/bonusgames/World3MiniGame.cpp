#include "bonusgames/World3MiniGame.h"

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

namespace {

// From the table base's position.
constexpr std::array<engine::Point, kPicks> kPlateOffsets{{{136, 114}, {233, 108}, {328, 113}, {182, 143}, {286, 143}}};
constexpr int kBackRow = 3;  // plates 0 to 2
constexpr float kBackRowScale = 0.95f;
constexpr int kFirstSecondChoice = 3;  // plates 3 and 4 show the other dishes in the first round
constexpr char kFirstMessage[] = "select a dish!";
constexpr float kSlideSpeed = 8.0f;
constexpr int kSlideEnd = 384;
constexpr int kSecondTableOffset = 384;
// While the new table passes this stretch, the character settles back.
constexpr int kSettleFrom = 184;
constexpr int kSettleTo = 192;
constexpr int kPauseFrames = 80;
constexpr float kCharacterSpeed = 0.1f;
constexpr float kMoodSpeed = 0.2f;
constexpr engine::Point kMessageCentre{240, 240};
constexpr engine::Point kTotalCentre{245, 37};
constexpr float kClipX = 46.5f;
constexpr float kClipWidth = 420.5f;

}  // namespace

World3MiniGame::World3MiniGame(int betPerLine)
    : PickGame(betPerLine,
               {.sheet = "world3minigame",
                .font = "toonish_18",
                .firstMessage = kFirstMessage,
                .rightPicture = "world3minigame/" + GameUtil::GetInstance().GetPetID() + "/right",
                .wrongPicture = "world3minigame/" + GameUtil::GetInstance().GetPetID() + "/wrong",
                .tutorialText = "click on a dish to reveal its contents! the tastier it is the more you win!",
                .slides = true}) {}

void World3MiniGame::BuildScene() {
    for (auto [sprite, name] : {std::pair{&thirdBackground_, "bg3"},
                                {&secondBackground_, "bg2"},
                                {&firstBackground_, "bg1"},
                                {&display_, "display"}}) {
        *sprite = Sprite(Frame(name), tessaly::kLayoutCentre);
    }
    character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
    character_.SetObjectLayer(1);
    base_ = Sprite(PetFrame("base"));
    base_.SetObjectLayer(1);
    wall_ = Sprite(Frame("wall"), tessaly::kLayoutCentre);
    wall_.SetObjectLayer(1);
    for (int i = 0; i < kPicks; ++i) {
        plates_[i] = engine::MakeRef<World3MiniGamePlate>(PlateCentre(i));
        if (i < kBackRow) plates_[i]->SetScale(kBackRowScale);
    }
    for (int i = kFirstSecondChoice; i < kPicks; ++i) plates_[i]->setFirstChoice(false);
    SetUpRound();
}

engine::Point World3MiniGame::PlateCentre(int index) const {
    return engine::Point{base_.GetX(), base_.GetY()} + kPlateOffsets.at(index);
}

void World3MiniGame::ReleaseScene() {
    for (auto& plate : plates_) plate = nullptr;
    for (Sprite* sprite :
         {&thirdBackground_, &secondBackground_, &firstBackground_, &display_, &character_, &base_, &wall_}) {
        *sprite = Sprite();
    }
}

void World3MiniGame::Update(std::int64_t /*time*/) {
    if (sliding_) Slide();
    if (IsRunning()) {
        if (!revealed_) WatchPlates();
        if (revealed_ && !sliding_) Pause();
    }
    FinishUpdate();
}

void World3MiniGame::Slide() {
    const float factor = tessaly::EngineUtils::GetInstance().getResolutionHandler();
    slideOffset_ = static_cast<int>(static_cast<float>(slideOffset_) + factor * kSlideSpeed);
    if (slideOffset_ >= kSlideEnd) {
        sliding_ = false;
        SetMessage(kFirstMessage);
        tessaly::EngineUtils::GetInstance().setCameraX(0);
    }
    if (slideOffset_ >= kSettleFrom && slideOffset_ < kSettleTo) {
        character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
    }
}

void World3MiniGame::WatchPlates() {
    for (int i = 0; i < kPicks; ++i) {
        plates_[i]->Update();
        if (!revealed_ && plates_[i]->getAnimComplete()) WatchPlate(i);
    }
}

void World3MiniGame::WatchPlate(int index) {
    World3MiniGamePlate& plate = *plates_[index];
    if (plate.GetWinState() == 0) {
        EndWithEmptyPick();
        character_.PlayAnimationWithName(PetFrame("sad"), kMoodSpeed, 0);
        plate.setAnimComplete(false);
        plates_[FirstHighestPick(index)]->setShowCoin(true);
        revealed_ = true;
        return;
    }
    // The win counts on the first frame, and the others are shown on the next.
    if (!std::exchange(counted_, true)) return AddToTotal(plate.getWinAmount());
    character_.PlayAnimationWithName(PetFrame("happy"), kMoodSpeed, 0);
    plate.setAnimComplete(false);
    for (auto& other : plates_) other->setShowCoin(other.get() != &plate);
    revealed_ = true;
}

void World3MiniGame::Pause() {
    for (auto& plate : plates_) plate->Update();
    if (++pauseCounter_ < kPauseFrames) return;
    if (IsGameOver()) return ShowPopUp();
    sliding_ = true;
    if (Round() < kPickRounds - 1) {
        ResetScreen();
    } else {
        ShowPopUp();
    }
    for (auto& plate : plates_) plate->setShowCoin(false);
}

void World3MiniGame::ResetScreen() {
    picked_ = counted_ = revealed_ = false;
    pauseCounter_ = slideOffset_ = 0;
    NextRound();
    for (int i = 0; i < kPicks; ++i) {
        const engine::Point centre = PlateCentre(i);
        plates_[i]->ResetPlate(centre.x, centre.y);
    }
    SetUpRound();
}

void World3MiniGame::Draw() {
    if (sliding_) {
        auto& utils = tessaly::EngineUtils::GetInstance();
        GameUtil::EnableClippingInRect(kClipX, 0, kClipWidth, 320);
        utils.setCameraX(static_cast<float>(slideOffset_));
        DrawTable();
        utils.setCameraX(static_cast<float>(slideOffset_ - kSecondTableOffset));
        DrawTable();
        utils.setCameraX(0);  // for what is drawn after the table
        GameUtil::DisableClipping();
    } else {
        DrawTable();
    }
    for (Sprite* sprite : {&secondBackground_, &firstBackground_, &thirdBackground_}) sprite->Draw();
    DrawMessage(kMessageCentre);
    display_.Draw();
    DrawTotal(kTotalCentre);
}

void World3MiniGame::DrawTable() {
    wall_.Draw();
    base_.Draw();
    character_.Draw();
    for (int i = kPicks - 1; i >= 0; --i) plates_[i]->Draw();
}

void World3MiniGame::HandleTouchAtX(int x, int y) {
    if (sliding_) return;
    HUD::GetInstance().HandleTouchAtX(x, y);
    if (!picked_) OfferTouchToPicks(x, y);
}

void World3MiniGame::HandleTouchMoveAtX(int x, int y) {
    if (sliding_) return;
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
    OfferMoveToPicks(x, y);
}

// One release lifts one lid, and only while none is lifted.
void World3MiniGame::HandleTouchEndAtX(int x, int y) {
    if (sliding_) return;
    HUD::GetInstance().HandleTouchEndAtX(x, y);
    if (const int plate = picked_ ? -1 : PickReleasedAt(x, y); plate >= 0) {
        plates_[plate]->selectPlate();
        SetMessage("");
        picked_ = true;
    }
}

}  // namespace vodezeri
