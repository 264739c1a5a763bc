/*
 * Supplies fixed wording to RetryPopUp, which does all the layout.
 */
#include "popups/prompts/ConnectionLostPopUp.h"

namespace vodezeri {

ConnectionLostPopUp::ConnectionLostPopUp()
    : RetryPopUp(PopUpId::ConnectionLost, "You require an active", "internet connection!", "RETRY") {}

}  // namespace vodezeri
