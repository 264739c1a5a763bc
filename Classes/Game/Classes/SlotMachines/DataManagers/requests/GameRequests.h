/*
 * Describes the game's requests to the server by call name, notification name and, for those that
 * stand alone, error rule and envelope.
 */
#pragma once

#include "DataManagers/requests/ServerRequest.h"

namespace vodezeri {

// What GameData asks the server.
struct GameRequests {
    ServerRequest config{"GameData.getGameConfig", "kNotificationGetGameConfig", OnError::Retry, Envelope::Bare};
    ServerRequest content{"GameData.getGameData", "kGetGameDataNotification", OnError::Retry, Envelope::Bare};
    ServerRequest machines{"GameData.getMachineConfig", "kNotificationGetMachineConfig", OnError::Retry,
                           Envelope::Bare};
    ServerRequest crossPromo{"User.getCrossPromo", "kNotificationGetCrossPromo", OnError::Retry, Envelope::Bare};
    ServerRequest bonusSpin{"SlotMachines.doBonusSpinCall", "kDoBonusSpinNotification", OnError::Retry, Envelope::Bare};
    // Built from the config request instead of a rule and envelope of its own. Members are
    // initialised in the order of declaration, so config must stay above it.
    ServerRequest testReels{"GameData.getTestReel", "kNotificationTestConfig", config};
};

}  // namespace vodezeri
