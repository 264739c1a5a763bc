/*
 * Feeds SlidingPanel with one row for each advertisement that GameUtil holds. No list is kept
 * here: counting, drawing and tapping each ask GameUtil again and work on the list as it stands
 * then.
 */
#include "screens/unused/CrossPromoBox.h"

#include "DataManagers/GameUtil.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/ScreenActions.h"
#include "screens/unused/Ad.h"

namespace vodezeri {
namespace {

// Within a row, from its centre.
constexpr float kPictureX = -56;
constexpr float kNameX = 72;

}  // namespace

CrossPromoBox::CrossPromoBox() : SlidingPanel("leaderboard/bg", "leaderboard/mask") {
    // A base class constructor cannot reach an override of the derived class, so the first look is
    // set here.
    ShowToggle(Toggle(), false);
}

// The arrow points the way that the drawer will go.
void CrossPromoBox::ShowToggle(PushButton& toggle, bool active) {
    toggle.SetLook({"leaderboard/arrow"});
    toggle.Sprite().SetFlipVertical(active);
}

int CrossPromoBox::RowCount() const {
    return static_cast<int>(GameUtil::GetInstance().GetAds().size());
}

void CrossPromoBox::DrawRow(int row, engine::Point centre) {
    // The index is not checked, so row must be at least 0 and below RowCount().
    Ad& ad = *GameUtil::GetInstance().GetAds()[static_cast<std::size_t>(row)];
    ad.Draw(centre.x + kPictureX, centre.y);
    font_.DrawString(centre.x + kNameX, centre.y, ad.GetName());
}

void CrossPromoBox::TapRow(int row) {
    PlayClick();
    tessaly::MiscAdapter::GetInstance().OpenURL(
        GameUtil::GetInstance().GetAds()[static_cast<std::size_t>(row)]->GetLink());
}

}  // namespace vodezeri
