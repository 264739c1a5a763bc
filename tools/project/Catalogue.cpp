/*
 * Reads the list of machines and writes the catalogue that describes their served files.
 * MakeCatalogue looks up each machine's entry in the previous catalogue by its id, and MakeEntry
 * compares checksums with that entry to decide the new versions. The previous catalogue is thus
 * the only memory of past versions: without it the count starts again.
 */
#include "tools/project/Catalogue.h"

#include <algorithm>

#include "tools/common/Error.h"
#include "tools/common/Json.h"
#include "tools/common/Text.h"

namespace assets {
namespace {

// The four texts are required. A missing version counts as 1, and a missing "bundled" as false.
Machine ReadMachine(const Json::Value& entry) {
    const auto text = [&](const std::string& key) {
        if (!entry[key].isString()) throw std::runtime_error("a machine has no \"" + key + '"');
        return entry[key].asString();
    };
    return {text("machine"),
            text("team"),
            text("world"),
            text("worldId"),
            entry.get("version", 1).asInt(),
            entry.get("gameVersion", 1).asInt(),
            entry["bundled"].asBool()};
}

// Gives a null value for a machine that the catalogue does not list, and also when the catalogue
// itself is null; MakeEntry then finds no checksum and starts from version 0.
Json::Value EntryOf(const Json::Value& catalogue, const std::string& machine) {
    for (const Json::Value& entry : catalogue["machines"]) {
        if (entry["machineName"] == machine) return entry;
    }
    return {};
}

Json::Value MakeEntry(const Machine& machine, const Files& served, const Json::Value& previous) {
    Json::Value entry;
    entry["machineName"] = machine.id;
    entry["petType"] = machine.team;
    entry["world"] = machine.worldId;
    entry["androidVersion"] = ToText(machine.gameVersion);

    // Writes the four fields of one file and returns its version. A file last at version 4 stays
    // at 4 while its checksum is the same and goes to 5 when it differs; if the machine asks for
    // at least 7, both cases give 7. A file that is not in `served` gets the checksum of empty
    // content.
    const auto describe = [&](const std::string& key, const std::string& name, const std::string& file) {
        const auto found = served.find(file);
        const std::string checksum = Md5(found == served.end() ? "" : found->second);
        const double last = ToNumber(previous.get(key + "Version", "0").asString());
        const double version = previous[key + "Checksum"] == checksum ? last : last + 1;
        entry[key + "Name"] = name;
        entry[key + "URL"] = file;
        entry[key + "Checksum"] = checksum;
        entry[key + "Version"] = ToText(std::max<double>(version, machine.version));
        return entry[key + "Version"].asString();
    };
    describe("icon", machine.IconName(), machine.IconName() + ".png");
    for (const ArchiveKind& kind : kArchiveKinds) {
        // The game copies a packaged archive under its URL's file name and unpacks it under its name, so they agree.
        const std::string version = describe(kind.key, machine.ArchiveName(kind), machine.ArchiveName(kind));
        entry[kind.bundledVersionKey] = machine.bundled ? version : "0";
    }
    return entry;
}

}  // namespace

Kit Machine::LoadKit(const Path& sources) const {
    Kit kit(SourceVariables());
    kit.AddFolder(sources / "kit");
    for (const Path& layer : Layers(sources)) kit.AddFolder(layer / "kit");
    return kit;
}

// The order matters: FindSources lets a later layer replace files of an earlier one, so the
// world's folder must follow the common one.
std::vector<Path> Machine::Layers(const Path& sources) const {
    return {sources / "machines/common", sources / "machines" / world};
}

std::vector<Machine> ReadMachines(const Path& sources) {
    const Path file = sources / "machines/catalogue.json";
    return Blaming(file, [&] {
        const Json::Value list = ParseJson(ReadFile(file));
        std::vector<Machine> machines;
        for (const Json::Value& entry : list["machines"]) machines.push_back(ReadMachine(entry));
        return machines;
    });
}

Json::Value MakeCatalogue(const std::vector<Machine>& machines, const Files& served, const Json::Value& previous) {
    Json::Value catalogue;
    // Set to an array at once, so that a list without machines gives [] and not a missing field.
    Json::Value& entries = catalogue["machines"] = Json::arrayValue;
    for (const Machine& machine : machines) entries.append(MakeEntry(machine, served, EntryOf(previous, machine.id)));
    return catalogue;
}

}  // namespace assets
