#pragma once

#include "popups/prompts/RetryPopUp.h"

namespace vodezeri {

// Says that the game needs the network.
class ConnectionLostPopUp : public RetryPopUp {
public:
    ConnectionLostPopUp();
};

}  // namespace vodezeri
