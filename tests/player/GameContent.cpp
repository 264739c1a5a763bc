/*
 * Builds a private, editable copy of the game's content in a temporary folder and rewrites JSON
 * files and zip archives inside it. The edits share one path: read the text, let the caller change
 * it, and swap in a new file. A machine edit goes through the catalogue, because the archive, its
 * checksum there and the copy inside the application package have to agree.
 */
#include "tests/player/GameContent.h"

#include <algorithm>
#include <stdexcept>

#include "desktop/host/ChildProcess.h"
#include "desktop/host/InstallFolder.h"
#include "server/JsonText.h"
#include "server/ServerOptions.h"
#include "tests/support/Zip.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// The large files are only linked, so a rigged one must replace its link rather than be written through it.
void LinkFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        // Directories are created for real and only files become links, so a replacement always
        // lands in the private tree.
        entry.is_directory() ? LinkFiles(entry, target) : fs::create_symlink(entry, target);
    }
}

// Renaming over a link replaces the link itself, whereas writing to it would change the build's
// own file. The new file lies next to the old one, so the rename stays on one file system and
// swaps it in a single step.
void Replace(const fs::path& file, const std::string& content) {
    const fs::path next = file.string() + ".new";
    WriteFile(next, content);
    fs::rename(next, file);
}

// Keeps its own copy of the edit, so the result may outlive the argument. Text that does not parse
// throws before the edit runs.
GameContent::TextEdit AsTextEdit(const GameContent::JsonEdit& edit) {
    return [edit](std::string& text) {
        Json::Value json = server::ParseJson(text).value();
        edit(json);
        text = server::WriteJson(json);
    };
}

void EditJsonFile(const fs::path& file, const GameContent::JsonEdit& edit) {
    // Resolving the path throws when the file is missing. The result is still written to the
    // unresolved path, so a link is replaced and its target stays as it was.
    std::string text = ReadFile(fs::canonical(file));
    AsTextEdit(edit)(text);
    Replace(file, text);
}

// False when the archive has no such entry.
bool EditArchive(const fs::path& archive, const std::string& name, const GameContent::TextEdit& edit) {
    ZipEntries entries = ReadZip(archive);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& each) { return each.name == name; });
    if (found == entries.end()) return false;
    edit(found->content);
    Replace(archive, ZipBytes(entries));
    return true;
}

std::string Md5Of(const fs::path& file) {
    constexpr std::size_t kDigits = 32;
    const TempFolder folder;
    // The output has to be complete before it is read. md5sum prints 32 hexadecimal digits and
    // then the file name, which is cut off.
    desktop::ChildProcess({"md5sum", file}, folder / "sum").Wait();
    return folder.Read("sum").substr(0, kDigits);
}

// Symbol ids are written as strings: the strips {{1, 2}, {3}} become [["1","2"],["3"]].
Json::Value ToJson(const GameContent::Strips& strips) {
    Json::Value reels(Json::arrayValue);
    for (const auto& strip : strips) {
        Json::Value& reel = reels.append(Json::arrayValue);
        for (const int symbol : strip) reel.append(std::to_string(symbol));
    }
    return reels;
}

}  // namespace

GameContent::GameContent() {
    const server::ServerOptions built;
    // Copied in full, unlike the served files and the package, which are only linked.
    fs::copy(built.contentFolder, ContentFolder(), fs::copy_options::recursive);
    LinkFiles(built.servedFolder, ServedFolder());
    fs::create_symlink(desktop::InstalledPackage(), Package());
}

void GameContent::EditContent(const std::string& file, const JsonEdit& edit) {
    EditJsonFile(ContentFolder() / file, edit);
}

void GameContent::EditCatalogue(const std::string& machine, const JsonEdit& edit) {
    EditJsonFile(ServedFolder() / "catalogue.json", [&](Json::Value& catalogue) {
        for (Json::Value& entry : catalogue["machines"]) {
            if (entry["machineName"] == machine) return edit(entry);
        }
        // Thrown before the catalogue is written back, so an unknown machine leaves it unchanged.
        throw std::runtime_error("the catalogue has no " + machine);
    });
}

void GameContent::EditMachineFile(const std::string& machine, const std::string& file, const TextEdit& edit) {
    EditCatalogue(machine, [&](Json::Value& entry) {
        // The packs are tried in this order and only the first one that contains the file is
        // changed.
        for (const std::string pack : {"symbolDefinition", "machineSkin", "symbolSkin", "soundSkin"}) {
            const fs::path archive = ServedFolder() / "assets" / entry[pack + "URL"].asString();
            if (!EditArchive(archive, file, edit)) continue;
            // Taken after the archive has been rewritten, since the checksum must match the new
            // bytes. The catalogue itself is saved last, when this function has returned.
            entry[pack + "Checksum"] = Md5Of(archive);
            return ReplaceIfPackaged(archive);
        }
        throw std::runtime_error(machine + " has no " + file);
    });
}

void GameContent::EditMachineJson(const std::string& machine, const std::string& file, const JsonEdit& edit) {
    EditMachineFile(machine, file, AsTextEdit(edit));
}

void GameContent::SetReels(const std::string& machine, const Strips& reels, const Strips& freeSpinReels) {
    EditMachineJson(machine, "SymbolDefinition.json", [&](Json::Value& definition) {
        definition["Reels"] = ToJson(reels);
        definition["FreeSpinReels"] = ToJson(freeSpinReels.empty() ? reels : freeSpinReels);
    });
}

void GameContent::ReplaceIfPackaged(const fs::path& archive) {
    // The package keeps its archives under assets/ by file name. The result is ignored on purpose:
    // an archive that is not packaged leaves the package as it is.
    EditArchive(Package(), "assets" / archive.filename(), [&](std::string& content) { content = ReadFile(archive); });
}

}  // namespace support
