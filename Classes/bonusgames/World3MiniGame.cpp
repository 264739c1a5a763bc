/*
 * Plays the covered dishes round on top of SlidingPickGame, with the plates laid out from the
 * position of the table base. WatchPicks updates the plates and hands those whose lid has gone to
 * WatchPlate, which settles the result, sets the mood and starts the reveal. During the reveal
 * StepReveal keeps the plates moving. ResetScreen then lays the table again, while OnSlide and
 * OnSlideEnd bring back the character's normal pose and the message.
 */
#include "bonusgames/World3MiniGame.h"

#include <utility>

#include "DataManagers/GameUtil.h"

namespace vodezeri {

namespace {

// From the table base's position.
constexpr std::array<engine::Point, kPicks> kPlateOffsets{{{136, 114}, {233, 108}, {328, 113}, {182, 143}, {286, 143}}};
constexpr int kFrontRow = 3;  // plates 0 to 2
constexpr float kFrontRowScale = 0.95f;
constexpr int kFirstOtherDish = 3;  // plates 3 and 4 show the other dishes in the first round
constexpr char kFirstMessage[] = "select a dish!";
// While the fresh table passes this stretch, the character settles back.
constexpr int kSettleFrom = 184;
// The stretch is as wide as the slide's speed of 8, so with offsets 8 apart just one falls inside,
// such as 184, and the animation is started once.
constexpr int kSettleTo = 192;
constexpr float kCharacterSpeed = 0.1f;
constexpr float kMoodSpeed = 0.2f;
constexpr engine::Point kMessageCentre{240, 240};
constexpr engine::Point kTotalCentre{245, 37};

// A free function, because the constructor needs these paths for the arguments of its base class,
// before the base exists and its member functions may be called.
std::string PetPath(const char* name) {
    return "world3minigame/" + GameUtil::GetInstance().GetPetID() + "/" + name;
}

}  // namespace

World3MiniGame::World3MiniGame(int betPerLine)
    : SlidingPickGame(
          betPerLine,
          {.sheet = "world3minigame",
           .font = "toonish_18",
           .firstMessage = kFirstMessage,
           .rightPicture = PetPath("right"),
           .wrongPicture = PetPath("wrong"),
           .tutorialText = "click on a dish to reveal its contents! the tastier it is the more you win!"},
          {.speed = 8, .end = 384, .secondOffset = 384, .clipX = 46.5f, .clipWidth = 420.5f, .pauseFrames = 80}) {}

void World3MiniGame::BuildScene() {
    for (auto [sprite, name] : {std::pair{&thirdBackground_, "bg3"},
                                {&secondBackground_, "bg2"},
                                {&firstBackground_, "bg1"},
                                {&display_, "display"}}) {
        *sprite = Sprite(Frame(name), tessaly::kLayoutCentre);
    }
    character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
    character_.SetObjectLayer(1);
    // PlateCentre reads the position of base_, so the base has to be made before the plates.
    base_ = Sprite(PetFrame("base"));
    base_.SetObjectLayer(1);
    wall_ = Sprite(Frame("wall"), tessaly::kLayoutCentre);
    wall_.SetObjectLayer(1);
    for (int i = 0; i < kPicks; ++i) {
        plates_[i] = engine::MakeRef<World3MiniGamePlate>(PlateCentre(i));
        if (i < kFrontRow) plates_[i]->SetScale(kFrontRowScale);
    }
    // ResetPlate, run by the plate's constructor, sets the first choice to true, so this must come
    // after the plates are made. SetFrame reads it when it picks a dish, hence before SetUpRound.
    for (int i = kFirstOtherDish; i < kPicks; ++i) plates_[i]->setFirstChoice(false);
    SetUpRound();
}

// With the base at 10, 0 the centre of plate 0 would be 146, 114.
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

void World3MiniGame::WatchPicks() {
    for (int i = 0; i < kPicks; ++i) {
        plates_[i]->Update();
        if (plates_[i]->getAnimComplete()) WatchPlate(i);
    }
}

// A win takes two frames. While CountOnce returns true the plate's animComplete_ stays up, so
// WatchPicks comes back here on the next frame and the reveal follows. An empty plate is settled
// in one.
void World3MiniGame::WatchPlate(int index) {
    World3MiniGamePlate& plate = *plates_[index];
    const bool empty = plate.GetWinState() == 0;
    if (empty) {
        EndWithEmptyPick();
        plates_[FirstHighestPick(index)]->setShowCoin(true);
    } else if (CountOnce(plate.getWinAmount())) {
        return;  // the others are shown on the next frame
    } else {
        for (auto& other : plates_) other->setShowCoin(other.get() != &plate);
    }
    character_.PlayAnimationWithName(PetFrame(empty ? "sad" : "happy"), kMoodSpeed, 0);
    // The flag stays down after this, since the plate's lid counter has already passed the one
    // value that raises it.
    plate.setAnimComplete(false);
    StartReveal();
}

// The other lids go on lifting while the game waits.
void World3MiniGame::StepReveal() {
    for (auto& plate : plates_) plate->Update();
}

void World3MiniGame::OnSlide(int offset) {
    if (offset >= kSettleFrom && offset < kSettleTo) {
        character_.PlayAnimationWithName(PetFrame("normal"), kCharacterSpeed);
    }
}

void World3MiniGame::OnSlideEnd() {
    SetMessage(kFirstMessage);
}

// The message keeps its text until the fresh table has arrived.
void World3MiniGame::ResetScreen() {
    SlidingPickGame::ResetScreen();
    for (int i = 0; i < kPicks; ++i) {
        const engine::Point centre = PlateCentre(i);
        // Lifted lids have drifted and turned, so each goes back to its centre. This also makes
        // every plate a first choice again, so the other dishes are not used after the first
        // round.
        plates_[i]->ResetPlate(centre.x, centre.y);
    }
    SetUpRound();
}

void World3MiniGame::ClearReveal() {
    // An unopened plate stops updating once its coin is off, so its lid stays as it is until
    // ResetPlate.
    for (auto& plate : plates_) plate->setShowCoin(false);
}

void World3MiniGame::DrawScene() {
    wall_.Draw();
    base_.Draw();
    character_.Draw();
    // Counting down draws the front plates, 0 to 2, last, so they cover the back ones where they
    // overlap.
    for (int i = kPicks - 1; i >= 0; --i) plates_[i]->Draw();
}

void World3MiniGame::DrawFront() {
    for (Sprite* sprite : {&secondBackground_, &firstBackground_, &thirdBackground_}) sprite->Draw();
    DrawMessage(kMessageCentre);
    display_.Draw();
    DrawTotal(kTotalCentre);
}

}  // namespace vodezeri
