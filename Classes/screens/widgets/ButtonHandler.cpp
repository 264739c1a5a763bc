#include "screens/widgets/ButtonHandler.h"

#include <utility>

namespace vodezeri {

void ButtonHandler::addButtonsToHolder(Buttons buttons) {
    buttons_.insert(buttons_.end(), buttons);
}

void ButtonHandler::enableAllButtons() {
    for (const auto& button : buttons_) button->setButtonState(ButtonState::Normal);
}

void ButtonHandler::disableAllButtons() {
    for (const auto& button : buttons_) button->setButtonState(ButtonState::Disabled);
}

void ButtonHandler::disableAllButtonsExcept(Buttons enabled) {
    disableAllButtons();
    for (const auto& button : enabled) button->setButtonState(ButtonState::Normal);
}

void ButtonHandler::draw() {
    for (const auto& button : buttons_) button->drawButton();
}

void ButtonHandler::handleTouchAt(int x, int y) {
    for (const auto& button : buttons_) {
        if (!button->buttonTouchAt(x, y)) continue;
        // A second finger takes over; the first one's button would otherwise stay pressed.
        if (active_ && active_ != button) active_->Cancel();
        active_ = button;
        return;
    }
}

void ButtonHandler::handleTouchMoveAt(int x, int y) {
    if (active_) active_->buttonTouchMoveAt(x, y);
}

void ButtonHandler::handleTouchEndAt(int x, int y) {
    // Taken out first: the button's action may empty this holder.
    if (const auto button = std::exchange(active_, nullptr)) button->buttonTouchEndAt(x, y);
}

}  // namespace vodezeri
