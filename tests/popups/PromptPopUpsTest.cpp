/*
 * Checks how prompts treat a finger that leaves a button, and how the download popup follows a
 * download from a test network. The fixture serves two archives and holds back the second, so the
 * download stays unfinished until FinishDownload lets it through, which a test may do before or
 * after it touches the popup. The stage collects the answers, while the machine to open arrives by
 * notification.
 */
#include <gmock/gmock.h>

#include <string>

#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/String.h"
#include "platform/downloads/MD5.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "popups/prompts/FBLoginPopUp.h"
#include "popups/prompts/MachineDownloadingPopup.h"
#include "popups/prompts/OutOfCoinsPopUp.h"
#include "tests/player/PopUpStage.h"
#include "tests/support/Wait.h"
#include "tests/support/Zip.h"

namespace vodezeri {
namespace {

using engine::MakeRef;
using quorvel::SlotEngineAssetManager;
using testing::ElementsAre;
using testing::Pair;

TEST(Prompts, OnlyOutOfCoinsClosesOnATouchThatBeganElsewhere) {
    support::PopUpStage stage;
    // The finger goes down on the close button, wanders off and is back before it lifts. Both
    // popups get the same touch and differ only in the answer: 0 from the first, as for a plain
    // tap, and -1 from the second.
    const auto slideOntoClose = [&stage](engine::Ref<tessaly::IPopUp> popUp) {
        stage.Show(std::move(popUp));
        stage.Press({420, 285});
        stage.Move({100, 100});
        stage.Move({420, 285});
        stage.Release({420, 285});
    };
    slideOntoClose(MakeRef<OutOfCoinsPopUp>());
    slideOntoClose(MakeRef<FBLoginPopUp>());
    EXPECT_THAT(stage.TakeAnswers(), ElementsAre(Pair(3, 0), Pair(11, -1)));
}

class DownloadPopUp : public testing::Test {
protected:
    static constexpr engine::Point kPlay{240, 66};

    // The machine has two archives, and the second is held up by the network.
    DownloadPopUp() {
        using Network = support::TestNetwork;
        // Has to be set before the download starts, or the second archive could slip through.
        stage_.Network().FailNext(Network::Fault::Hold, "second.zip");
        engine::Array archives;
        for (const std::string name : {"first.zip", "second.zip"}) archives.Add(Serve(name).ToDictionary());
        SlotEngineAssetManager::DownloadAndExtractToFolder("zel_slots_2", archives, true);
        stage_.Show(MakeRef<MachineDownloadingPopup>("zel_slots_2"));
        // Once a request is held, the download cannot finish by itself, so the tests start from a
        // known point in the middle of it.
        StepUntil([this] { return stage_.Network().HeldCount() == 1; });
        notifications_.addObserver(
            &observer_, [this](engine::Object* name) { opened_ = engine::TextOf(name); }, notification::kMachineReady);
    }
    // Keeps a download from outliving the stage and its network. After a test that has finished it
    // already, the wait ends at its first check.
    ~DownloadPopUp() override { FinishDownload(); }

    quorvel::AssetRecord Serve(const std::string& name) {
        const std::string path =
            support::WriteZip(stage_.Content().ServedFolder() / "assets" / name, {{"reels.json", "{}"}});
        // The digest is taken from the archive as written, so the record agrees with what the
        // server hands out.
        return {name, stage_.Network().Url() + "/assets/" + name, MD5().digestFile(path), "1"};
    }
    void FinishDownload() {
        stage_.Network().Release();
        StepUntil([] { return SlotEngineAssetManager::getCurrentStatus() != quorvel::AssetStatus::Downloading; });
    }
    template <typename Condition>
    void StepUntil(Condition condition) {
        // A frame runs before each check, so the condition sees its effects. A wait that gives up
        // marks the test as failed but does not stop it.
        EXPECT_TRUE(support::WaitUntil([&] {
            stage_.Step();
            return condition();
        }));
    }

    support::PopUpStage stage_;
    tessaly::TSYNotificationCenter& notifications_ = tessaly::TSYNotificationCenter::sharedNotificationCenter();
    engine::Object observer_;
    std::string opened_;  // the machine that the world selection is told to open
};

TEST_F(DownloadPopUp, OffersToPlayOnceTheDownloadIsOver) {
    stage_.Screenshot("popup-Downloading");
    stage_.Tap(kPlay);
    FinishDownload();
    // The tap during the download was answered with -1. This press comes after it, and still
    // counts as play, 2, although the finger lifts elsewhere.
    stage_.Press(kPlay);
    stage_.Release({5, 5});
    stage_.Step();

    EXPECT_THAT(stage_.TakeAnswers(), ElementsAre(Pair(24, -1), Pair(24, 2)));
    EXPECT_EQ(opened_, "zel_slots_2");
    EXPECT_EQ(stage_.Queued(), 0);
}

// A finger that slides off play takes its pressed look away, but not the press.
TEST_F(DownloadPopUp, PlayOpensTheMachineEvenAfterTheFingerSlidOff) {
    FinishDownload();
    stage_.Step();
    // Taken when the download is over, so that later differences come from the press and not from
    // progress.
    const support::Picture unpressed = stage_.Look();
    stage_.Press(kPlay);
    ASSERT_GT(stage_.Look().CountDifferences(unpressed), 0) << "play shows that it is pressed";
    stage_.Move({5, 5});
    EXPECT_EQ(stage_.Look().CountDifferences(unpressed), 0) << "leaving play restores its frame";
    stage_.Release({5, 5});
    stage_.Step();

    EXPECT_THAT(stage_.TakeAnswers(), ElementsAre(Pair(24, 2)));
    EXPECT_EQ(opened_, "zel_slots_2");
    EXPECT_EQ(stage_.Queued(), 0);
}

TEST_F(DownloadPopUp, AnInterruptionRemovesItAndNoOther) {
    // Keeps the removed popup alive, so that it could still hear the second notification, which
    // must not take the sign-in prompt off the queue in its place.
    const engine::Ref<tessaly::IPopUp> stillReferenced = tessaly::PopUpManager::GetInstance().GetFrontPopUp();
    QueuePopUp<FBLoginPopUp>();
    notifications_.postNotification(notification::kMachineDownloadInterrupted);
    notifications_.postNotification(notification::kMachineDownloadInterrupted);
    stage_.Step();
    EXPECT_EQ(FrontPopUpId(), PopUpId::FBLogin);
}

}  // namespace
}  // namespace vodezeri
