#pragma once

#include <string>

#include "DataManagers/Coins.h"
#include "TSYEngine/Fonts/TSYFontManager.h"
#include "screens/worlds/MachineArchives.h"

namespace vodezeri {

// One machine of the catalogue as world selection shows it: its picture, its lock, and the download of its archives.
// The game data owns the icons for the whole run; an icon holds art only between SetDisplayImages and UnloadContent.
class MachineIcon : public tessaly::TSYBasicObject {
public:
    enum class LockState { Open, LockedByLevel, Unlocking, NeedsNewerApp };

    explicit MachineIcon(const engine::Dictionary& machine);

    const std::string& GetName() const { return name_; }
    const std::string& GetWorld() const { return world_; }
    const std::string& GetPetType() const { return petType_; }
    int UnlockLevel() const { return unlockLevel_; }
    // The picture's file name, without folder and extension.
    std::string GetIconName() const;
    bool IsMachineAvailableForCurrentVersion() const { return lockState_ != LockState::NeedsNewerApp; }
    bool IsMachineLocked() const { return lockState_ == LockState::LockedByLevel; }
    bool HasPicture() const { return hasPicture_; }
    bool IsIconScaleNormal() const { return !hasPicture_ || picture_.GetScale() <= 1; }

    // Shows the icon around a point of the scrolling layer, and loads its content. The sheet "world" must be loaded.
    void SetDisplayImages(float x, float y);
    // Settles the lock, and brings the packaged archives or an open download up to date.
    void LoadContent();
    void UnloadContent();
    // The downloaded picture; none, or an empty texture, leaves the placeholder.
    void SetImage(const engine::Ref<engine::Texture>& texture, const std::string& name);
    // Plays the lock's opening, if this is the world that was unlocked last.
    void Unlock();
    void ResetLock();

    void Update();
    void Draw() override;

    // In world coordinates. The first tells whether the icon is touched, the last whether to open the machine.
    bool HandleTouchAtX(float x, float y);
    void HandleTouchMoveAtX(float x, float y);
    bool HandleTouchEndAtX(float x, float y);
    void SetTouched(bool touched);
    void resetTouched() { SetTouched(false); }

    // Downloads (MachineIconDownload.cpp). The first posts notification::kMachineReady if nothing needs to be fetched.
    void InitiateDownload();
    // For an icon that is not on show: takes up its open download, which holds up all others until Update closes it.
    void FollowOpenDownload();
    void StartDownload();
    void StopDownload(bool success);
    void SetDownloadLevel(float percent);
    void ExtractDefaultAssets() const { archives_.ExtractPackaged(); }
    float getProgressPercent() const { return progressPercent_; }
    void setProgressPercent(float percent) { progressPercent_ = percent; }
    bool getDownloading() const { return downloading_; }
    void setDownloading(bool downloading) { downloading_ = downloading; }
    bool getFailed() const { return failed_; }
    void setFailed(bool failed) { failed_ = failed; }
    bool getReady() const { return ready_; }
    void setReady(bool ready) { ready_ = ready; }

    // What no flow of the game asks for (unused/MachineIconExtras.cpp).
    void DrawIconOnlyAt(float x, float y) const;
    static bool SaveImageFromTexture(engine::Texture& texture, const std::string& name);
    static void shouldResetTextureCache();

private:
    using Sprite = tessaly::TSYBasicObject;

    LockState FindLockState() const;
    void UpdateScale();
    void ShakeLock();
    bool IsOnIcon(float x, float y) const;
    void DrawDownloadBar();
    void ResumeDownloadOrUnpack();
    void UpdateDownload();
    static void ReportFailedDownload();

    std::string name_;
    std::string world_;
    std::string petType_;
    std::string iconName_;
    std::string iconURL_;
    int requiredAppVersion_;
    int unlockLevel_;
    Coins coinsRequired_;
    MachineArchives archives_;

    Sprite picture_;
    Sprite placeholder_;
    Sprite lock_;
    Sprite loader_;
    Sprite barBackground_;
    Sprite bar_;
    Sprite banner_;
    tessaly::TSYFontManager font_;

    LockState lockState_ = LockState::Open;
    float progressPercent_ = 0;
    int framesTouched_ = 0;
    bool hasPicture_ = false;
    bool touched_ = false;
    bool shakingLeft_ = false;
    bool downloading_ = false;
    bool ready_ = false;
    bool failed_ = false;
};

}  // namespace vodezeri
