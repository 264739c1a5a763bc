/*
 * Feeds the game forged machine lists through the relay and checks which icons, pictures and world
 * unlocks come of them. Machine builds a complete entry; Load turns entries into a reply, offers
 * their pictures, requests the catalogue and waits until the pictures are in. The tests then read
 * the icons back by index, spoil entries one member at a time, or unlock a world by level.
 */
#include <json/writer.h>

#include "screens/worlds/MachineIcon.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Wait.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;

Json::Value Machine(const std::string& team, const std::string& world) {
    Json::Value machine;
    machine["petType"] = team;
    machine["world"] = world;
    machine["machineName"] = machine["iconName"] = team + '_' + world;
    machine["iconURL"] = team + '_' + world + ".png";
    // Makes 16 names such as machineSkinURL. With the 5 members above and the 6 versions below, an
    // entry has 27 members.
    for (const std::string archive : {"machineSkin", "symbolSkin", "soundSkin", "symbolDefinition"}) {
        for (const char* member : {"Name", "URL", "Checksum", "Version"}) machine[archive + member] = "1";
    }
    for (const char* version :
         {"android", "icon", "bundledMachine", "bundledSymbol", "bundledSound", "bundledSymbolDefinition"}) {
        machine[std::string(version) + "Version"] = "1";
    }
    return machine;
}

class Catalogue : public RigTest {
protected:
    Catalogue() { SignIn(); }

    // Loads the catalogue, waits for its pictures, and returns the names of its icons.
    std::vector<std::string> Load(const std::vector<Json::Value>& machines) {
        // With no machines this stays null, so the body sent has no result in it.
        Json::Value reply;
        for (const auto& machine : machines) {
            reply["result"]["machines"].append(machine);
            // Offered before the request, because the relay serves an empty body for a path it has
            // no file for.
            relay.Offer("/assets/" + machine["iconURL"].asString(), support::Picture(8, 8, support::kRed).ToPng());
        }
        relay.Answer("getMachineConfig", Json::FastWriter().write(reply));
        game.GetMachineConfig();
        Settle();
        // The path array grows from one catalogue to the next: loads of 2, 0 and 2 machines wait
        // for 2, 2 and 4 paths. An empty list adds nothing, although the game still counts its old
        // machines.
        pictures_ += machines.empty() ? 0 : game.GetNumberOfMachines();
        EXPECT_TRUE(support::WaitUntil([this] { return game.GetMachineIconPathArray().size() == pictures_; }));

        std::vector<std::string> names;
        while (const auto* icon = game.GetMachineIconAtIndex(static_cast<int>(names.size()))) {
            names.push_back(icon->GetName());
        }
        return names;
    }

private:
    std::size_t pictures_ = 0;
};

TEST_F(Catalogue, GivesEachIconItsPictureAndIsReplacedOnlyByAnotherCatalogue) {
    support::OffscreenWindow window;
    window.AttachToDirector();
    run.SetDeviceResolution("1136x640");
    run.SetDeviceType("Desk");
    EXPECT_THAT(Load({Machine("zel", "slots_1"), Machine("dorv", "slots_1")}),
                ElementsAre("zel_slots_1", "dorv_slots_1"));
    EXPECT_EQ(relay.Count(R"({"id":1,"method":"GameData.getMachineConfig","params":["1136x640","Desk",")" +
                          device.GetGameVersion() + R"(","android"]})"),
              1);
    EXPECT_TRUE(run.IsMachineAttributesLoaded());

    // The downloads may finish in either order. LoadIconImage counts in that order, while the
    // icons keep the order of the reply.
    const bool zelCameFirst = game.GetMachineIconPathArray().NameAt(0) == "zel_slots_1";
    game.LoadIconImage(0);
    EXPECT_EQ(game.GetMachineIconAtIndex(0)->HasPicture(), zelCameFirst);
    EXPECT_NE(game.GetMachineIconAtIndex(1)->HasPicture(), zelCameFirst);

    EXPECT_EQ(Load({}).size(), 2u) << "a reply without a result";
    EXPECT_THAT(Load({Machine("zel", "slots_2"), Machine("zel", "slots_3")}),
                ElementsAre("zel_slots_2", "zel_slots_3"));
}

TEST_F(Catalogue, LeavesOutAMachineThatLacksAnyOneMember) {
    const Json::Value whole = Machine("zel", "slots_1");
    std::vector<Json::Value> machines;
    // The member is removed from the new copy, so whole stays complete and 27 entries arise, each
    // with a different gap.
    for (const auto& member : whole.getMemberNames()) machines.emplace_back(whole).removeMember(member);
    machines.push_back(Machine("dorv", "slots_1"));
    EXPECT_THAT(Load(machines), ElementsAre("dorv_slots_1"));
}

TEST_F(Catalogue, UnlocksAWorldOnceAtItsLevel) {
    Load({Machine("zel", "slots_1"), Machine("zel", "slots_2"), Machine("dorv", "slots_2")});
    const int level = game.GetLevelRequiredToUnlockWorld("slots_2");
    relay.Forget();
    EXPECT_FALSE(game.WorldUnlockedForLevel(level - 1));
    EXPECT_TRUE(game.WorldUnlockedForLevel(level));
    // The first call at the level has unlocked the world, so asking again is no news and sends no
    // second save.
    EXPECT_FALSE(game.WorldUnlockedForLevel(level));
    Settle();
    EXPECT_EQ(relay.Count(), 1);
    EXPECT_EQ(OnServer("worlds"), R"({"slots_2":1})");
    EXPECT_EQ(run.GetLastUnlockedWorld(), "slots_2");
}

}  // namespace
}  // namespace vodezeri
