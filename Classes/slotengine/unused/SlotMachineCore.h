#pragma once

#include <json/forwards.h>

#include <string>

#include "slotengine/unused/SlotGameManager.h"

namespace vodezeri {

// Answers a spin request on the device, in the shape of a reply from the game server. It reads the player's balance and
// reports the new one, but changes nothing.
class SlotMachineCore : public engine::Object {
public:
    // Both a first spin and a free spin cost nothing.
    void Spin(const std::string& userId, int betPerLine, int lines, bool isFirstSpin, const std::string& requestId,
              bool isFreeSpin);
    // The last reply as JSON; empty before the first spin.
    const std::string& GetSpinResult() const { return reply_; }

private:
    Json::Value Answer(int betPerLine, int lines, bool isFirstSpin, bool isFreeSpin);

    SlotGameManager game_;
    std::string reply_;
};

}  // namespace vodezeri
