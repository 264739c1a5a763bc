#pragma once

#include <initializer_list>
#include <vector>

#include "screens/widgets/Button.h"

namespace vodezeri {

// Holds buttons in order, and routes one touch at a time to the button that took it.
class ButtonHandler : public engine::Object {
public:
    using Buttons = std::initializer_list<engine::Ref<Button>>;

    void addButtonsToHolder(Buttons buttons);

    void enableAllButtons();
    void disableAllButtons();
    void disableAllButtonsExcept(Buttons enabled);

    void draw();

    void handleTouchAt(int x, int y);
    void handleTouchMoveAt(int x, int y);
    void handleTouchEndAt(int x, int y);

private:
    std::vector<engine::Ref<Button>> buttons_;
    engine::Ref<Button> active_;
};

}  // namespace vodezeri
