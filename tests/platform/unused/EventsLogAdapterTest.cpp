/*
 * Drives the event log through two logins, a session and a run of events, then compares the logged
 * lines with one ordered list, so a missing, extra or reordered line fails as surely as a wrong
 * one. Level, pet, machine and device id are set first because the expected lines are built from
 * them.
 */
#include "platform/unused/EventsLogAdapter.h"

#include <gmock/gmock.h>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "tests/support/JavaSide.h"

namespace vodezeri {
namespace {

TEST(EventsLog, SendsTheSessionAndEachEventToJava) {
    const support::JavaSide java;
    // Hexadecimal 1000000ff is 4294967551, the number expected for the "guest" login below. It
    // needs more than 32 bits, so an id cut to 32 would show up as 255.
    support::WriteFile(java.DataPath() / "device.txt", "id=00000001000000ff\n");
    UserData::GetInstance().SetLevel(7);
    GameUtil::GetInstance().SetPetID("zel");
    GameUtil::GetInstance().SetMachineID("zel_slots_2");
    // Looked up rather than written out, so the expected lines follow the game data.
    const std::string bet = std::to_string(GameData::GetInstance().getHighestBetAmountForCurrentLevel(7));
    EventsLogAdapter& events = EventsLogAdapter::GetInstance();
    const support::LogWatcher log;

    events.SetUserID("guest");
    // Only the first slots_ is dropped, which leaves slots_12.
    events.SetUserID("slots_slots_12");
    // Adds no line to the expected list; the last check makes sure the key is not logged either.
    events.SetLoggingKey("secret");
    events.StartSession();
    events.EnableDebug();
    events.CustomEvent("plain");
    events.CE_WorldUnlockOnLevelUp("slots_2");
    events.CE_BetAmountUnlocked();
    events.CE_Login("n", "fb");
    events.CE_EconomyBalancing("n", "v", "x");
    events.CE_GUIInteraction("n", "l");
    events.CE_GameDynamics("n", "v", "x");
    events.CE_SystemOps("n", "x");
    events.CE_LevelUnlocked("n", "l", "x");
    events.CE_EconomySource("bonus", 5);
    events.CE_EconomySink("spin", 6);
    events.DisableDebug();
    events.StopSession();

    std::vector<std::string> sent = log.Lines("[EventLog] ");
    // Cuts through the first space, so "[EventLog] debug on" becomes "debug on" and later spaces
    // stay.
    for (std::string& line : sent) line.erase(0, line.find(' ') + 1);
    const std::vector<std::string> expected{
        "user|4294967551",
        "user|slots_12",
        "session started|1",
        "debug on",
        "event|plain|||||",
        "event|zel_canada_unlocked|World_Unlocks|levelup_unlock||7|1",
        "event|max_bet_" + bet + "|World_Unlocks|bet_unlocked_at_7||7|" + bet,
        "event|n|login|userType|fb|7|",
        "event|n|economy|coins|v|7|x",
        "event|n|gui|l||7|",
        "event|n|slots|zel_slots_2|v|7|x",
        "event|n|sysops|loading||7|x",
        "event|n|level|l||7|x",
        "amount|economy|source|bonus|5",
        "amount|economy|sink|spin|6",
        "debug off",
        "session stopped",
    };
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(log.Saw("secret"));
}

}  // namespace
}  // namespace vodezeri
