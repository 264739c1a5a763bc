/*
 * Runs the pay table overlay: it loads the three pages, turns a sideways drag into a camera
 * position and draws the pages under that camera. Touches change view_, and Update copies its
 * position to the engine's camera, from which the page indicator is also worked out. The camera is
 * shared with the rest of the game, so unloading puts it back to 0.
 */
#include "screens/paytable/PayTableScreen.h"

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "engine/core/Clock.h"
#include "screens/ScreenActions.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr char kSheet[] = "paytable";
// Less dim than other overlays, so that the machine shows through.
constexpr float kDimming = 0.6f;

}  // namespace

PayTableScreen::PayTableScreen() = default;

std::vector<std::string> PayTableScreen::GetTextureNames() {
    return PrepareSheets({kSheet});
}

void PayTableScreen::LoadContent() {
    UseSheet(kSheet);
    // The button is silent because HandleTouchEndAtX plays the click itself, once the release
    // counts.
    back_ = PushButton(ButtonLook{"paytable/backbutton"}.Silent());
    const std::string& machine = GameUtil::GetInstance().GetMachineID();
    backFrame_ = machine + "_paytable/backbutton";
    backGlowFrame_ = machine + "_paytable/backbutton_glow";
    indicator_ = TSYBasicObject("paytable/indicator");
    for (std::size_t pearl = 0; pearl < pearls_.size(); ++pearl) {
        pearls_[pearl] = TSYBasicObject("paytable/pearl_" + std::to_string(pearl + 1));
    }
    // The view goes back to page 1 and the camera follows at once, so nothing is drawn at a
    // position left from an earlier visit.
    view_.JumpTo(0);
    MoveCamera();
    for (PayTablePage& page : pages_) page.LoadContent();
    RevealScreen();
}

void PayTableScreen::UnloadContent() {
    for (PayTablePage& page : pages_) page.UnloadContent();
    EngineUtils::GetInstance().setCameraX(0);
    EngineUtils::GetInstance().setCameraY(0);
}

void PayTableScreen::Update(std::int64_t /*time*/) {
    HUD::GetInstance().Update();
    MoveCamera();
    view_.Update();
    MoveCamera();
}

void PayTableScreen::MoveCamera() const {
    EngineUtils::GetInstance().setCameraX(static_cast<float>(view_.Position()));
}

void PayTableScreen::Draw() {
    GLUtils::DrawDimmingLayer(kDimming);
    back_.Draw();
    indicator_.Draw();
    ShownPearl().Draw();
    for (PayTablePage& page : pages_) page.Draw();
    HUD::GetInstance().Draw();
}

// The middle pearl covers camera positions from just above 0 up to 568, and the last one whatever
// lies beyond. A drag from page 1 therefore changes the pearl at once, while one back from page 3
// changes it on reaching page 2.
TSYBasicObject& PayTableScreen::ShownPearl() {
    const float cameraX = EngineUtils::GetInstance().getCameraX();
    if (cameraX <= 0) return pearls_[0];
    return cameraX <= PayTablePage::kPageWidth ? pearls_[1] : pearls_[2];
}

void PayTableScreen::ShowBackButton(bool pressed) {
    back_.Sprite().LoadFrameWithName(pressed ? backGlowFrame_ : backFrame_);
}

void PayTableScreen::HandleTouchAtX(int x, int y) {
    HUD::GetInstance().HandleTouchAtX(x, y);
    // A touch that the button takes does not begin a drag, so the pages stay still under it.
    if (back_.Press(x, y)) return ShowBackButton(true);
    view_.Begin(x, engine::clock::Seconds());
}

void PayTableScreen::HandleTouchMoveAtX(int x, int y) {
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
    if (back_.IsPressed()) {
        if (!back_.Move(x, y)) ShowBackButton(false);
        return;
    }
    view_.Move(x);
}

void PayTableScreen::HandleTouchEndAtX(int x, int y) {
    HUD::GetInstance().HandleTouchEndAtX(x, y);
    if (back_.IsPressed()) {
        ShowBackButton(false);
        if (back_.Release(x, y)) {
            PlayClick();
            ExitScreen();
        }
        // The button's touch began no drag, so there is none to end.
        return;
    }
    view_.End(engine::clock::Seconds());
}

}  // namespace vodezeri
