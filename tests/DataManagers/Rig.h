#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "platform/bridges/MiscAdapter.h"
#include "server/GameServer.h"
#include "tests/DataManagers/Relay.h"
#include "tests/support/JavaSide.h"
#include "tests/support/TestClock.h"

namespace vodezeri {

inline constexpr char kGuest[] = "slots_tester";
inline constexpr Coins kWelcomeBonus = 10000;

// The data objects with the real Java side below them and the real server behind a Relay, and no screens.
class Rig : public engine::Object {
public:
    Rig();
    ~Rig() override;

    // The data's part of a guest's sign-in, from a reset, as after an hour away.
    void SignIn();
    // Starts one frame.
    static void Deliver();
    // Runs frames until no request is left.
    void Settle();
    // Counts the notifications of that name from now on.
    const int& Hear(const std::string& name);

    // What a spin does to the record: its debit, then its result.
    void Spin(Coins bet, Coins win, int xp = 0);

    Json::Value Call(const std::string& method, const std::string& params);
    // Attributes as {"name": {"N": "1"}}.
    void PrepareRecord(const std::string& attributes, const std::string& id = kGuest);
    // The text of an attribute of the player's record on the server.
    std::string OnServer(const std::string& name);
    void ExpectServerHasDevicesProgress();

    support::TestClock clock;
    support::JavaSide java;
    server::GameServer server;
    Relay relay{server.Service()};
    UserData& player = UserData::GetInstance();
    GameData& game = GameData::GetInstance();
    GameUtil& run = GameUtil::GetInstance();
    tessaly::MiscAdapter& device = tessaly::MiscAdapter::GetInstance();

private:
    std::map<std::string, int> heard_;
};

class RigTest : public testing::Test, public Rig {};

// Gives GameData these content tables.
void UseContent(const std::string& tables);

}  // namespace vodezeri
