#pragma once

#include <json/value.h>

#include <array>

#include "tools/common/Files.h"
#include "tools/source/Kit.h"

namespace assets {

// One of a machine's four archives: its source folder, and what the catalogue calls it.
struct ArchiveKind {
    const char* folder;
    const char* key;
    const char* bundledVersionKey;
};

inline constexpr std::array kArchiveKinds{
    ArchiveKind{"skin", "machineSkin", "bundledMachineVersion"},
    ArchiveKind{"symbols", "symbolSkin", "bundledSymbolVersion"},
    ArchiveKind{"sounds", "soundSkin", "bundledSoundVersion"},
    ArchiveKind{"definition", "symbolDefinition", "bundledSymbolDefinitionVersion"},
};

// A machine as machines/catalogue.json lists it.
struct Machine {
    std::string id;
    std::string team;
    // The folder of its sources, and the id by which the game and the content tables know that world.
    std::string world;
    std::string worldId;
    // The lowest version of its files, and of the game that can play it.
    int version = 1;
    int gameVersion = 1;
    // Whether its archives also ship in the package.
    bool bundled = false;

    std::string IconName() const { return id + "_icon"; }
    std::string ArchiveName(const ArchiveKind& kind) const { return id + '_' + kind.folder + ".zip"; }
    Variables SourceVariables() const { return {{"machine", id}, {"team", team}, {"world", world}}; }
    // The shared kit with the machines' own over it. `sources` is the assets folder.
    Kit LoadKit(const Path& sources) const;
    // The folders that its sources come from; the later one wins.
    std::vector<Path> Layers(const Path& sources) const;
};

std::vector<Machine> ReadMachines(const Path& sources);

// The catalogue that the server sends. `served` holds the machines' files; a file's version rises when the file differs
// from the one that the `previous` catalogue describes.
Json::Value MakeCatalogue(const std::vector<Machine>& machines, const Files& served, const Json::Value& previous);

}  // namespace assets
