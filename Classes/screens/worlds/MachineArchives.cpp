/*
 * Turns a machine's catalogue entry into pairs of a served archive record and the version of its
 * packaged copy. Both public methods hand the asset manager a list of records under the machine's
 * name: one lists what the server offers, the other what the application brought along. The order
 * of kArchives carries through to archives_ and both lists.
 */
#include "screens/worlds/MachineArchives.h"

#include <array>
#include <filesystem>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "platform/net/DataConnection.h"

namespace vodezeri {

using quorvel::SlotEngineAssetManager;
using tessaly::TSYFileSaverAdapter;

namespace {

struct ArchiveKeys {
    const char* prefix;  // of the keys that end in Name, URL, Checksum and Version
    const char* packagedVersion;
};

constexpr std::array<ArchiveKeys, 4> kArchives{{{"machineSkin", "bundledMachineVersion"},
                                                {"symbolSkin", "bundledSymbolVersion"},
                                                {"soundSkin", "bundledSoundVersion"},
                                                {"symbolDefinition", "bundledSymbolDefinitionVersion"}}};
// The place of "soundSkin" in kArchives, and so in archives_; it must follow if the rows are
// reordered.
constexpr std::size_t kSoundArchive = 2;

// Gives six decimals, so 1.5 becomes "1.500000". Served and packaged versions both pass through
// here, so equal numbers give equal text.
std::string VersionText(float version) {
    return engine::Format("%f", version);
}

}  // namespace

MachineArchives::MachineArchives(const engine::Dictionary& machine)
    : machineName_(machine.ValueFor("machineName").Text()) {
    const auto text = [&](const std::string& key) { return machine.ValueFor(key).Text(); };
    const auto version = [&](const std::string& key) {
        return VersionText(engine_extensions::Unbox<float>(machine.Find(key)));
    };
    for (const ArchiveKeys& keys : kArchives) {
        // The prefix "machineSkin" reads "machineSkinURL", for example. The packaged version has a
        // full key of its own, because its name does not start with the prefix.
        const std::string prefix = keys.prefix;
        const std::string url = DataConnection::GetServerURL() + "/assets/" + text(prefix + "URL");
        archives_.push_back({{text(prefix + "Name"), url, text(prefix + "Checksum"), version(prefix + "Version")},
                             version(keys.packagedVersion)});
    }
}

quorvel::AssetStatus MachineArchives::DownloadAndExtract() const {
    engine::Log("soundSkinURL = %s", archives_[kSoundArchive].served.url.c_str());
    engine::Array records;
    for (const Archive& archive : archives_) records.Add(archive.served.ToDictionary());
    const bool online = tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork();
    return SlotEngineAssetManager::DownloadAndExtractToFolder(machineName_, records, online);
}

void MachineArchives::ExtractPackaged() const {
    engine::Array records;
    for (const Archive& archive : archives_) {
        const std::filesystem::path url = archive.served.url;
        // The bundle is searched by stem and extension, but the copy below takes the whole file
        // name: "a.zip" is looked up as "a" and "zip".
        const bool packaged =
            TSYFileSaverAdapter::FileExistAtPath(TSYFileSaverAdapter::GetFilePathInBundle(url.stem().string(), "zip"));
        if (packaged) TSYFileSaverAdapter::CopyFromAssets(url.filename().string());
        // The checksum is left empty and the version is that of the packaged copy, not the served
        // one. A missing archive still gets its record, so the list is as long as archives_.
        const quorvel::AssetRecord record{archive.served.fileName, archive.served.url, "",
                                          packaged ? archive.packagedVersion : VersionText(0)};
        records.Add(record.ToDictionary());
    }
    SlotEngineAssetManager::ExtractDirectly(machineName_, records);
}

}  // namespace vodezeri
