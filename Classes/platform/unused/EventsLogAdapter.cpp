/*
 * Turns game events into calls of the JNI functions and fills in what the caller need not pass,
 * such as the level, the machine or the pet. The CE_ functions that end in CustomEventJni add the
 * level as text, whereas CE_EconomySource and CE_EconomySink go through sendEventJni with an
 * integer amount and no level. The logging key is only stored when it is set and reaches Java in
 * StartSession, so it has to be set before that call.
 */
#include "platform/unused/EventsLogAdapter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/unused/EventLogManagerJni.h"

namespace vodezeri {
namespace {

constexpr std::string_view kGameIdPrefix = "slots_";
constexpr char kWorldUnlocks[] = "World_Unlocks";

// Reads the level anew at each call, so an event carries the level at which it was sent.
std::string LevelText() {
    return std::to_string(UserData::GetInstance().GetLevel());
}

// An id with its top bit set comes out negative, and so stays distinct from every other.
std::string DeviceIdInDecimal() {
    const std::string hexadecimal = tessaly::MiscAdapter::GetInstance().GetDeviceID();
    // The cast keeps all 64 bits: "ff" gives 255 and "ffffffffffffffff" gives -1. Text that does
    // not begin with a hexadecimal number gives 0.
    return std::to_string(static_cast<std::int64_t>(std::strtoull(hexadecimal.c_str(), nullptr, 16)));
}

std::string WithoutPrefix(std::string id) {
    // Only the first occurrence goes, wherever it stands: "slots_42" becomes "42", and an id
    // without it comes back unchanged.
    if (const auto at = id.find(kGameIdPrefix); at != std::string::npos) id.erase(at, kGameIdPrefix.size());
    return id;
}

}  // namespace

EventsLogAdapter& EventsLogAdapter::GetInstance() {
    // Never deleted, so it remains usable while other static objects are destroyed at exit.
    static auto& instance = *new EventsLogAdapter;
    return instance;
}

void EventsLogAdapter::SetUserID(const std::string& id) {
    userID_ = id == "guest" ? DeviceIdInDecimal() : WithoutPrefix(id);
    SetUserIDJni(userID_);
}

void EventsLogAdapter::StartSession() {
    StartSessionJni(loggingKey_, 1);
}

void EventsLogAdapter::StopSession() {
    StopSessionJni();
}

void EventsLogAdapter::EnableDebug() {
    EnableDebugJni();
}

void EventsLogAdapter::DisableDebug() {
    DisableDebugJni();
}

// The plain event has a name alone; its other fields, the level among them, go out empty.
void EventsLogAdapter::CustomEvent(const std::string& name) {
    CustomEventJni(name, "", "", "", "", "");
}

void EventsLogAdapter::CE_WorldUnlockOnLevelUp(const std::string& worldID) {
    engine::Log("CE_WorldUnlockOnLevelUp start ");
    const std::string world = GameUtil::getWorldNameForWorlID(worldID);
    const std::string name = GameUtil::GetInstance().GetPetID() + "_" + world + "_unlocked";
    CustomEventJni(name, kWorldUnlocks, "levelup_unlock", "", LevelText(), "1");
    engine::Log("CE_WorldUnlockOnLevelUp end ");
}

// At level 12 with a highest bet of 500, the event is "max_bet_500", labelled
// "bet_unlocked_at_12", with "500" as its extra field.
void EventsLogAdapter::CE_BetAmountUnlocked() {
    const int level = UserData::GetInstance().GetLevel();
    const std::string bet = std::to_string(GameData::GetInstance().getHighestBetAmountForCurrentLevel(level));
    CustomEventJni("max_bet_" + bet, kWorldUnlocks, "bet_unlocked_at_" + LevelText(), "", LevelText(), bet);
}

void EventsLogAdapter::CE_Login(const std::string& name, const std::string& userType) {
    CustomEventJni(name, "login", "userType", userType, LevelText(), "");
}

void EventsLogAdapter::CE_EconomyBalancing(const std::string& name, const std::string& value,
                                           const std::string& extra) {
    CustomEventJni(name, "economy", "coins", value, LevelText(), extra);
}

void EventsLogAdapter::CE_GUIInteraction(const std::string& name, const std::string& label) {
    CustomEventJni(name, "gui", label, "", LevelText(), "");
}

void EventsLogAdapter::CE_GameDynamics(const std::string& name, const std::string& value, const std::string& extra) {
    CustomEventJni(name, "slots", GameUtil::GetInstance().GetMachineID(), value, LevelText(), extra);
}

void EventsLogAdapter::CE_SystemOps(const std::string& name, const std::string& extra) {
    CustomEventJni(name, "sysops", "loading", "", LevelText(), extra);
}

void EventsLogAdapter::CE_LevelUnlocked(const std::string& name, const std::string& label, const std::string& extra) {
    CustomEventJni(name, "level", label, "", LevelText(), extra);
}

void EventsLogAdapter::CE_EconomySource(const std::string& name, int amount) {
    sendEventJni("economy", "source", name, amount);
}

void EventsLogAdapter::CE_EconomySink(const std::string& name, int amount) {
    sendEventJni("economy", "sink", name, amount);
}

}  // namespace vodezeri
