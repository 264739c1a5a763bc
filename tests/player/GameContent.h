#pragma once

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace support {

// A private copy of what the build made, for a test to rig: the server's content, its archives and the application
// package. Each edit throws when its file is not there.
class GameContent {
public:
    using JsonEdit = std::function<void(Json::Value&)>;
    using TextEdit = std::function<void(std::string&)>;
    // Symbol ids, a strip for each reel.
    using Strips = std::vector<std::vector<int>>;

    GameContent();

    std::filesystem::path ContentFolder() const { return folder_ / "content"; }
    std::filesystem::path ServedFolder() const { return folder_ / "served"; }
    std::filesystem::path Package() const { return folder_ / "pawfall.zip"; }

    // A file of server/content, such as "config.json" or "tables/levels.json". The server sees it at once.
    void EditContent(const std::string& file, const JsonEdit& edit);
    // The machine's entry in the catalogue.
    void EditCatalogue(const std::string& machine, const JsonEdit& edit);

    // A file in one of the machine's archives, as served and as packaged; the checksum follows. Before the launch.
    void EditMachineFile(const std::string& machine, const std::string& file, const TextEdit& edit);
    void EditMachineJson(const std::string& machine, const std::string& file, const JsonEdit& edit);
    // Without free-spin strips, free spins use the same ones.
    void SetReels(const std::string& machine, const Strips& reels, const Strips& freeSpinReels = {});

private:
    void ReplaceIfPackaged(const std::filesystem::path& archive);

    TempFolder folder_;
};

}  // namespace support
