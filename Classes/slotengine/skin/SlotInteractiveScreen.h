#pragma once

#include <utility>
#include <vector>

#include "TSYEngine/Screens/TSYGameScreen.h"
#include "slotengine/skin/SlotsButton.h"

namespace quorvel {

// A screen that passes every touch to all of its buttons.
class SlotInteractiveScreen : public tessaly::TSYGameScreen {
public:
    using Buttons = std::vector<engine::Ref<SlotsButton>>;

    const Buttons& getInteractiveObjects() const { return interactiveObjects_; }
    void setInteractiveObjects(Buttons buttons) { interactiveObjects_ = std::move(buttons); }
    void AddToIntercativeList(engine::Ref<SlotsButton> button) { interactiveObjects_.push_back(std::move(button)); }

    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    // Lets go of every pressed button without its action.
    void CancelPresses();

private:
    Buttons interactiveObjects_;
};

}  // namespace quorvel
