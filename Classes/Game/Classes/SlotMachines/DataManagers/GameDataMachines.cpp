/*
 * Turns the server's machine catalogue into icons, has their pictures downloaded and unlocks
 * worlds as the player rises in level. Each complete catalogue entry yields an attribute
 * dictionary, an icon, and a picture address with its version. Finished downloads arrive as paths
 * in iconPaths_ from a Java thread, and LoadIconImage later matches a path to its icon by name.
 * World limits are copied from the content tables while the reply is applied, so the content has
 * to be loaded before the catalogue.
 */
#include <functional>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/requests/GameRequests.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/worlds/MachineIcon.h"

namespace vodezeri {
namespace {

using engine_extensions::BoxedNumber;

// The members of a catalogue entry that its icon takes as they are...
constexpr std::array kTexts{"petType",
                            "world",
                            "machineName",
                            "iconName",
                            "iconURL",
                            "machineSkinName",
                            "machineSkinURL",
                            "machineSkinChecksum",
                            "symbolSkinName",
                            "symbolSkinURL",
                            "symbolSkinChecksum",
                            "soundSkinName",
                            "soundSkinURL",
                            "soundSkinChecksum",
                            "symbolDefinitionName",
                            "symbolDefinitionURL",
                            "symbolDefinitionChecksum"};
// ...and those that it takes as boxed floats.
constexpr std::array kVersions{"iconVersion",          "machineSkinVersion",      "symbolSkinVersion",
                               "soundSkinVersion",     "symbolDefinitionVersion", "bundledMachineVersion",
                               "bundledSymbolVersion", "bundledSoundVersion",     "bundledSymbolDefinitionVersion"};

engine::Ref<engine::Object> BoxedDouble(std::int64_t number) {
    // A double holds whole numbers exactly up to 2^53, where a float would start rounding amounts
    // above 2^24.
    return BoxedNumber<double>::numberWithValue(static_cast<double>(number));
}

}  // namespace

void GameData::GetMachineConfig() {
    const GameUtil& run = GameUtil::GetInstance();
    auto& device = tessaly::MiscAdapter::GetInstance();
    requests_->machines.Ask(this, &GameData::GetMachineConfigResponse, run.GetDeviceResolution(), run.GetDeviceType(),
                            device.GetGameVersion(), device.GetPlatform());
}

void GameData::GetMachineConfigResponse(const ServerReply& reply) {
    const JsonView machines = reply.Result()["machines"];
    // Checked before the icons are cleared, so a malformed reply leaves the present ones in place.
    if (!machines.IsArray()) return RejectReply(requests_->machines);

    // Filled in step with iconVersions: the version at an index belongs to the address at the same
    // index.
    engine::Array iconURLs;
    engine::Array iconVersions;
    machineIcons_.Clear();
    for (const JsonView machine : machines.Elements()) {
        const auto attributes = GetMachineAttributes(machine);
        // Skipping before anything is added keeps the two lists and the icons equally long.
        if (!attributes) continue;
        // Both texts can be dereferenced without a check, because GetMachineAttributes gives a
        // dictionary only when every text member was found.
        const std::string url = DataConnection::GetServerURL() + "/assets/" + *machine["iconURL"].Text();
        iconURLs.Add(engine::MakeRef<engine::String>(url));
        iconVersions.Add(engine::MakeRef<engine::String>(*machine["iconVersion"].Text()));
        machineIcons_.Add(engine::MakeRef<MachineIcon>(*attributes));
    }
    // The inbox must be set up before the download starts, since paths may then arrive at any time
    // on the other thread. It expects one for each icon kept: 12 entries of which 2 are incomplete
    // make 10.
    iconPaths_.Expect(tessaly::kGotSlotIconImage, GetNumberOfMachines(),
                      std::bind_front(&GameData::AddIconImagePathToArray, this));
    tessaly::MiscAdapter::GetInstance().DownloadSlotImages(iconURLs, iconVersions);
    // Set before the announcement, so that listeners already find it; the pictures may still be on
    // their way.
    GameUtil::GetInstance().SetMachineAttributesLoaded();
    Announce(notification::kGotMachineConfig);
}

engine::Ref<engine::Dictionary> GameData::GetMachineAttributes(JsonView machine) const {
    bool whole = true;
    const auto text = [&whole, machine](const char* name) {
        const auto found = machine[name].Text();
        if (!found) engine::Log("A machine of the catalogue has no %s and is left out", name);
        // One missing member spoils the entry for good, yet reading goes on, so the log names
        // every member that is missing.
        whole = whole && found;
        return found.value_or("");
    };
    auto attributes = engine::MakeRef<engine::Dictionary>();
    for (const char* name : kTexts) attributes->Set(name, engine::MakeRef<engine::String>(text(name)));
    for (const char* name : kVersions) attributes->Set(name, BoxedNumber<float>::numberWithValue(ToFloat(text(name))));
    attributes->Set("version", BoxedDouble(ToInteger(text("androidVersion"))));

    // An entry without a world also gets this far with an empty name, but its limits are thrown
    // away with the dictionary at the end.
    const std::string& world = attributes->ValueFor("world").Text();
    attributes->Set("amountRequired", BoxedDouble(GetAmountRequiredToUnlockWorld(world)));
    attributes->Set("levelRequired", BoxedDouble(GetLevelRequiredToUnlockWorld(world)));
    return whole ? attributes : nullptr;
}

int GameData::GetNumberOfMachines() const {
    return static_cast<int>(machineIcons_.size());
}

MachineIcon* GameData::GetMachineIconAtIndex(int index) const {
    return machineIcons_.At<MachineIcon>(index);
}

void GameData::LoadIconImage(int index) {
    const std::string name = iconPaths_.NameAt(index);
    // The null icon past the end stops the loop. The first icon of that name takes the picture,
    // and without a match nothing changes.
    for (int machine = 0; MachineIcon* icon = GetMachineIconAtIndex(machine); ++machine) {
        if (icon->GetIconName() != name) continue;
        icon->SetImage(tessaly::MiscAdapter::GetInstance().GetImageFromPath(iconPaths_.At(index)), name);
        return;
    }
}

bool GameData::WorldUnlockedForLevel(int level) {
    UserData& player = UserData::GetInstance();
    bool unlocked = false;
    for (int machine = 0; MachineIcon* icon = GetMachineIconAtIndex(machine); ++machine) {
        // Only machines that open at exactly this level count, so a player who jumps from level 3
        // to 6 needs a call for each of 4, 5 and 6, the list that LevelsBetween gives.
        if (icon->UnlockLevel() != level || !icon->IsMachineAvailableForCurrentVersion()) continue;
        // Worlds opened earlier are passed over, so true means that something new was unlocked.
        if (player.IsWorldUnlocked(icon->GetWorld())) continue;
        player.UnlockWorldState(icon->GetWorld());
        // When several worlds open at once, the last in catalogue order is the one remembered.
        GameUtil::GetInstance().SetLastUnlockedWorld(icon->GetWorld());
        unlocked = true;
    }
    return unlocked;
}

}  // namespace vodezeri
