/*
 * Shows the splash picture, fades it by 0.02 per update, so in about 50 updates, and then opens
 * the loading screen.
 */
#include "screens/SplashScreen.h"

#include <utility>

#include "DataManagers/GameUtil.h"
#include "screens/LoadingScreen.h"
#include "screens/ScreenActions.h"

namespace vodezeri {

SplashScreen::SplashScreen() {
    GameUtil::GetInstance().screenStage = ScreenStage::Splash;
}

void SplashScreen::LoadContent() {
    UseSheet("splash");
    picture_ = tessaly::TSYBasicObject("splashscreen/splash", tessaly::kLayoutCentre);
    RevealScreen();
}

void SplashScreen::Update(std::int64_t /*time*/) {
    constexpr float kFadeStep = 0.02f;
    if (alpha_ > 0) {
        alpha_ -= kFadeStep;
        picture_.SetAlpha(alpha_);
    } else if (!std::exchange(handedOver_, true)) {
        ChangeScreen<LoadingScreen>();
    }
}

}  // namespace vodezeri
