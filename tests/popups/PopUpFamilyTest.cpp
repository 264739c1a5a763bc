/*
 * Runs one parameterised test over a table of popups, in which a row states the id, traits,
 * factory and buttons expected of a kind. The test compares the window's edge with a bare stage,
 * slides a finger off the first button, then makes a fresh popup for each button and checks the
 * answer, the click and whether the popup left the front. Queue and texture cache are shared
 * singletons, so the test ends by emptying the queue and checking that the named textures are gone
 * from the cache.
 */
#include <gmock/gmock.h>

#include <functional>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "popups/pickgames/MiniGameTutorialPopUp.h"
#include "popups/pickgames/SwashbucklingResultPopUp.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "popups/prompts/FBLoginPopUp.h"
#include "popups/prompts/MachineDownloadingPopup.h"
#include "popups/prompts/MaintenanceModePopUp.h"
#include "popups/prompts/OutOfCoinsPopUp.h"
#include "popups/prompts/ShutDownPopUp.h"
#include "popups/prompts/SunsetPopUp.h"
#include "popups/prompts/WorldUnlockPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/rewards/FreeSpinPopUp.h"
#include "popups/rewards/IncentivesPopUp.h"
#include "popups/rewards/LevelUnlockedPopUp.h"
#include "popups/rewards/LoginBonusPopUp.h"
#include "popups/rewards/MultipleUnlockedPopUp.h"
#include "popups/rewards/WelcomeBonusPopUp.h"
#include "popups/unused/ForceUpdatePopUp.h"
#include "popups/unused/LogInPopUp.h"
#include "popups/unused/QuitPopUp.h"
#include "popups/unused/SwashbucklingPopUp.h"
#include "popups/unused/TapJoyCoinsEarnPopUp.h"
#include "screens/worlds/MachineIcon.h"
#include "tests/player/PopUpStage.h"

namespace vodezeri {
namespace {

using support::PopUpStage;
using testing::ElementsAre;
using testing::Pair;
using Made = engine::Ref<tessaly::IPopUp>;

// Bits that are combined in a row's traits. The test checks them both ways: a row without kClicks,
// such as Quit, must not play Click.wav when its buttons are tapped.
enum Trait { kDims = 1, kClicks = 2, kRemovesItself = 4 };

// The code is what the popup answers when tapped at this place. It can be -1, which is also the
// answer to a touch that chooses nothing.
struct Key {
    engine::Point place;
    int code;
};

// The name ends up in test names and screenshot names, so it has to be unique and keep to letters,
// digits and underscores. Ids may repeat, as in the two FreeSpin rows. There must be at least one
// button, because the test presses the first without asking.
struct Kind {
    const char* name;
    int id;
    int traits;
    std::function<Made()> make;
    std::vector<Key> buttons;
};

// The test names are built from this output, so it prints the name alone; other fields would bring
// in characters that a test name may not have.
void PrintTo(const Kind& kind, std::ostream* stream) {
    *stream << kind.name;
}

// Puts the construction off: the arguments are copied into the closure, and each call makes a new
// popup. The table is initialised before any fixture has set up a stage, so it has to hold
// factories and not popups.
template <typename T, typename... Args>
std::function<Made()> Make(Args... args) {
    return [=] { return engine::MakeRef<T>(args...); };
}

Made Achievement() {
    auto popUp = engine::MakeRef<AchievementUnlockedPopUp>();
    popUp->setAchievement("a_6");
    return popUp;
}

Made PickGameResult() {
    auto popUp = engine::MakeRef<SwashbucklingResultPopUp>(1);
    popUp->SetScore(12'500, true);
    return popUp;
}

Made Tutorial() {
    // Held while the popup is constructed with frames of this sheet, and given up on return, so
    // that the factory itself does not keep the sheet in use when the test checks that it is gone.
    const tessaly::SheetLease sheet("coinsPop");
    return engine::MakeRef<MiniGameTutorialPopUp>(
        "coinsPop/bullet", "coinsPop/closeBtn",
        "click on a dish to reveal its contents! the tastier it is the more you win!");
}

Made LockedMachine() {
    engine::Dictionary machine;
    machine.Set("machineName", engine::MakeRef<engine::String>("dorv_slots_3"));
    return engine::MakeRef<WorldUnlockPopUp>("slots_3", 10, MachineIcon(machine), nullptr, "default", false, 0);
}

// clang-format off
const Kind kKinds[] = {
    {"WelcomeBonus", 0, kDims | kClicks, Make<WelcomeBonusPopUp>(), {{{240, 64}, 1}}},
    {"ForceUpdate", 1, kClicks, Make<ForceUpdatePopUp>(), {{{240, 120}, 1}}},
    {"FreeSpin", 2, kDims | kClicks, Make<FreeSpinPopUp>(10, false), {{{240, 120}, 0}}},
    {"FreeSpinUncounted", 2, kDims | kClicks, Make<FreeSpinPopUp>(10, true), {{{240, 120}, 0}}},
    {"OutOfCoins", 3, kDims | kClicks, Make<OutOfCoinsPopUp>(), {{{420, 285}, 0}, {{385, 250}, 0}}},
    {"ConnectionLost", 4, kClicks | kRemovesItself, Make<ConnectionLostPopUp>(), {{{240, 120}, 1}}},
    {"Swashbuckling", 5, kDims | kClicks, Make<SwashbucklingPopUp>(), {{{240, 120}, 0}}},
    {"LevelUnlocked", 6, kDims, Make<LevelUnlockedPopUp>(), {{{240, 86}, 1}}},
    {"PickGameResult", 7, kDims | kClicks, PickGameResult, {{{175, 98}, 1}, {{305, 98}, 2}}},
    {"LogIn", 9, kClicks, Make<slots::LogInPopUp>(), {{{180, 140}, 0}, {{300, 140}, 1}}},
    {"Achievement", 10, kDims | kClicks, Achievement, {{{305, 120}, 1}}},
    {"FBLogin", 11, kDims | kClicks, Make<FBLoginPopUp>(), {{{240, 64}, 0}, {{420, 285}, 1}, {{385, 250}, 1}}},
    {"MachineAndBet", 12, kDims, Make<MultipleUnlockedPopUp>(true, true), {{{180, 95}, 0}, {{300, 95}, 1}, {{390, 245}, 2}}},
    {"BetOnly", 12, kDims, Make<MultipleUnlockedPopUp>(false, true), {{{240, 95}, 0}, {{390, 245}, 2}}},
    {"Quit", 15, 0, Make<QuitPopUp>(), {{{180, 155}, 0}, {{300, 155}, 1}}},
    {"CoinsEarned", 16, kDims | kClicks | kRemovesItself, Make<TapJoyCoinsEarnPopUp>(7500), {{{240, 120}, 0}}},
    {"LoginBonus", 17, kDims | kClicks, Make<LoginBonusPopUp>(), {{{240, 64}, 0}}},
    {"LockedMachine", 18, kDims | kClicks, LockedMachine, {{{403, 261}, 0}}},
    {"Tutorial", 21, kClicks, Tutorial, {{{240, 50}, 2}}},
    {"Incentive", 22, kDims | kClicks | kRemovesItself, Make<IncentivesPopUp>(INCENTIVE_TYPE::Share, 500), {{{240, 74}, -1}}},
    {"Maintenance", 23, kClicks | kRemovesItself, Make<MaintenanceModePopUp>("Back Soon!", "We are polishing the reels.", "RETRY"), {{{240, 120}, 1}}},
    {"DownloadReady", 24, kDims | kClicks | kRemovesItself, Make<MachineDownloadingPopup>("zel_slots_2"), {{{406, 271}, 1}}},
    {"Sunset", 25, kDims | kClicks, Make<SunsetPopUp>(), {{{285, 80}, 0}, {{205, 80}, 1}, {{365, 80}, 2}, {{430, 280}, 3}, {{395, 245}, 3}}},
    {"ShutDown", 26, kDims | kClicks, Make<ShutDownPopUp>(), {{{285, 80}, 0}, {{205, 80}, 1}, {{365, 80}, 2}}},
};
// clang-format on

constexpr engine::Point kNowhere{5, 5};

// Of the window's left edge, which no panel covers.
int EdgeBrightness(const support::Picture& picture) {
    // Adds up three channels down the column x = 2, so two sums compare only when their pictures
    // have the same height.
    int sum = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const support::Pixel pixel = picture.At(2, y);
        sum += pixel.red + pixel.green + pixel.blue;
    }
    return sum;
}

class EveryPopUp : public testing::TestWithParam<Kind> {
protected:
    EveryPopUp() {
        UserData::GetInstance().SetLevel(12);
        GameUtil::GetInstance().SetLastUnlockedWorld("slots_2");
    }

    static bool Has(Trait trait) { return (GetParam().traits & trait) != 0; }

    void ExpectAnswerOf(const Key& button) {
        const Kind& kind = GetParam();
        const Made popUp = kind.make();
        stage_.Show(popUp);
        // Showing the popup may have logged something already; after this, a Click.wav can only
        // come from the tap.
        stage_.Log().Clear();
        stage_.Tap(button.place);
        EXPECT_THAT(stage_.TakeAnswers(), ElementsAre(Pair(kind.id, button.code)));
        EXPECT_EQ(stage_.Log().Saw("Click.wav"), Has(kClicks));
        // The local reference keeps a removed popup alive, so its address cannot pass to another
        // popup that comes to the front and make the two look the same.
        EXPECT_EQ(popUp != tessaly::PopUpManager::GetInstance().GetFrontPopUp(), Has(kRemovesItself));
    }

    PopUpStage stage_;
};

TEST_P(EveryPopUp, ShowsAnswersAndGivesItsArtBack) {
    const Kind& kind = GetParam();
    // Measured before any popup is shown, as the reference for the dimming.
    const int undimmed = EdgeBrightness(stage_.Look());

    stage_.Show(kind.make());
    stage_.Step(20);
    const support::Picture shown = stage_.Screenshot(std::string("popup-") + kind.name);
    // More than a fifth of the brightness has to go: with 1000 undimmed, 799 counts as dimmed and
    // 800 does not. A row without kDims must stay at 80% or above.
    EXPECT_EQ(EdgeBrightness(shown) < undimmed * 0.8, Has(kDims));

    // A finger that slides off lets go of the button.
    stage_.Press(kind.buttons.front().place);
    stage_.Move(kNowhere);
    stage_.Release(kNowhere);
    // Press, move and release together yield a single answer, and the popup stays queued.
    EXPECT_THAT(stage_.TakeAnswers(), ElementsAre(Pair(kind.id, -1)));
    EXPECT_EQ(PopUpStage::Queued(), 1);

    for (const Key& button : kind.buttons) ExpectAnswerOf(button);

    // The last of them leaves without ever having been loaded.
    auto& queue = tessaly::PopUpManager::GetInstance();
    queue.addPopUp(kind.make());
    // Has to come before the clean-up, as a popup that is still queued could keep its textures in
    // use.
    while (queue.removePopUp()) {
    }
    tessaly::TSYTextureCache::CleanUpTextures();
    for (const char* texture : {"popups", "coinsPop", "coinsAdded", "common", "world", "a_6", "blue_toonish_18_0"}) {
        EXPECT_EQ(tessaly::TSYTextureCache::GetTextureWithName(texture), nullptr) << texture;
    }
}

INSTANTIATE_TEST_SUITE_P(PopUps, EveryPopUp, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
}  // namespace vodezeri
