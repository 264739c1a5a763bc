/*
 * Builds the package and the folder of served files from the sources. A Workshop holds what one
 * set of sources is built with, and turns each Source into named files in memory. BuildProject
 * runs the package and the machines side by side, then joins their results, copies the bundled
 * machines' archives into the package and writes everything out. The writing comes after all the
 * building, so a source that cannot be built leaves the output as it was.
 */
#include "tools/project/Project.h"

#include "tools/common/Error.h"
#include "tools/common/Json.h"
#include "tools/common/Parallel.h"
#include "tools/picture/Sheet.h"
#include "tools/project/Catalogue.h"
#include "tools/project/Sources.h"
#include "tools/sound/Sounds.h"

namespace assets {
namespace {

// What the sources of the package, or of one machine, are built with.
struct Workshop {
    std::vector<Path> layers;
    Kit kit;
    Variables variables;
    // Only a reference, so the cache must outlive the Workshop.
    const Cache& cache;

    // Builds the sources in parallel but joins the results one after another, in the order of the
    // sources. Blaming wraps the joining too, so that a fault there names the source being added.
    Files Build(const std::vector<Source>& sources) const {
        auto made = ParallelMap(
            sources, [&](const Source& source) { return Blaming(source.Place(), [&] { return Build(source); }); });
        Files files;
        for (std::size_t i = 0; i < made.size(); ++i) {
            Blaming(sources[i].Place(), [&] { AddFiles(files, std::move(made[i])); });
        }
        return files;
    }

    Files Build(const Source& source) const {
        // There is always a first file, because FindSources leaves out sources without any.
        const Path& file = source.files.front();
        if (file.extension() == ".svg") return BuildPictures(source.name, source.files, kit, cache);
        if (source.name.ends_with(".score")) return BuildSounds(file, cache);
        if (source.name.ends_with(".json")) return {{source.name, FillJson(ReadFile(file))}};
        throw std::runtime_error("this is not a picture, a score or a JSON file");
    }

    // Replaces each {name} by its variable; a name without a variable stays as it is.
    std::string FillJson(std::string text) const {
        for (const auto& [name, value] : variables) {
            const std::string field = '{' + name + '}';
            // The search goes on behind the inserted value, so a value that contains its own field
            // cannot loop for ever. With world as "jungle", a field at 1 is replaced and the next
            // search starts at 7.
            for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
                text.replace(at, field.size(), value);
            }
        }
        // Parsed only so that broken JSON throws here; the text itself is returned with its layout
        // unchanged.
        ParseJson(text);
        return text;
    }
};

Files BuildPackage(const Path& sources, const Cache& cache) {
    Workshop workshop{{sources}, Kit(), {}, cache};
    workshop.kit.AddFolder(sources / "kit");
    std::vector<Source> all;
    for (const char* folder : {"sheets", "fonts", "sounds"}) {
        for (Source& source : FindSources(workshop.layers, folder)) all.push_back(std::move(source));
    }
    return workshop.Build(all);
}

// A machine's archives and icon. What has no sources yet is left empty.
Files BuildMachine(const Machine& machine, const Path& sources, const Cache& cache) {
    const Workshop workshop{machine.Layers(sources), machine.LoadKit(sources), machine.SourceVariables(), cache};
    Files files;
    for (const ArchiveKind& kind : kArchiveKinds) {
        // Each kind gets an entry even without sources, which BuildProject relies on when it calls
        // served.at.
        files[machine.ArchiveName(kind)] = Zip(workshop.Build(FindSources(workshop.layers, kind.folder)));
    }
    // The layer folder itself is searched, so the folders of the archives turn up too and are
    // skipped by name.
    for (const Source& source : FindSources(workshop.layers, ".")) {
        if (source.name != "icon") continue;
        const Files icon = workshop.Build(source);
        if (icon.size() != 1) throw SourceError(source.Place(), "an icon is one <texture>");
        files[machine.IconName() + ".png"] = icon.begin()->second;
    }
    return files;
}

// The previous catalogue is read before it is overwritten, since the new versions are counted from
// it. The new one is written last, when the files it lists are in place.
void WriteServed(const Path& folder, const std::vector<Machine>& machines, const Files& served) {
    const Path file = folder / "catalogue.json";
    const Json::Value previous =
        std::filesystem::exists(file) ? Blaming(file, [&] { return ParseJson(ReadFile(file)); }) : Json::Value();
    for (const auto& [name, content] : served) WriteFile(folder / "assets" / name, content);
    for (const Path& stale : ListFolder(folder / "assets")) {
        if (!served.contains(stale.filename())) std::filesystem::remove(stale);
    }
    WriteFile(file, JsonText(MakeCatalogue(machines, served, previous), "  "));
}

}  // namespace

void BuildProject(const Path& sources, const Path& output, const Cache& cache) {
    const std::vector<Machine> machines = ReadMachines(sources);
    Files package;
    std::vector<Files> machineFiles(machines.size());
    // Job 0 is the package and job n is machine n - 1. Each job writes to its own place, made
    // beforehand, so they need no lock.
    ParallelFor(machines.size() + 1, [&](std::size_t job) {
        if (job == 0) {
            package = BuildPackage(sources, cache);
        } else {
            machineFiles[job - 1] = BuildMachine(machines[job - 1], sources, cache);
        }
    });

    Files served;
    for (Files& files : machineFiles) AddFiles(served, std::move(files));
    for (const Machine& machine : machines) {
        if (!machine.bundled) continue;
        for (const ArchiveKind& kind : kArchiveKinds) {
            package[machine.ArchiveName(kind)] = served.at(machine.ArchiveName(kind));
        }
    }
    WriteFile(output / "pawfall.zip", Zip(package, "assets/"));
    WriteServed(output / "served", machines, served);
}

}  // namespace assets
