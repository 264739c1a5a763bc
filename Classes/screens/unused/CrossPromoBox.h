#pragma once

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "screens/unused/SlidingPanel.h"

namespace vodezeri {

// The house's other games, one advertisement a row; a tap opens the advertised link. The sheet "leaderboard" must be
// loaded.
class CrossPromoBox : public SlidingPanel {
public:
    CrossPromoBox();

    int RowCount() const override;

private:
    void DrawRow(int row, engine::Point centre) override;
    void TapRow(int row) override;
    void ShowToggle(PushButton& toggle, bool active) override;

    tessaly::TSYFontManager font_{"toonish_10"};
};

}  // namespace vodezeri
