#pragma once

#include <functional>
#include <string>
#include <utility>

#include "TSYEngine/Screens/TSYScreenManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace tessaly {

class TSYBasicObject;
class TSYGameLayer;

// The process-wide record of the device's metrics, the camera and the launch function, and the home of the screen
// stack. The metrics are valid once the scene has started. Game thread only.
class EngineUtils {
public:
    static EngineUtils& GetInstance();

    void SetLaunchFunc(std::function<void()> launch) { launch_ = std::move(launch); }
    void Launch() const;

    // Scales the design to fit the window and centres it there.
    void FitDesignToWindow(engine::Size design, engine::Size window);
    // Texture pixels (and design units) to a layout unit.
    float GetContentScale() const { return isHDDisplay_ ? 2.0f : 1.0f; }
    // Whether art comes from the "-hd" files, which hold two pixels to a layout unit.
    bool UsesHDArt(bool skipNonRetina) const {
        return isHDDisplay_ || (autoNonRetinaTextureSupport_ && !skipNonRetina);
    }
    // Between window pixels and whole layout units, both with y upwards.
    std::pair<int, int> WindowToLayout(int x, int y) const;
    engine::Point LayoutToWindow(engine::Point point) const;

    static float FollowValue(float current, float goal, float divisor);
    void ResetScreenToOriginalSize();
    bool iPadMode() const;

    float getSoundVolume() const { return soundVolume_; }
    void setSoundVolume(float value) { soundVolume_ = value; }
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float value) { musicVolume_ = value; }
    int getTSYUIInterfaceOrientation() const { return interfaceOrientation_; }
    void setTSYUIInterfaceOrientation(int value) { interfaceOrientation_ = value; }
    int getCurrentPlatform() const { return currentPlatform_; }
    void setCurrentPlatform(int value) { currentPlatform_ = value; }
    float getCameraX() const { return cameraX_; }
    void setCameraX(float value) { cameraX_ = value; }
    float getCameraY() const { return cameraY_; }
    void setCameraY(float value) { cameraY_ = value; }
    bool getIsHDIpad() const { return isHDIpad_; }
    void setIsHDIpad(bool value) { isHDIpad_ = value; }
    bool getIsIPad() const { return isIPad_; }
    void setIsIPad(bool value) { isIPad_ = value; }
    bool getIsHDDisplay() const { return isHDDisplay_; }
    void setIsHDDisplay(bool value) { isHDDisplay_ = value; }
    float getWorldWidth() const { return worldWidth_; }
    void setWorldWidth(float value) { worldWidth_ = value; }
    float getWorldHeight() const { return worldHeight_; }
    void setWorldHeight(float value) { worldHeight_ = value; }
    float getMaxZoomFactor() const { return maxZoom_; }
    void setMaxZoomFactor(float value) { maxZoom_ = value; }
    float getMinZoomFactor() const { return minZoom_; }
    void setMinZoomFactor(float value) { minZoom_ = value; }
    float getScreenZoomFactor() const { return zoom_; }
    void setScreenZoomFactor(float value) { zoom_ = value; }
    float getPtmRatio() const { return ptmRatio_; }
    void setPtmRatio(float value) { ptmRatio_ = value; }
    const std::string& getVersionNumber() const { return versionNumber_; }
    void setVersionNumber(const std::string& value) { versionNumber_ = value; }
    float getResolutionHandler() const { return resolutionFactor_; }
    void setResolutionHandler(float value) { resolutionFactor_ = value; }
    int getscreenWidthOffset() const { return widthOffset_; }
    void setscreenWidthOffset(int value) { widthOffset_ = value; }
    int getscreenHeightOffset() const { return heightOffset_; }
    void setscreenHeightOffset(int value) { heightOffset_ = value; }
    bool getIsIPhone5() const { return isIPhone5_; }
    void setIsIPhone5(bool value) { isIPhone5_ = value; }
    bool getAutoNonRetinaTextureSupport() const { return autoNonRetinaTextureSupport_; }
    void setAutoNonRetinaTextureSupport(bool value) { autoNonRetinaTextureSupport_ = value; }

    TSYGameLayer* gameLayer = nullptr;
    TSYScreenManager screenManager;
    int screenWidth = 0;  // the window, in pixels
    int screenHeight = 0;
    int layoutWidth = 0;  // the space in which screens place things
    int layoutHeight = 0;
    // The object that is being dragged, and its centre when the drag began.
    engine::WeakRef<TSYBasicObject> draggedObject;
    engine::Point dragStart;

private:
    EngineUtils() = default;

    std::function<void()> launch_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
    int interfaceOrientation_ = 0;
    int currentPlatform_ = 0;
    float cameraX_ = 0;  // layout units; moves the objects of a parallax layer
    float cameraY_ = 0;
    bool isHDIpad_ = false;
    bool isIPad_ = false;
    bool isHDDisplay_ = false;
    float worldWidth_ = 0;
    float worldHeight_ = 0;
    float maxZoom_ = 2;
    float minZoom_ = 1;
    float zoom_ = 1;
    float ptmRatio_ = 32;  // points to a metre
    std::string versionNumber_;
    float resolutionFactor_ = 1;  // pixels to a design unit
    int widthOffset_ = 0;         // the letterbox margins, in pixels
    int heightOffset_ = 0;
    bool isIPhone5_ = false;
    bool autoNonRetinaTextureSupport_ = false;
};

}  // namespace tessaly
