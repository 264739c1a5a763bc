/*
 * Reads sheet descriptions in JSON and sorts their frames into animations, one for each folder in
 * the frames' file names. animations_ holds the result by folder, and loadedFiles_ remembers which
 * folders each file brought, so that a file is read once and can later be forgotten as a whole. A
 * load goes from LoadSpriteFramesFromFile through AddFramesFromDict to AddFrame for each entry.
 */
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"

#include <filesystem>
#include <utility>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/JSON/TSYJson.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace tessaly {
namespace {

using Path = std::filesystem::path;

std::string SheetFileName(const std::string& name, bool skipNonRetina) {
    return name + (EngineUtils::GetInstance().UsesHDArt(skipNonRetina) ? "-hd.json" : ".json");
}

std::string TextureNameOf(const TSYJson::Object& sheet) {
    constexpr std::string_view kHD = "-hd";
    std::string name = Path(sheet.getObject("meta").getString("image").getValue()).replace_extension().string();
    // Removes each "-hd" in turn, so that both art sizes lead to the same texture key:
    // "ui/lobby-hd.png" becomes "ui/lobby".
    for (auto at = name.find(kHD); at != std::string::npos; at = name.find(kHD, at)) name.erase(at, kHD.size());
    return name;
}

// Turns pixels into layout units and the trim into an offset from the bottom. At 2 pixels per
// unit, a source height of 100, a frame height of 60 and a trim of 10 at the top become 50, 30 and
// 5, so the offset is 50 - (30 + 5) = 15.
engine::Ref<TSYSpriteFrame> ReadFrame(const TSYJson::Object& entry, float pixelsPerUnit) {
    const auto units = [&](std::string_view object, std::string_view key) {
        return static_cast<float>(entry.getObject(object).getNumber(key).getValue() / pixelsPerUnit);
    };
    const TSYRectangle rect{units("frame", "x"), units("frame", "y"), units("frame", "w"), units("frame", "h")};
    const engine::Size size{units("sourceSize", "w"), units("sourceSize", "h")};
    // The file measures the trim from the top.
    const engine::Point offset{units("spriteSourceSize", "x"),
                               size.height - (rect.height + units("spriteSourceSize", "y"))};
    auto frame = engine::MakeRef<TSYSpriteFrame>();
    frame->InitializeSpriteFrameWithRect(rect, size, offset, entry.getBoolean("rotated").getValue());
    return frame;
}

}  // namespace

TSYSpriteFrameCache& TSYSpriteFrameCache::GetInstance() {
    static auto& instance = *new TSYSpriteFrameCache;
    return instance;
}

void TSYSpriteFrameCache::LoadSpriteFramesFromFile(const std::string& name, bool skipNonRetina) {
    engine::Log("[TSY]LoadSpritesFromFile, filename = %s", name.c_str());
    const std::string file = SheetFileName(name, skipNonRetina);
    if (loadedFiles_.contains(file)) {
        engine::Log("\n%s was already loaded", file.c_str());
        return;
    }
    const std::string path = engine::files::FullPath(file);
    engine::Log("[TSY] file_path = %s", path.c_str());
    if (auto folders = AddFramesFromDict(engine::files::Read(path).value_or(""), skipNonRetina)) {
        // A sheet that broke off partway is recorded too, so another load does not add its first
        // frames twice. One that gave no folder list is not recorded and will be tried again.
        loadedFiles_[file] = std::move(*folders);
    } else {
        engine::LogMissingAsset("sprite sheet not readable %s", path.c_str());
    }
}

std::optional<TSYSpriteFrameCache::Folders> TSYSpriteFrameCache::AddFramesFromDict(const std::string& text,
                                                                                   bool skipNonRetina) {
    // Must ask with the same flag as SheetFileName, so that the scale fits the file that was
    // chosen.
    const float pixelsPerUnit = EngineUtils::GetInstance().UsesHDArt(skipNonRetina) ? 2 : 1;
    std::optional<Folders> folders;
    try {
        const TSYJson::Root document(text);
        const TSYJson::Object& sheet = document.getObject();
        // Marks the point from which an error no longer counts as unreadable: a JsonError before
        // it returns none, and one after it returns the folders added so far.
        folders.emplace();
        for (const auto& entry : sheet.getArray("frames")) AddFrame(sheet, entry->toObject(), pixelsPerUnit, *folders);
    } catch (const TSYJson::JsonError& error) {
        if (folders) engine::LogMissingAsset("sprite sheet breaks off: %s", error.what());
    }
    return folders;
}

void TSYSpriteFrameCache::AddFrame(const TSYJson::Object& sheet, const TSYJson::Object& entry, float pixelsPerUnit,
                                   Folders& newFolders) {
    // The entry is read in full before animations_ changes, so a JsonError from a broken entry
    // leaves no half-made frame behind.
    auto frame = ReadFrame(entry, pixelsPerUnit);
    const Path path = entry.getString("filename").getValue();
    frame->name = path.stem().string();
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : kRootFolder;

    // The first frame of a new folder sets the animation's texture name and source size. For a
    // folder that already exists, the frame is just appended, and the folder stays listed under
    // the sheet that first brought it.
    if (!animations_.contains(folder)) {
        auto animation = engine::MakeRef<TSYSpriteAnimation>(TextureNameOf(sheet));
        animation->setSourceWidth(frame->sourceSize.width);
        animation->setSourceHeight(frame->sourceSize.height);
        animations_[folder] = std::move(animation);
        newFolders.push_back(folder);
    }
    animations_[folder]->AddFramesToAnimation(std::move(frame));
}

TSYSpriteAnimation* TSYSpriteFrameCache::SpriteAnimationByName(std::string_view folder) const {
    const auto found = animations_.find(folder);
    return found == animations_.end() ? nullptr : found->second.get();
}

void TSYSpriteFrameCache::RemoveSpriteAnimationByName(const std::string& name, bool skipNonRetina) {
    // Taking the record out also lets the next load read the file again, while the extracted node
    // keeps the folder names alive for the loop. A sheet that was not loaded gives an empty node.
    const auto record = loadedFiles_.extract(SheetFileName(name, skipNonRetina));
    if (!record) return;
    for (const std::string& folder : record.mapped()) animations_.erase(folder);
}

bool TSYSpriteFrameCache::UnloadSpriteFramesFromFile(const std::string& name) const {
    return loadedFiles_.contains(SheetFileName(name, false));
}

void TSYSpriteFrameCache::PurgeCachedData() {
    animations_.clear();
    // Cleared along with the animations, because a file name left here would make the next load
    // return early without any frames.
    loadedFiles_.clear();
}

}  // namespace tessaly
