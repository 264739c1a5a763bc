/*
 * Runs popups without the game's screens. The constructor joins the content, the server and the
 * network, ties the director to an off-screen window and registers the stage as the popup
 * manager's delegator. After that Step is the whole frame loop, and Show, Look and Screenshot go
 * through it. Touches go straight to the manager's handlers and run no frame, so a caller steps
 * when it wants one. The manager and the game data are process-wide singletons, which is why the
 * queue is emptied again at the end.
 */
#include "tests/player/PopUpStage.h"

#include <gtest/gtest.h>

#include <set>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Tweens/Tweener.h"
#include "engine/io/FileUtils.h"
#include "platform/net/DataConnection.h"
#include "tests/support/Wait.h"

namespace support {
namespace {

using tessaly::EngineUtils;
using tessaly::PopUpManager;

void DeliverNotifications() {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().ProcessFiredNotifications();
}

// The handlers take whole window pixels, so the layout point is converted and its fraction cut
// off. The handler is passed as a member pointer so that press, move and release share this
// conversion.
void Touch(void (PopUpManager::*handler)(int, int), engine::Point point) {
    const engine::Point pixel = EngineUtils::GetInstance().LayoutToWindow(point);
    (PopUpManager::GetInstance().*handler)(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void EmptyQueue() {
    while (PopUpManager::GetInstance().removePopUp()) {
    }
}

}  // namespace

// Members are built in the order in which the class declares them, so content_, java_ and network_
// exist before server_ reads the data path and the URL from them. The port can be asked for only
// once server_ stands, hence LeadTo in the body.
PopUpStage::PopUpStage() : java_(content_.Package()), server_(content_, java_.DataPath() / "server", network_.Url()) {
    network_.LeadTo(server_.Port());
    java_.Activity().SetSetting("serverUrl", network_.Url());
    EXPECT_TRUE(engine::files::SetPackagePath(content_.Package()));

    window_.AttachToDirector();
    // Frames are stepped without pixels by default; Look turns them on for the one frame that it
    // captures.
    window_.SetRasterising(false);
    EngineUtils::GetInstance().setIsHDDisplay(true);
    EngineUtils::GetInstance().FitDesignToWindow(
        {960, 640}, {static_cast<float>(window_.Width()), static_cast<float>(window_.Height())});
    // The sheet is leased before the sprite that names one of its frames, and the lease is a
    // member so that it lasts as long as the backdrop.
    backdropSheet_ = tessaly::SheetLease("lobby");
    backdrop_ = tessaly::TSYBasicObject("lobby/bg", {240, 160});

    vodezeri::GameUtil::GetInstance().SetPetID(vodezeri::kZel);
    vodezeri::GameUtil::GetInstance().SetMachineID("zel_slots_1");
    LoadContentTables();
    PopUpManager::GetInstance().setDelegator(this);
}

PopUpStage::~PopUpStage() {
    EmptyQueue();
    // The members are destroyed after this body, so waiting here lets running requests end while
    // the server and the network still exist.
    EXPECT_TRUE(WaitUntil([] { return !vodezeri::DataConnection::IsAnyRequestRunning(); }));
    const std::vector<std::string> missing = wholeLog_.MissingAssets();
    // The set folds repeats: an asset that is missed in sixty frames with the same log line gives
    // one failure, not sixty.
    for (const std::string& line : std::set(missing.begin(), missing.end())) ADD_FAILURE() << line;
}

void PopUpStage::LoadContentTables() {
    auto& data = vodezeri::GameData::GetInstance();
    data.GetGameData();
    // No frame runs during this wait, so it delivers the notifications itself. Level 1 ceasing to
    // be the highest level is taken as the sign that the tables are in.
    EXPECT_TRUE(WaitUntil([&data] {
        DeliverNotifications();
        return !data.IsLevelMax(1);
    }));
}

void PopUpStage::Show(engine::Ref<tessaly::IPopUp> popUp) {
    EmptyQueue();
    PopUpManager::GetInstance().addPopUp(std::move(popUp));
    Step();
}

void PopUpStage::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        DeliverNotifications();
        tessaly::Tweener::UpdateTweens();
        backdrop_.Draw();
        PopUpManager::GetInstance().update();
        PopUpManager::GetInstance().draw();
    }
}

Picture PopUpStage::Look() {
    window_.SetRasterising(true);
    Step();
    Picture picture = window_.Capture();
    window_.SetRasterising(false);
    return picture;
}

Picture PopUpStage::Screenshot(const std::string& name) {
    Picture picture = Look();
    SaveScreenshot(picture, name);
    return picture;
}

void PopUpStage::Press(engine::Point point) {
    Touch(&PopUpManager::HandleTouchAt, point);
}

void PopUpStage::Move(engine::Point point) {
    Touch(&PopUpManager::HandleTouchMoveAt, point);
}

void PopUpStage::Release(engine::Point point) {
    Touch(&PopUpManager::HandleTouchEndAt, point);
}

void PopUpStage::Tap(engine::Point point) {
    Press(point);
    Release(point);
}

}  // namespace support
