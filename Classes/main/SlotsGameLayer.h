#pragma once

#include "TSYEngine/Application/TSYGameLayer.h"

// The game's loop. To the framework's it adds the popups, which are drawn last and touched first, and the pictures
// that arrive from the web.
class SlotsGameLayer : public tessaly::TSYGameLayer {
public:
    SlotsGameLayer();

    void OnSceneStart() override;
    void RunFrame() override;
    void OnTouchesBegan(const engine::TouchSet& touches) override;
    void OnTouchesMoved(const engine::TouchSet& touches) override;
    // Also hears of cancelled touches.
    void OnTouchesEnded(const engine::TouchSet& touches) override;

private:
    void RebuildShadersIfAsked();
    // At most one of each kind a frame, to keep the frames even.
    void LoadImagesFromWeb();
    bool IsTouchForPopUp() const;

    int friendImagesLoaded_ = 0;
    int adImagesLoaded_ = 0;
    int iconsLoaded_ = 0;
    bool touchBeganOnPopUp_ = false;
};
