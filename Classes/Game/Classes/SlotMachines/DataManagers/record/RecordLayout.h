#pragma once

#include <string>

#include "DataManagers/record/PlayerRecord.h"
#include "DataManagers/requests/JsonView.h"

namespace vodezeri {

// What the defaults of a record depend on.
struct NewPlayer {
    PlayerProfile profile;
    std::string facebookID;
    Coins welcomeBonus = 0;
};

struct LoadedRecord {
    PlayerRecord record;
    Json::Value update;  // what must be saved to complete the server's record; empty when nothing
};

// Reads a record of any version. Attributes joined the layout in groups, and a group that is not whole takes its
// defaults.
LoadedRecord LoadRecord(JsonView user, const NewPlayer& newPlayer = {});

}  // namespace vodezeri
