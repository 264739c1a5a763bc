#include "screens/overlays/RateScreen.h"

#include "DataManagers/StoreKeys.h"
#include "platform/Settings.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

// A little left of and below the middle of the layout.
constexpr engine::Point kBackgroundCentre = tessaly::kLayoutCentre + engine::Point{-5, -20};
constexpr engine::Point kRateOffset{0, -95};
constexpr engine::Point kCloseOffset{198, 130};

}  // namespace

void RateScreen::LoadContent() {
    // The lobby counts its visits from here to the next time it asks.
    store::kRateSessionCount.Set(0);
    background_.SetCenter(kBackgroundCentre);
    rate_.Sprite().SetCenter(kBackgroundCentre + kRateOffset);
    close_ = CloseButton({"RateScreen/closeBtn"}, kBackgroundCentre + kCloseOffset);
}

void RateScreen::DrawOverlay() {
    background_.Draw();
    rate_.Draw();
    close_.Draw();
}

void RateScreen::HandleTouchAtX(int x, int y) {
    if (close_.Press(x, y)) {
        Close();
    } else {
        rate_.Press(x, y);
    }
}

void RateScreen::HandleTouchMoveAtX(int x, int y) {
    rate_.Move(x, y);
}

void RateScreen::HandleTouchEndAtX(int x, int y) {
    close_.Reset();
    if (!rate_.Release(x, y)) return;
    tessaly::MiscAdapter::GetInstance().OpenURL(tessaly::Settings::GetInstance().storePageUrl);
    store::kPlayerHasRatedGame.Set(true);
    Close();
}

}  // namespace vodezeri
