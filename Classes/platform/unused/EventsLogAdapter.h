#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace vodezeri {

// A second analytics service on the Java side: a user, a session, and events that carry the player's level.
// Game thread only.
class EventsLogAdapter : public engine::Object {
public:
    static EventsLogAdapter& GetInstance();

    // "guest" stands for the device's id, in decimal; any other id loses its "slots_".
    void SetUserID(const std::string& id);
    const std::string& GetUserID() const { return userID_; }
    void SetLoggingKey(std::string key) { loggingKey_ = std::move(key); }
    const std::string& GetLoggingKey() const { return loggingKey_; }

    void StartSession();
    void StopSession();
    void EnableDebug();
    void DisableDebug();

    void CustomEvent(const std::string& name);
    void CE_WorldUnlockOnLevelUp(const std::string& worldID);
    void CE_BetAmountUnlocked();
    void CE_Login(const std::string& name, const std::string& userType);
    void CE_EconomyBalancing(const std::string& name, const std::string& value, const std::string& extra);
    void CE_GUIInteraction(const std::string& name, const std::string& label);
    void CE_GameDynamics(const std::string& name, const std::string& value, const std::string& extra);
    void CE_SystemOps(const std::string& name, const std::string& extra);
    void CE_LevelUnlocked(const std::string& name, const std::string& label, const std::string& extra);
    void CE_EconomySource(const std::string& name, int amount);
    void CE_EconomySink(const std::string& name, int amount);
    // The service has no such event on this platform.
    void CE_DailyBalancing() {}

private:
    EventsLogAdapter() = default;

    std::string userID_;
    std::string loggingKey_;
};

}  // namespace vodezeri
