/*
 * Covers the rules in which the door, pool and plate games differ, and how a pick game shares the
 * popups with the machine beneath it. The fixture opens a game with chosen payouts, and the tests
 * then tap picks or press Back and read the game's state. Popup answers go to one delegator at a
 * time: the game holds that role while it is open, passes on answers that are not its own, and the
 * machine has it again afterwards.
 */
#include "DataManagers/GameUtil.h"
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "bonusgames/World1MiniGame.h"
#include "bonusgames/World1MiniGameDoor.h"
#include "bonusgames/World2MiniGame.h"
#include "bonusgames/World2MiniGamePool.h"
#include "bonusgames/World3MiniGame.h"
#include "popups/prompts/OutOfCoinsPopUp.h"
#include "screens/GamePlayScreen.h"
#include "tests/bonusgames/PickGameTest.h"

namespace quorvel {
namespace {

using vodezeri::FrontPopUpId;
using vodezeri::kPicks;

using DoorGame = PickGameTest;
using PoolGame = PickGameTest;
using PlateGame = PickGameTest;

// Counts the picks of the current round whose flag is set. The cast is to a reference, so a pick
// of another type throws std::bad_cast instead of being counted as unset.
template <typename Item>
int CountPicks(bool (Item::*flag)() const) {
    int count = 0;
    for (int i = 0; i < kPicks; ++i) count += (dynamic_cast<Item&>(PickGame().PickAt(i)).*flag)() ? 1 : 0;
    return count;
}

TEST_F(DoorGame, TheStageWaitsForTheTutorialWhichBackCloses) {
    OpenPickGame("zel_slots_1", {kTens, kTens, kTens});
    auto& game = dynamic_cast<vodezeri::World1MiniGame&>(PickGame());
    // However long the tutorial stays open, the stage behind it neither opens nor takes picks.
    player_.Step(300);
    EXPECT_EQ(game.Round(), 0);
    EXPECT_FALSE(game.IsStageOpening());
    EXPECT_FALSE(game.TakesPicks());

    player_.PressBack();
    EXPECT_EQ(FrontPopUpId(), PopUpId::None);
    EXPECT_TRUE(game.IsStageOpening());
    // Without a popup, back does nothing, and a door can be opened while the stage still opens.
    player_.PressBack();
    // The same game is still on top, so the second Back has not closed it.
    EXPECT_EQ(&PickGame(), &game);
    MakePick(player_, 0);
    EXPECT_EQ(game.Round(), 1);
}

// Only the second door pays, so an empty pick reveals two doors: itself and the one with 40.
TEST_F(DoorGame, AnEmptyDoorOpensOnlyItselfAndTheBestOne) {
    OpenPickGame("zel_slots_1", {kOneWin});
    TapTutorialReady(player_);
    MakePick(player_, EmptyPick());
    EXPECT_EQ(CountPicks(&vodezeri::World1MiniGameDoor::getReveal), 2);
    EXPECT_EQ(player_.Log().Count("Lead.wav"), 0);
    ContinueAndPlayOn(0);
}

TEST_F(DoorGame, SharingAsAGuestCreditsTheWinAndOffersTheSignIn) {
    OpenPickGame("zel_slots_1", {kTens, kOneWin});
    TapTutorialReady(player_);
    MakePick(player_, 0);
    EXPECT_EQ(player_.Log().Count("PwF_SFX_ComPET_zelsLead.wav"), 1);
    MakePick(player_, EmptyPick());
    TapResultShare(player_);
    RunUntilPopUp(player_, PopUpId::FBLogin);
    EXPECT_NE(Player::TopScreen<vodezeri::PickGame>(), nullptr);
    // The win is credited while the sign-in is still open, before the player has answered it.
    EXPECT_EQ(player_.Coins(), start_ - kBet + 10 * kPerLine);
    // Back closes the sign-in, and with it the game.
    player_.PressBack();
    // The result popup has already been answered by sharing, so there is no Continue left to tap
    // and the test goes straight to the machine.
    PlayOn(10 * kPerLine);
}

// The game answers its own popups, and hands the others to the machine, which was there before it.
TEST_F(PoolGame, PassesOnTheAnswersOfPopUpsThatItDoesNotKnow) {
    OpenPickGame("zel_slots_2", {kTens, kTens, kTens});
    TapTutorialReady(player_);
    vodezeri::QueuePopUp<vodezeri::OutOfCoinsPopUp>();
    RunUntilPopUp(player_, PopUpId::OutOfCoins);
    player_.Tap({420, 285});
    EXPECT_EQ(FrontPopUpId(), PopUpId::None);
    // The answer went through the game without ending it or blocking its round.
    EXPECT_TRUE(PickGame().TakesPicks());
}

TEST_F(PoolGame, AFullQueueHoldsTheResultBackUntilThereIsRoom) {
    OpenPickGame("zel_slots_2", {kTens, kEmpty});
    TapTutorialReady(player_);
    MakePick(player_, 0);
    // The empty pick ends the game, but the queue is filled before the result can ask for its
    // place.
    player_.Tap(PickGame().PickAt(1).GetTouchCentre());
    for (int i = 0; i < tessaly::PopUpManager::kMaxPopUps; ++i) vodezeri::QueuePopUp<vodezeri::OutOfCoinsPopUp>();
    // Each tap dismisses one popup and frees one place. The result must still appear after the
    // last of them instead of being lost while the queue was full.
    for (int i = 0; i < tessaly::PopUpManager::kMaxPopUps; ++i) {
        RunUntilPopUp(player_, PopUpId::OutOfCoins);
        player_.Tap({420, 285});
    }
    RunUntilPopUp(player_, PopUpId::SwashbucklingResult);
    ContinueAndPlayOn(10 * kPerLine);
}

// The first release settles the round, so the tap on pool 4 right after it selects nothing.
TEST_F(PoolGame, OneReleasePicksOnePoolAndASlideTakesNoTouch) {
    OpenPickGame("zel_slots_2", {kTens, kTens, kTens});
    TapTutorialReady(player_);
    player_.Tap(PickGame().PickAt(0).GetTouchCentre());
    player_.Tap(PickGame().PickAt(4).GetTouchCentre());
    EXPECT_EQ(CountPicks(&vodezeri::World2MiniGamePool::getSelected), 1);
    EXPECT_TRUE(dynamic_cast<vodezeri::World2MiniGamePool&>(PickGame().PickAt(0)).getSelected());

    auto& game = dynamic_cast<vodezeri::World2MiniGame&>(PickGame());
    player_.RunUntil("the slide", [&game] { return game.IsSliding(); });
    player_.Tap(PickGame().PickAt(1).GetTouchCentre());
    player_.RunUntil("the next round", [&game] { return game.TakesPicks(); });
    // A new round starts with no pool selected, which also shows that the tap during the slide was
    // not kept for later.
    EXPECT_EQ(CountPicks(&vodezeri::World2MiniGamePool::getSelected), 0);
    EXPECT_EQ(game.Round(), 1);
}

// The pet of the pool and plate games idles through the first round. The idle that follows its mood keeps the mood's
// single play, so from then on the pet rests on the idle's last frame.
class SlidingGamePet : public PickGameTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(PoolAndPlate, SlidingGamePet, testing::Values("zel_slots_2", "zel_slots_3"));

TEST_P(SlidingGamePet, IdlesUntilItsFirstMoodAndThenRests) {
    OpenPickGame(GetParam(), {kTens, kTens, kTens});
    TapTutorialReady(player_);
    const auto& pet = dynamic_cast<vodezeri::SlidingPickGame&>(PickGame()).Character();
    // The parameter is a C string, and comparing it directly would compare addresses, so it is
    // wrapped in a std::string first.
    const std::string sheet = std::string(GetParam()) == "zel_slots_2" ? "world2minigame/" : "world3minigame/";
    const auto* idle = tessaly::TSYSpriteFrameCache::GetInstance().SpriteAnimationByName(
        sheet + vodezeri::GameUtil::GetInstance().GetPetID() + "/normal");
    // A missing animation would be null, and a pet without any would then seem to match it.
    ASSERT_NE(idle, nullptr);
    player_.Step(100);
    EXPECT_EQ(pet.GetSpriteAnimation(), idle);
    EXPECT_TRUE(pet.IsAnimated());

    MakePick(player_, 0);
    ASSERT_EQ(PickGame().Round(), 1);
    player_.Step(100);
    // It is the same animation as before the pick, but now stopped, and the frame stands at the
    // last index, one below the number of frames.
    EXPECT_EQ(pet.GetSpriteAnimation(), idle);
    EXPECT_FALSE(pet.IsAnimated());
    EXPECT_EQ(pet.GetFrame(), pet.GetMaxFrames() - 1);
}

// Hears of the popups in the game's place, as a loading screen does that a sign-in has started.
struct Newcomer : tessaly::PopUpDelegator {
    void PopUpCallback(int popUpId, int code) override {
        if (game) game->PopUpCallback(popUpId, code);
    }
    tessaly::PopUpDelegator* game = nullptr;
};

// The game must give the role back to the machine only if it still holds it. Here another
// delegator has taken it, so closing the game has to leave that one in place.
TEST_F(PlateGame, LeavesTheDelegatorsRoleToOneThatHasTakenIt) {
    OpenPickGame("zel_slots_3", {kEmpty});
    TapTutorialReady(player_);
    Newcomer newcomer;
    newcomer.game = &PickGame();
    auto& popUps = tessaly::PopUpManager::GetInstance();
    // From here the newcomer receives the answers and forwards them, so the result's Continue
    // still reaches the game.
    popUps.setDelegator(&newcomer);
    MakePick(player_, 0);
    TapResultContinue(player_);
    player_.RunUntilScreen<vodezeri::GamePlayScreen>();
    // The game's screen has closed, so the pointer must not be used for any later answer.
    newcomer.game = nullptr;
    EXPECT_EQ(popUps.getDelegator().get(), &newcomer);
    // The newcomer is local to this test while the manager is shared, so the role goes to the
    // machine before the newcomer is destroyed.
    popUps.setDelegator(&Machine());
}

// A pick needs the press and the release on the same lid. Press on 0 and release on 1 lift
// neither, and lid 1 can still be picked for its 10 afterwards.
TEST_F(PlateGame, ATouchThatEndsOnAnotherLidLiftsNothing) {
    OpenPickGame("zel_slots_3", {kTens, kTens, kTens});
    TapTutorialReady(player_);
    player_.Press(PickGame().PickAt(0).GetTouchCentre());
    player_.Release(PickGame().PickAt(1).GetTouchCentre());
    player_.Step(30);
    EXPECT_TRUE(PickGame().TakesPicks());
    EXPECT_EQ(PickGame().Total(), 0);
    MakePick(player_, 1);
    EXPECT_EQ(PickGame().Total(), 10 * kPerLine);
}

}  // namespace
}  // namespace quorvel
