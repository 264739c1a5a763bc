/*
 * Shows a download's progress and then a play button, with DrawStatus moving from one to the other
 * as it draws. The popup closes by its close button, by play, or by the notification that the
 * download was interrupted. The touch methods handle both buttons directly, and HandleEndAt turns
 * the result into an answer.
 */
#include "popups/prompts/MachineDownloadingPopup.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "platform/downloads/SlotEngineAssetManager.h"

namespace vodezeri {

using quorvel::SlotEngineAssetManager;
using tessaly::TSYNotificationCenter;

MachineDownloadingPopup::MachineDownloadingPopup(std::string machineName)
    : PopUp(PopUpId::MachineDownloading, Backdrop::Dimmed), machineName_(std::move(machineName)) {}

void MachineDownloadingPopup::LoadContent() {
    UseSheet("MachineDownloadingPopup");
    UseSheet("world");
    LoadControls();
    AddSprite("MachineDownloadingPopup/PopUp_BG", kScreenCentre);
    AddSprite("MachineDownloadingPopup/RainBow", kScreenCentre);
    // The status drawing keeps a reference to this sprite and later changes its frame, so the
    // reference must stay valid while more sprites are added.
    Sprite& title = AddSprite("MachineDownloadingPopup/JustAMoment", kScreenCentre);
    AddDrawing([this] { close_.Draw(); });
    // The machine's name must match a frame in this folder of the world sheet.
    const std::string picture = "world/worldIcons/" + machineName_;
    engine::Log("machine name  :  %s", picture.c_str());
    AddSprite(picture, kScreenCentre);
    AddDrawing([this, &font = UseFont({"geometric_18", 1}), &title] { DrawStatus(font, title); });

    // Paired with removeObserver in UnloadContent; without that, the centre could still call a
    // popup that is gone.
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &MachineDownloadingPopup::QuitPopUp,
                                                                  notification::kMachineDownloadInterrupted);
}

void MachineDownloadingPopup::LoadControls() {
    bar_ = Sprite("MachineDownloadingPopup/LoadingBG");
    fill_ = Sprite("MachineDownloadingPopup/Loading_Fill");
    // The fill and the play button are placed from the bar's position before the bar is centred
    // below. Centring it first would shift them both.
    fill_.SetPosition(bar_.GetX() + 38, bar_.GetY() - 74);
    // The rectangle at 100 percent, from which each draw works out the fill's width.
    fullFill_ = fill_.GetDrawRect();
    play_ = PushButton(ButtonLook{"MachineDownloadingPopup/Play", "MachineDownloadingPopup/PlayTouch"}.Silent());
    play_.Sprite().SetPosition(bar_.GetX() + 38, bar_.GetY() + 20);
    bar_.SetCenter(kScreenCentre);
    close_ = PushButton({"MachineDownloadingPopup/CloseBtn"}, kScreenCentre);
}

void MachineDownloadingPopup::UnloadContent() {
    PopUp::UnloadContent();
    bar_ = fill_ = {};
    close_ = play_ = {};
    TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification::kMachineDownloadInterrupted);
}

void MachineDownloadingPopup::QuitPopUp() {
    Close();
}

void MachineDownloadingPopup::DrawStatus(tessaly::TSYFontManager& font, Sprite& title) {
    if (ready_) {
        play_.Draw();
    } else if (SlotEngineAssetManager::getCurrentStatus() == quorvel::AssetStatus::Downloading) {
        DrawProgress(font);
    } else {
        // This draw shows neither the bar nor the play button; play appears from the next one.
        // ready_ is not cleared again, so the title is changed once.
        title.LoadFrameWithName("MachineDownloadingPopup/Ready");
        ready_ = true;
    }
}

void MachineDownloadingPopup::DrawProgress(tessaly::TSYFontManager& font) {
    const float percent = std::clamp(SlotEngineAssetManager::getCurrentProgress(), 0.0f, 100.0f);
    bar_.Draw();
    // Scaled from the full rectangle, not the current one, or the fill would shrink with each
    // draw. 50 percent gives half of fullFill_.width.
    fill_.SetRect(fullFill_.x, fullFill_.y, fullFill_.width * percent / 100, fullFill_.height);
    fill_.Draw();
    // The clamp keeps the longest text at "100%", which takes 5 characters with its terminator.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%.0f%%", percent);
    font.DrawString(bar_.GetCenterX(), bar_.GetCenterY() - 103, text.data());
}

void MachineDownloadingPopup::HandleTouchAt(int x, int y) {
    // Close is tried first, and play can be pressed only once the download is over.
    if (!close_.Press(x, y) && ready_) play_.Press(x, y);
    TintClose();
}

void MachineDownloadingPopup::HandleMoveAt(int x, int y) {
    close_.Move(x, y);
    // Play stays pressed when the finger leaves it, so that it still acts wherever the touch ends.
    if (play_.IsPressed() && !play_.Contains(x, y)) play_.ShowNormalFrame();
    TintClose();
}

int MachineDownloadingPopup::HandleEndAt(int x, int y) {
    const bool closed = close_.Release(x, y);
    TintClose();
    // Unlike other buttons, a pressed play button acts wherever the touch ends.
    if (!closed && !play_.IsPressed()) return kNoButton;
    // Closing wins over a pressed play button, and then the machine is not announced as ready.
    if (!closed) {
        TSYNotificationCenter::sharedNotificationCenter().postNotification(
            notification::kMachineReady, engine::MakeRef<engine::String>(machineName_));
    }
    Close();
    return static_cast<int>(closed ? Answer::CloseDownload : Answer::PlayMachine);
}

// Called after each touch step so that the tint follows the pressed state; a press halves the
// colour and the alpha.
void MachineDownloadingPopup::TintClose() {
    const float level = close_.IsPressed() ? 0.5f : 1.0f;
    close_.Sprite().SetColor(level, level, level, level);
}

}  // namespace vodezeri
