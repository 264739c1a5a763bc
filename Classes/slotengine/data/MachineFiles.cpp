/*
 * Turns a machine folder's files into dictionaries, lists and texture leases. ReadJson gives the
 * root dictionary, and ListOf and EntriesOf walk it, handing out empty containers where data is
 * absent so that callers can loop without null checks. Sheets are leased under the folder path
 * plus the bare file name, and UseTexture looks a texture up by such a name.
 */
#include "slotengine/data/MachineFiles.h"

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/JSON/TSYJSONParser.h"
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "engine/core/Log.h"

namespace quorvel::machine_files {

using namespace tessaly;

std::string FolderOf(const std::string& machineId) {
    return TSYFileSaverAdapter::GetFilePathInDocuments(machineId) + '/';
}

engine::Ref<engine::Dictionary> ReadJson(const std::string& path) {
    auto content = TSYJSONParser::ParseData<engine::Dictionary>(TSYFileSaverAdapter::GetFileFileContent(path));
    if (!content) engine::Log("The machine file %s is missing or broken", path.c_str());
    return content;
}

const engine::Array& ListOf(const engine::Dictionary& dictionary, std::string_view key) {
    // Static because a reference to it is returned. A list that is found belongs to the
    // dictionary, so the caller must keep that alive.
    static const engine::Array kEmpty;
    const auto* list = dictionary.Find<engine::Array>(key);
    return list ? *list : kEmpty;
}

std::vector<const engine::Dictionary*> EntriesOf(const engine::Dictionary& dictionary, std::string_view key) {
    static const engine::Dictionary kEmpty;
    std::vector<const engine::Dictionary*> entries;
    for (const auto& item : ListOf(dictionary, key)) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item.get());
        // A wrong item is replaced and not skipped, so positions hold: in the pay table, row 3
        // must stay symbol 3's.
        entries.push_back(entry ? entry : &kEmpty);
    }
    return entries;
}

std::string BaseName(std::string_view file) {
    const std::string name = TSYString::getStringByDeletingPathExtension(file);
    // "reels-hd.png" becomes "reels".
    return TSYString::replaceString(TSYString::replaceString(name, "-hd", ""), "-ipad", "");
}

std::string SheetName(const std::string& folder, std::string_view textureFile) {
    return folder + BaseName(TSYString::getLastPathComponent(textureFile));
}

SheetLease LeaseSheet(const std::string& name) {
    return SheetLease(name, SheetLease::Frames::RemoveAtEnd);
}

std::optional<std::vector<SheetLease>> LeaseUsedTextures(const std::string& folder,
                                                         const engine::Dictionary& definition) {
    std::vector<SheetLease> sheets;
    for (const auto& file : ListOf(definition, "UsedTextures")) {
        const std::string name = SheetName(folder, engine::TextOf(file.get()));
        // The lease enters the vector before the checks, so an early return drops this one
        // together with those taken before it.
        const bool hasPicture = sheets.emplace_back(LeaseSheet(name)).GetTexture()->GetEngineTexture() != nullptr;
        const bool hasFrames = TSYSpriteFrameCache::GetInstance().UnloadSpriteFramesFromFile(name);
        if (!hasPicture || !hasFrames) {
            engine::Log("The machine's sheet %s is missing or broken", name.c_str());
            return std::nullopt;
        }
    }
    return sheets;
}

void UseTexture(TSYBasicObject& object, const std::string& sheet) {
    object.SetTexture(TSYTextureCache::GetTextureWithName(sheet));
}

}  // namespace quorvel::machine_files
