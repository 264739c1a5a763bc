#pragma once

#include <functional>
#include <utility>

#include "popups/PopUpIds.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// A popup's push button, with what its release reports and does.
class PopUpButton : public PushButton {
public:
    PopUpButton(PushButton button, Answer answer) : PushButton(std::move(button)), answer_(answer) {}

    // The action runs before the popup closes and before the delegator is told.
    PopUpButton& Does(std::function<void()> action) {
        action_ = std::move(action);
        return *this;
    }
    PopUpButton& ClosesPopUp() {
        closesPopUp_ = true;
        return *this;
    }

private:
    friend class PopUp;

    Answer answer_;
    std::function<void()> action_;
    bool closesPopUp_ = false;
};

}  // namespace vodezeri
