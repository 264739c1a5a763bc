#pragma once

#include <array>
#include <string>
#include <vector>

#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/paytable/PayTablePage.h"
#include "screens/widgets/DragAndSettle.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// The overlay that the machine's pay-table button opens: three pages side by side, which the player drags sideways
// and which settle on a page when the finger lets go. The HUD stays on top, and takes every touch first.
class PayTableScreen : public tessaly::TSYGameScreen {
public:
    static constexpr int kLastPageStart = 2 * PayTablePage::kPageWidth;

    PayTableScreen();

    std::vector<std::string> GetTextureNames() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { ExitScreen(); }

    // The camera's x, from 0 (page 1) to kLastPageStart (page 3), while it settles or is dragged past the ends.
    int GetCurrentX() const { return view_.Position(); }
    bool IsSettling() const { return view_.IsSettling(); }
    const PayTablePage& GetPage(int pageNumber) const { return pages_.at(pageNumber - 1); }

private:
    void ShowBackButton(bool pressed);
    tessaly::TSYBasicObject& ShownPearl();
    void MoveCamera() const;

    DragAndSettle view_{{.low = 0, .high = kLastPageStart, .spacing = PayTablePage::kPageWidth}};
    PushButton back_;
    std::string backFrame_;  // of the machine's own button, once it has been touched
    std::string backGlowFrame_;
    tessaly::TSYBasicObject indicator_;
    std::array<tessaly::TSYBasicObject, 3> pearls_;
    std::array<PayTablePage, 3> pages_{PayTablePage(1), PayTablePage(2), PayTablePage(3)};
};

}  // namespace vodezeri
