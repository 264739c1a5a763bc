/*
 * Runs the frame and decides who gets each touch. A frame first resets the shaders if asked, then
 * runs the screens, then updates and draws the popups, and last loads pictures, by index, from
 * lists held elsewhere. A touch that begins while a popup is up goes to the popup manager, and
 * touchBeganOnPopUp_ carries that choice on to the moves and the end. Other touches go to the base
 * layer.
 */
#include "main/SlotsGameLayer.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/bridges/QVFacebookAdapter.h"

using namespace tessaly;
using namespace vodezeri;

SlotsGameLayer::SlotsGameLayer() = default;

void SlotsGameLayer::OnSceneStart() {
    TSYGameLayer::OnSceneStart();
    const EngineUtils& utils = EngineUtils::GetInstance();
    GameUtil& run = GameUtil::GetInstance();
    run.SetDeviceResolution(engine::Format("%dx%d", utils.screenWidth, utils.screenHeight));
    run.SetDeviceType(MiscAdapter::GetInstance().GetDeviceModel());
    run.UsingiPhone5Resource(true);
    store::kRateSessionCount.Set(store::kRateSessionCount.Get() + 1);
}

void SlotsGameLayer::RunFrame() {
    RebuildShadersIfAsked();
    RunScreens();
    PopUpManager::GetInstance().update();
    PopUpManager::GetInstance().draw();
    LoadImagesFromWeb();
}

void SlotsGameLayer::RebuildShadersIfAsked() {
    GameUtil& run = GameUtil::GetInstance();
    if (!run.GetShouldForceReloadShader()) return;
    // With the counters at zero, LoadImagesFromWeb starts again at index 0 and brings every
    // picture back, one of each kind a frame.
    friendImagesLoaded_ = adImagesLoaded_ = iconsLoaded_ = 0;
    // Cleared before the reset, so that a request raised during it is kept for the next frame.
    run.SetShouldForceReloadShader(false);
    TSYTextureCache::ResetShader();
    TSYScreenManager::GetInstance().HandleShaderReset();
}

void SlotsGameLayer::LoadImagesFromWeb() {
    GameUtil& run = GameUtil::GetInstance();
    const UserData& user = UserData::GetInstance();
    const auto friendImages = static_cast<int>(user.getNewImagePathArray().size());
    // The paths must outnumber the friends before any is loaded: with 12 friends, 12 paths load
    // nothing and 13 start at index 0.
    if (run.IsFBDataLoaded() && friendImagesLoaded_ < friendImages &&
        friendImages > quorvel::QVFacebookAdapter::GetInstance().GetFriendsCount()) {
        user.LoadSingleImage(friendImagesLoaded_++);
    }
    // The counter moves on with the call, so each index is asked for once until a shader reset.
    if (run.adsDataReceived && adImagesLoaded_ < run.getLoadedAdsCount()) run.LoadSingleAdImage(adImagesLoaded_++);

    GameData& game = GameData::GetInstance();
    if (run.IsMachineAttributesLoaded() && iconsLoaded_ < static_cast<int>(game.GetMachineIconPathArray().size())) {
        game.LoadIconImage(iconsLoaded_++);
    }
}

void SlotsGameLayer::OnTouchesBegan(const engine::TouchSet& touches) {
    if (PopUpManager::GetInstance().count() == 0) return TSYGameLayer::OnTouchesBegan(touches);
    touchBeganOnPopUp_ = true;
    const auto [x, y] = WindowPoint(touches[0]);
    PopUpManager::GetInstance().HandleTouchAt(x, y);
}

bool SlotsGameLayer::IsTouchForPopUp() const {
    // When the popup closes in mid-touch the count is zero, and the rest of the touch goes to the
    // screens.
    return touchBeganOnPopUp_ && PopUpManager::GetInstance().count() > 0;
}

void SlotsGameLayer::OnTouchesMoved(const engine::TouchSet& touches) {
    if (!IsTouchForPopUp()) return TSYGameLayer::OnTouchesMoved(touches);
    const auto [x, y] = WindowPoint(touches[0]);
    PopUpManager::GetInstance().HandleTouchMoveAt(x, y);
}

void SlotsGameLayer::OnTouchesEnded(const engine::TouchSet& touches) {
    // Read before the popup handles the end: if that closes the last popup, a later count would
    // let the same touch act on the screen beneath.
    const bool popUpShown = PopUpManager::GetInstance().count() > 0;
    if (IsTouchForPopUp()) {
        touchBeganOnPopUp_ = false;
        const auto [x, y] = WindowPoint(touches[0]);
        PopUpManager::GetInstance().HandleTouchEndAt(x, y);
    }
    // The screens hear of every end, so that a button pressed before the popup came is let go; under a popup it does
    // not act, or the lobby could leave for the worlds with its notice still up.
    if (popUpShown) return LetGo(touches);
    TSYGameLayer::OnTouchesEnded(touches);
}
