// How a machine icon gets its archives, and shows how far that has come.

#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "popups/prompts/MachineDownloadingPopup.h"
#include "screens/widgets/Bars.h"
#include "screens/worlds/MachineIcon.h"

namespace vodezeri {

using namespace tessaly;
using quorvel::AssetStatus;
using quorvel::SlotEngineAssetManager;

namespace {

// A full bar is 93 units long, and 50 percent gives 46.5.
constexpr float kBarUnitsPerPercent = 0.93f;

// A completed or failed download still counts as open until it is closed.
bool IsAnyDownloadOpen() {
    return SlotEngineAssetManager::getCurrentStatus() != AssetStatus::Idle;
}

}  // namespace

void MachineIcon::ResumeDownloadOrUnpack() {
    // DownloadAndExtract starts a download when the manager is idle. Asking first means that
    // merely showing an icon fetches nothing.
    if (IsAnyDownloadOpen()) {
        const AssetStatus status = archives_.DownloadAndExtract();
        if (status == AssetStatus::Downloading || status == AssetStatus::Completed) StartDownload();
        if (status == AssetStatus::Failed) ReportFailedDownload();
    }
    MiscAdapter& device = MiscAdapter::GetInstance();
    const std::string unpackedKey = "zipFilesCopiedToDocuments" + name_;
    // Asked again, because the failed case above has closed its download in the meantime. The key
    // holds the machine's name, so each machine is unpacked once.
    if (!IsAnyDownloadOpen() && !device.GetBoolean(unpackedKey, false)) {
        // Noted only once unpacked, so that a start cut short in between unpacks them again.
        ExtractDefaultAssets();
        device.SaveBoolean(unpackedKey, true);
    }
}

void MachineIcon::FollowOpenDownload() {
    const AssetStatus status = IsAnyDownloadOpen() ? archives_.DownloadAndExtract() : AssetStatus::Idle;
    // Sets the flag without StartDownload, so no popup is queued for an icon that is not on show.
    // Completed counts too, because UpdateDownload is what closes it.
    downloading_ = status == AssetStatus::Downloading || status == AssetStatus::Completed;
    if (status == AssetStatus::Failed) SlotEngineAssetManager::CloseFailedDownloadAndExtract();
}

void MachineIcon::InitiateDownload() {
    // Called without asking whether a download is open, so this is the call that can start one.
    const AssetStatus status = archives_.DownloadAndExtract();
    if (status == AssetStatus::UpToDate) {
        TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kMachineReady,
                                                                           engine::MakeRef<engine::String>(name_));
    } else if (status == AssetStatus::Downloading) {
        StartDownload();
    } else if (status == AssetStatus::Failed) {
        ReportFailedDownload();
    }
}

void MachineIcon::StartDownload() {
    // A repeated call during a download keeps the progress reached and queues no second popup.
    if (!downloading_) {
        SetDownloadLevel(0);
        if (MiscAdapter::GetInstance().IsConnectedToNetwork()) QueuePopUp<MachineDownloadingPopup>(name_);
    }
    downloading_ = true;
    ready_ = failed_ = false;
}

void MachineIcon::StopDownload(bool success) {
    // The bar stays on show after this, full or empty, because Draw also goes by ready_ and
    // failed_.
    downloading_ = false;
    (success ? ready_ : failed_) = true;
    SetDownloadLevel(success ? 100 : 0);
}

void MachineIcon::UpdateDownload() {
    SetDownloadLevel(SlotEngineAssetManager::getCurrentProgress());
    const AssetStatus status = SlotEngineAssetManager::getCurrentStatus();
    if (status == AssetStatus::Completed) {
        // Switches downloading_ off, so Update stops asking the manager about a download that is
        // closed on the next line.
        StopDownload(true);
        SlotEngineAssetManager::CloseCurrentDownloadAndExtract();
        MiscAdapter::GetInstance().SaveBoolean(name_ + "Downloaded", true);
    } else if (status == AssetStatus::Failed) {
        StopDownload(false);
        ReportFailedDownload();
    }
}

// Closed on every road that finds it failed: left open, it could never be tried again.
void MachineIcon::ReportFailedDownload() {
    SlotEngineAssetManager::CloseFailedDownloadAndExtract();
    TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kMachineDownloadInterrupted);
    QueuePopUp<ConnectionLostPopUp>();
}

void MachineIcon::SetDownloadLevel(float percent) {
    progressPercent_ = percent;
    // Placed anew from its background before it is stretched, so the bar follows wherever the
    // background has been put.
    bar_.SetPosition(barBackground_.GetX(), barBackground_.GetY());
    ShowBarStretch(bar_, 0, percent * kBarUnitsPerPercent);
}

void MachineIcon::DrawDownloadBar() {
    barBackground_.Draw();
    bar_.Draw();
    // A running download wins over an earlier outcome. Draw comes here only with one of the three
    // flags set, so what remains is a failure.
    const char* state = downloading_ ? "downloading" : ready_ ? "ready" : "failed";
    // Text does not follow the camera by itself.
    font_.DrawString(TSYGameScreen::WorldToScreenX(barBackground_.GetCenterX()), barBackground_.GetY() - 10, state);
}

}  // namespace vodezeri
