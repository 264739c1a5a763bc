/*
 * Drives the screen stack, the loading transition and the pop-up queue frame by frame on a test
 * stage. The screens and pop-ups used here write what happens to them into one shared list,
 * `events`, and most tests compare that list with the exact sequence expected. Taking the events
 * also empties the list, so each comparison covers only what happened since the last one. Pixels
 * are read where the result is visible only in the picture.
 */
#include <gmock/gmock.h>

#include <thread>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "TSYEngine/Screens/TSYLoadingScreen.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "engine/core/String.h"
#include "tests/TSYEngine/Stage.h"

namespace tessaly {
namespace {

using namespace support;
using engine::Format;
using engine::MakeRef;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// Has no lock, so it may be written from the test's thread only.
std::vector<std::string> events;

std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

// Paints the whole window white, and notes all else that happens to it.
class Probe : public TSYGameScreen, public PopUpDelegator {
public:
    explicit Probe(std::string name, std::vector<std::string> textures = {})
        : name_(std::move(name)), textures_(std::move(textures)) {}
    ~Probe() override { Note("gone"); }

    std::vector<std::string> GetTextureNames() override { return textures_; }
    void LoadContent() override {
        Note("load");
        // Revealing from within the load makes a transition start brightening in the same frame.
        RevealScreen();
    }
    void UnloadContent() override { Note("unload"); }
    void Update(std::int64_t) override { Note("update"); }
    void Draw() override {
        // Fills first, because the sprites drawn by the base class would otherwise vanish under
        // the white.
        GLUtils::FillRect({0, 0, 4000, 4000}, {});
        TSYGameScreen::Draw();
    }
    void HandleTouchAtX(int x, int y) override { Note(Format("touch %d %d", x, y)); }
    void HandleTouchMoveAtX(int, int) override { Note("move"); }
    void HandleTouchEndAtX(int, int) override { Note("end"); }
    void HandlePinchZoom(float zoom, engine::Point, bool) override { Note(Format("pinch %g", zoom)); }
    void HandleBackButton() override {
        // Takes this very screen off the stack and then still uses its name, which works only if
        // the manager holds a reference for the length of the call.
        TSYScreenManager::GetInstance().RemoveAllScreens();
        Note("back");
    }
    // Notes nothing, since one test calls it from another thread.
    void HandleHomeButton() override {}
    void PopUpCallback(int id, int code) override { Note(Format("answer %d %d", id, code)); }

private:
    void Note(const std::string& event) const { events.push_back(name_ + " " + event); }

    std::string name_;
    std::vector<std::string> textures_;
};

// The returned reference is not an owning one: after the return the stack alone keeps the screen,
// so it must not be used once the screen has left. Events up to this point, the load included, are
// thrown away.
Probe& Push(const std::string& name) {
    const auto screen = MakeRef<Probe>(name);
    TSYScreenManager::GetInstance().AddScreen(screen);
    TakeEvents();
    return *screen;
}

struct WindowCase {
    int width;
    int height;
    int sideBar;
    int topBar;
    engine::Point pixel;  // y downwards: the middle of the layout's unit square at (400, 80)
};

class Letterbox : public testing::TestWithParam<WindowCase> {};

TEST_P(Letterbox, CentresTheDesignAndTouchesLandOnWhatIsDrawn) {
    const WindowCase& window = GetParam();
    Stage stage(window.width, window.height);
    const SheetLease sheet("art");
    Push("screen").AddSprite("art/plain", {405.5f, 78});  // red around the point
    stage.Step();

    const Picture picture = stage.Window().Capture();
    // Black must cover exactly the bars, so a pixel too many or too few on any side fails the
    // count.
    const int lit = (window.width - 2 * window.sideBar) * (window.height - 2 * window.topBar);
    EXPECT_EQ(picture.Count(kBlack), window.width * window.height - lit);
    EXPECT_EQ(picture.At(window.sideBar, window.topBar), kWhite);
    EXPECT_EQ(picture.At(static_cast<int>(window.pixel.x), static_cast<int>(window.pixel.y)), kRed);
    stage.Touch(TouchPhase::Began, window.pixel);
    EXPECT_EQ(events.back(), "screen touch 400 80");
}

// A wider window first shows more of the scene: 1136 by 640 has no bars, and the layout is moved
// in by 44 units, so x is (44 + 400.5) * 2 = 889. Beyond that width bars appear: 1400 leaves (1400
// - 1136) / 2 = 132 on each side. A taller window gets them above and below, as with (720 - 640) /
// 2 = 40.
INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    testing::Values(WindowCase{960, 640, 0, 0, {801, 479}}, WindowCase{1136, 640, 0, 0, {889, 479}},
                    WindowCase{800, 480, 0, 0, {641, 359}}, WindowCase{1920, 1080, 2, 0, {1502, 808}},
                    WindowCase{1400, 640, 132, 0, {1021, 479}}, WindowCase{960, 720, 0, 40, {801, 519}}),
    [](const auto& each) { return Format("%dx%d", each.param.width, each.param.height); });

TEST(ScreenStack, UpdatesAllTouchesTheTopAndLetsOneLeaveAFrame) {
    Stage stage;
    const Probe& base = Push("base");
    Probe& lower = Push("lower");
    Probe& upper = Push("upper");
    // The bottom left pixel of the window is the origin of the layout, where y grows upwards.
    stage.Touch(TouchPhase::Began, {0, 640});
    stage.Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("upper touch 0 0", "base update", "lower update", "upper update"));

    upper.ExitScreen();
    lower.ExitScreen();
    // Both screens want to leave, but one goes per frame, the lower first, and no screen is
    // updated in that frame. The base becomes active only when it is on top.
    stage.Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("lower unload", "lower gone"));
    EXPECT_FALSE(base.IsActive());
    stage.Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("upper unload", "upper gone", "base update"));
    EXPECT_TRUE(base.IsActive());
}

TEST(ScreenStack, RefusesAnEleventhScreen) {
    const Stage stage;
    for (int i = 0; i < 10; ++i) Push("screen");
    EXPECT_FALSE(TSYScreenManager::GetInstance().AddScreen(MakeRef<Probe>("extra")));
    // The refused screen is released at once, without being loaded or unloaded.
    EXPECT_THAT(TakeEvents(), ElementsAre("extra gone"));
}

TEST(ScreenStack, HearsOfBackNextFrameAndKeepsAScreenAliveThroughItsOwnCall) {
    Stage stage;
    Push("screen");
    // Joined before the check, so the empty list shows that the press is merely remembered until
    // the next step.
    std::thread(&TSYScreenManager::HandleBackButton).join();
    EXPECT_THAT(events, IsEmpty());
    stage.Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("screen unload", "screen back", "screen gone"));
}

TEST(ScreenStack, TakesTheHomeButtonFromAnotherThreadWhileScreensComeAndGo) {
    const Stage stage;
    TSYScreenManager& screens = TSYScreenManager::GetInstance();
    // Declared after the stage, so the thread is stopped and joined before the stage is taken
    // down.
    const std::jthread java([&screens](const std::stop_token& stop) {
        while (!stop.stop_requested()) screens.HandleHomeButton();
    });
    for (int i = 0; i < 300; ++i) {
        Push("screen");
        screens.RemoveAllScreens();
        ASSERT_THAT(events, ElementsAre("screen unload", "screen gone"));
    }
}

TEST(ScreenStack, TurnsASecondFingerIntoAPinch) {
    Stage stage;
    Push("screen");
    stage.Touch(TouchPhase::Began, {100, 640}, 0);
    stage.Touch(TouchPhase::Began, {200, 640}, 1);
    stage.Touch(TouchPhase::Moved, {300, 640}, 1);
    stage.Touch(TouchPhase::Cancelled, {300, 640}, 1);
    stage.Touch(TouchPhase::Moved, {110, 640}, 0);
    // The second finger starts no touch of its own. Its move widens the gap from 50 to 100 layout
    // units and is reported as a pinch, and its cancellation counts as an end. After that the
    // first finger moves normally again.
    EXPECT_THAT(events, ElementsAre("screen touch 50 0", "screen pinch 1.25", "screen end", "screen move"));
}

TEST(ScreenStack, ScrollsFromTheThirdMoveAndStopsAtTheWorldsEdge) {
    const Stage stage;
    EngineUtils& utils = EngineUtils::GetInstance();
    utils.setWorldWidth(550);
    utils.setWorldHeight(320);
    TSYGameScreen screen;
    screen.EnableScreenScroll();
    std::vector<float> cameras;
    for (const int x : {300, 280, 250, 100}) {
        screen.HandleTouchMoveAtX(x, 0);
        cameras.push_back(utils.getCameraX());
    }
    // The first two moves leave the camera alone. The third scrolls by 280 - 250 = 30, and the
    // last would add 150 but stops at 550 - 480 = 70, where the view meets the world's edge.
    EXPECT_THAT(cameras, ElementsAre(0, 0, 30, 70));
}

TEST(LoadingTransition, KeepsItsTimelineToTheFrame) {
    Stage stage;
    Probe& old = Push("old");
    const auto next = MakeRef<Probe>("new", std::vector<std::string>{"one", "two"});
    TSYLoadingScreen::GetInstance().LoadScreen(next);
    // No touch appears in the timeline below, so input is ignored during the change.
    stage.Touch(TouchPhase::Began, {5, 5});

    std::vector<std::string> timeline;
    std::vector<int> brightness;
    for (int frame = 0; frame <= 54; ++frame) {
        if (frame == 10) old.RevealScreen();  // must not call the change off
        stage.Step();
        for (const std::string& event : TakeEvents()) timeline.push_back(Format("%d %s", frame, event.c_str()));
        brightness.push_back(stage.Window().ReadPixel(9, 9).red);
        // The second texture is there from frame 27, one frame before the content is loaded.
        EXPECT_EQ(next->GetTexture(1) != nullptr, frame >= 27) << frame;
    }
    EXPECT_THAT(timeline, ElementsAre("25 old unload", "25 old gone", "28 new load", "54 new update"));
    // Brightness changes by 255 / 25 = 10.2 a frame: 245 in frame 0, zero in frame 24, then from
    // 10 in frame 28 back up to 255 in frame 52.
    for (const auto& [frame, expected] : {std::pair{0, 245}, {23, 10}, {24, 0}, {28, 10}, {51, 245}, {52, 255}}) {
        EXPECT_NEAR(brightness[frame], expected, 2) << frame;
    }
}

TEST(LoadingTransition, DropsAWaitingScreenForALaterOneWhoseTexturesGoWithIt) {
    Stage stage;
    TSYLoadingScreen& transition = TSYLoadingScreen::GetInstance();
    transition.LoadScreen(MakeRef<Probe>("first", std::vector<std::string>{"one"}));
    stage.Step(10);
    transition.LoadScreen(MakeRef<Probe>("second", std::vector<std::string>{"two"}));
    // Enough even if the change starts afresh with the second request, since a load comes in the
    // 29th step.
    stage.Step(30);
    EXPECT_THAT(TakeEvents(), ElementsAre("first gone", "second load"));
    EXPECT_EQ(TSYScreenManager::GetInstance().GetTopScreen()->GetTexture(0),
              TSYTextureCache::GetTextureWithName("two"));

    TSYScreenManager::GetInstance().RemoveAllScreens();
    EXPECT_EQ(TSYTextureCache::GetTextureWithName("one"), nullptr);
    EXPECT_EQ(TSYTextureCache::GetTextureWithName("two"), nullptr);
}

// Closes itself, with the code 7, at a touch end on the left half of the layout.
class Notice : public IPopUp {
public:
    explicit Notice(int id) : id_(id) {}
    ~Notice() override { Note("gone"); }

    void LoadContent() override { Note("load"); }
    void UnloadContent() override { Note("unload"); }
    void Update() override { Note("update"); }
    void Draw() override { Note("draw"); }
    void HandleTouchAt(int, int) override {}
    void HandleMoveAt(int, int) override {}
    // Closing removes the pop-up from the queue while its own handler is running. The later note
    // needs the object alive until the return, so the manager has to keep it that long.
    int HandleEndAt(int x, int) override {
        if (x > 240) return kNoButton;
        PopUpManager::GetInstance().removePopUp();
        Note("closed");
        return 7;
    }
    int GetPopUpID() const override { return id_; }

private:
    void Note(const char* event) const { events.push_back(Format("%d %s", id_, event)); }

    int id_;
};

TEST(PopUpQueue, ShowsFourInTheirOrderAndAnswersOnlyALivingDelegator) {
    const Stage stage;
    PopUpManager& queue = PopUpManager::GetInstance();
    queue.setDelegator(&Push("screen"));
    // The priorities come out as 1, 2, 0, 1 and 2, yet the pop-ups appear in the order they were
    // added. The fifth is refused and released.
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(queue.addPopUp(MakeRef<Notice>(id), PopUpPriority{id % 3}), id < 5);
    queue.HandleTouchEndAt(0, 0);  // not loaded yet
    queue.update();
    queue.draw();
    EXPECT_THAT(TakeEvents(), ElementsAre("5 gone", "1 load", "1 update", "1 draw"));

    // Positions are halved on the way in: 500 becomes 250, right of the middle, and answers -1
    // with the pop-up left open. The 400 becomes 200 and closes it with 7.
    queue.HandleTouchEndAt(500, 0);
    queue.HandleTouchEndAt(400, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("screen answer 1 -1", "1 unload", "1 closed", "1 gone", "screen answer 1 7"));

    // The queue does not keep its delegator alive. With the screen gone, the touch end on the
    // third pop-up below is answered to nobody.
    TSYScreenManager::GetInstance().RemoveAllScreens();
    queue.removePopUp();
    queue.update();
    queue.HandleTouchEndAt(500, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("screen unload", "screen gone", "2 unload", "2 gone", "3 load", "3 update"));
}

}  // namespace
}  // namespace tessaly
