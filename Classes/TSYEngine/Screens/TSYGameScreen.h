#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TSYEngine/Objects/DisplayContainer.h"
#include "TSYEngine/Textures/Leases.h"
#include "engine/audio/AudioEngine.h"

namespace tessaly {

// The middle of the 480 by 320 layout space.
inline constexpr engine::Point kLayoutCentre{240, 160};

// Base of every screen. A screen overrides what it needs; all points are layout units, y upwards.
//
//     void Shop::LoadContent() {
//         UseSheet("shop");
//         AddSprite("shop/background", kLayoutCentre);
//         RevealScreen();
//     }
class TSYGameScreen : public DisplayContainer {
public:
    TSYGameScreen();
    ~TSYGameScreen() override;

    // As the screen joins the stack, and as it leaves.
    virtual void LoadContent();
    virtual void UnloadContent() {}
    // The time of day in milliseconds.
    virtual void Update(std::int64_t /*time*/) {}
    virtual void Draw();

    virtual void HandleTouchAtX(int /*x*/, int /*y*/) {}
    virtual void HandleTouchMoveAtX(int x, int y);
    virtual void HandleTouchEndAtX(int x, int y);
    virtual void HandleObjectDrop(TSYBasicObject& /*object*/, int /*x*/, int /*y*/) {}
    virtual void HandlePinchZoom(float zoom, engine::Point centre, bool flag);
    virtual void HandleScreenScrolling(float x, float y);
    virtual void HandleBackButton() {}
    // Called on a Java thread.
    virtual void HandleHomeButton();
    virtual void HandleShaderReset() {}

    // The textures that the loading transition loads for this screen, one a frame, before it pushes it. The screen
    // keeps them until it is destroyed.
    virtual std::vector<std::string> GetTextureNames() { return {}; }
    // The texture of the name at this index; none before the transition has loaded it.
    TSYTexture2D* GetTexture(std::size_t slot) const;

    // The screen leaves the stack at the next update.
    void ExitScreen() { exiting_ = true; }
    bool IsExiting() const { return exiting_; }
    // True for the top screen.
    bool IsActive() const { return active_; }
    // A screen that arrives through the loading transition stays behind black until it calls this.
    void RevealScreen();
    bool IsRevealed() const { return revealed_; }

    void EnableZoom() { zoomEnabled_ = scrollEnabled_ = true; }
    void DisableZoom() { zoomEnabled_ = false; }
    void EnableScreenScroll() { scrollEnabled_ = true; }
    void DisableScreenScroll() { scrollEnabled_ = false; }
    static float ScreenToWorldX(float x);
    static float ScreenToWorldY(float y);
    static float WorldToScreenX(float x);
    static float WorldToScreenY(float y);
    // Unlike std::clamp, takes a high below the low.
    static float Clamp(float value, float low, float high);

    static void PlayBackgroundMusic(const std::string& file, bool loop);
    static engine::AudioEngine::EffectId PlaySoundEffectSimple(const std::string& file, bool loop);
    static void StopSoundEffectWithID(engine::AudioEngine::EffectId id);
    static void StopAllSoundEffects();
    static void StopBackgroundMusic();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static bool IsBackgroundMusicPlaying();
    static void PauseAllSoundEffects();
    static void ResumeAllSoundEffects();

    static void TranslateObjectForiPad(TSYBasicObject& object);
    static void ApplyObjectScaleFromCenter(TSYBasicObject& object, float scale);

    // For a host that reports single touches in the points of an upright view, y downwards.
    void TouchBegan(engine::Point viewPoint);
    void TouchMoved(engine::Point viewPoint);
    void TouchEnded(engine::Point viewPoint);
    virtual void DragOver() {}
    virtual void HandleAcceleroMeter(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void CallBack() {}

protected:
    // Loads a sheet's frames and texture, and keeps the texture until the screen is destroyed.
    void UseSheet(const std::string& name);
    // For GetTextureNames: loads the sheets' frames now, and returns the names for the transition to load their
    // textures.
    static std::vector<std::string> PrepareSheets(std::vector<std::string> names);

private:
    friend class TSYLoadingScreen;
    friend class TSYScreenManager;

    std::vector<TextureLease> textureSlots_;
    std::vector<SheetLease> sheets_;
    engine::Point lastDragPoint_;
    int dragMoves_ = 0;
    bool exiting_ = false;
    bool active_ = false;
    bool revealed_ = false;
    bool zoomEnabled_ = false;
    bool scrollEnabled_ = false;
};

}  // namespace tessaly
