/*
 * Shows one machine as an icon and decides from its lock state what a touch does. SetDisplayImages
 * builds and places the sprites, then LoadContent settles the lock and looks after the archives. A
 * touch sets touched_, a move off the icon clears it, and a release on the icon opens the machine
 * or offers to unlock it. Update turns touched_ into growth or a shaking lock, and follows a
 * running download.
 */
#include "screens/worlds/MachineIcon.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/net/DataConnection.h"
#include "popups/prompts/WorldUnlockPopUp.h"
#include "screens/ScreenActions.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr float kScrollingLayer = 1;
constexpr int kLongestTouch = 60;  // frames
constexpr int kLastClosedLockFrame = 8;
constexpr float kScaleStep = 0.02f;
constexpr float kTouchedScale = 1.1f;

// Clamped while still a double, because casting a double beyond the range of int is undefined. An
// entry of 3000000000 becomes 2147483647.
int WholeNumber(const engine::Dictionary& machine, const char* key) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<double>(engine_extensions::Unbox<double>(machine.Find(key)), Limits::min(), Limits::max()));
}

}  // namespace

MachineIcon::MachineIcon(const engine::Dictionary& machine)
    : name_(machine.ValueFor("machineName").Text()),
      world_(machine.ValueFor("world").Text()),
      petType_(machine.ValueFor("petType").Text()),
      iconName_(machine.ValueFor("iconName").Text()),
      iconURL_(DataConnection::GetServerURL() + "/assets/" + machine.ValueFor("iconURL").Text()),
      requiredAppVersion_(WholeNumber(machine, "version")),
      unlockLevel_(WholeNumber(machine, "levelRequired")),
      coinsRequired_(WholeNumber(machine, "amountRequired")),
      archives_(machine) {}

std::string MachineIcon::GetIconName() const {
    return std::filesystem::path(iconURL_).stem().string();
}

void MachineIcon::SetDisplayImages(float x, float y) {
    placeholder_ = Sprite("world/placeholder");
    lock_ = Sprite("world/lock/lock_iphone0001");
    loader_.PlayAnimationWithName("world/loader", 0.1f);
    barBackground_ = Sprite("world/loadingbar_bg");
    bar_ = Sprite("world/loadingbar");
    banner_ = Sprite("world/banner");
    font_ = TSYFontManager("toonish_12", 1);
    // UnloadContent keeps picture_, so the scale left by an earlier touch has to be reset by hand.
    picture_.SetScalingFactor(1);
    for (Sprite* sprite : {&picture_, &placeholder_, &lock_, &loader_, &barBackground_, &bar_, &banner_}) {
        sprite->SetObjectLayer(kScrollingLayer);
        sprite->SetCenter(x, y);
    }
    resetTouched();
    // Cleared before LoadContent, so that a download it takes up goes through StartDownload as a
    // new one and resets the bar.
    downloading_ = false;
    LoadContent();
}

void MachineIcon::LoadContent() {
    lockState_ = FindLockState();
    ResumeDownloadOrUnpack();
    if (IsMachineLocked()) Unlock();
}

MachineIcon::LockState MachineIcon::FindLockState() const {
    // Tested first, so even an unlocked world keeps its banner while the application is too old.
    if (requiredAppVersion_ > engine::String(MiscAdapter::GetInstance().GetGameVersion()).IntValue()) {
        return LockState::NeedsNewerApp;
    }
    UserData& user = UserData::GetInstance();
    if (GameData::GetInstance().GetLimitedTimeWorldUnlockStatus(world_) != 0 || user.IsWorldUnlocked(world_)) {
        return LockState::Open;
    }
    // Reaching the level is enough: with 12 required, 11 stays locked and 12 opens. Although
    // const, this method then records the unlock in the user data.
    if (user.GetLevel() < unlockLevel_) return LockState::LockedByLevel;
    user.UnlockWorldState(world_);
    return LockState::Open;
}

void MachineIcon::UnloadContent() {
    placeholder_ = lock_ = loader_ = barBackground_ = bar_ = banner_ = Sprite();
    font_ = TSYFontManager();
}

void MachineIcon::SetImage(const engine::Ref<engine::Texture>& texture, const std::string& /*name*/) {
    // An empty texture only clears the flag; the old picture_ remains but is no longer drawn.
    hasPicture_ = texture && !texture->IsEmpty();
    if (!hasPicture_) return;
    picture_ = Sprite();
    // Half the pixel size: a texture 200 pixels wide gets a width of 100.
    picture_.InitializeSimple(0, 0, static_cast<float>(texture->PixelWidth()) / 2,
                              static_cast<float>(texture->PixelHeight()) / 2, engine::MakeRef<TSYTexture2D>(texture));
    picture_.SetObjectLayer(kScrollingLayer);
    picture_.SetCenter(placeholder_.GetCenter());
}

void MachineIcon::Unlock() {
    if (GameUtil::GetInstance().GetLastUnlockedWorld() != world_) return;
    picture_.SetColor(1, 1, 1, 1);
    lock_.PlayAnimationWithName("world/lock", 0.1f, 0);
    lockState_ = LockState::Unlocking;
}

void MachineIcon::ResetLock() {
    lock_.SetRotation(0);
    shakingLeft_ = false;
}

void MachineIcon::Update() {
    // A touch held for more than 60 frames is dropped, so its release does nothing.
    if (touched_ && ++framesTouched_ > kLongestTouch) resetTouched();
    // While Unlocking, the lock is still drawn, but IsMachineLocked is already false, so a touch
    // can open the machine.
    if (lockState_ == LockState::Unlocking && lock_.GetFrame() > kLastClosedLockFrame) lockState_ = LockState::Open;
    UpdateScale();
    if (downloading_) UpdateDownload();
}

void MachineIcon::UpdateScale() {
    const float scale = picture_.GetScale();
    if (!touched_) {
        // Stops at exactly 1, which IsIconScaleNormal waits for. From 1.1 this takes about five
        // frames.
        if (scale > 1) picture_.SetScaleFromCenter(std::max(scale - kScaleStep, 1.0f));
    } else if (IsMachineLocked()) {
        ShakeLock();
    } else {
        picture_.SetScaleFromCenter(std::min(scale + kScaleStep, kTouchedScale));
    }
}

// Swings between -30 and 30 degrees.
void MachineIcon::ShakeLock() {
    // From 0 the lock goes to -10, -20 and -30, rests there one frame while the direction flips,
    // then climbs to 30 and turns back without a rest.
    const float rotation = lock_.GetRotation();
    if (shakingLeft_ && rotation <= 20) {
        lock_.SetRotation(rotation + 10);
    } else if (rotation >= -20) {
        shakingLeft_ = false;
        lock_.SetRotation(rotation - 10);
    } else {
        shakingLeft_ = true;
    }
}

void MachineIcon::Draw() {
    if (hasPicture_) {
        picture_.Draw();
        if (IsMachineLocked() || lockState_ == LockState::Unlocking) lock_.Draw();
    } else {
        placeholder_.Draw();
        loader_.Draw();
    }
    if (downloading_ || ready_ || failed_) DrawDownloadBar();
    if (lockState_ == LockState::NeedsNewerApp) banner_.Draw();
}

void MachineIcon::SetTouched(bool touched) {
    touched_ = touched;
    framesTouched_ = 0;
    if (!touched) ResetLock();
}

bool MachineIcon::IsOnIcon(float x, float y) const {
    // Wider than the test that starts a touch, which takes only the image on show: here either the
    // picture or the placeholder will do.
    return (hasPicture_ && picture_.ContainsPoint(x, y)) || placeholder_.ContainsPoint(x, y);
}

bool MachineIcon::HandleTouchAtX(float x, float y) {
    if (lockState_ == LockState::NeedsNewerApp) return false;
    SetTouched((hasPicture_ ? picture_ : placeholder_).ContainsPoint(x, y));
    if (touched_) PlayClick();
    return touched_;
}

void MachineIcon::HandleTouchMoveAtX(float x, float y) {
    if (touched_ && !IsOnIcon(x, y)) resetTouched();
}

bool MachineIcon::HandleTouchEndAtX(float x, float y) {
    if (!touched_ || !IsOnIcon(x, y)) return false;
    resetTouched();
    if (IsMachineLocked()) {
        const TSYTexture2D* texture = (hasPicture_ ? picture_ : placeholder_).GetTexture();
        QueuePopUp<WorldUnlockPopUp>(world_, unlockLevel_, *this, texture ? texture->GetEngineTexture() : nullptr,
                                     hasPicture_ ? iconName_ : "default", hasPicture_, coinsRequired_);
        // False keeps the caller from opening the machine; the popup takes over from here.
        return false;
    }
    // Forgets how the last download ended, which also hides its bar unless another is running.
    ready_ = failed_ = false;
    return true;
}

}  // namespace vodezeri
