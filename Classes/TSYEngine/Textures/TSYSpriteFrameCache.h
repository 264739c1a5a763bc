#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TSYEngine/Textures/TSYSpriteAnimation.h"

namespace TSYJson {
class Object;
}

namespace tessaly {

// The frames of every loaded sheet, grouped into animations by folder name. A sheet's name is its file's without
// "-hd.json"; its texture is loaded apart (a SheetLease does both). Game thread only.
class TSYSpriteFrameCache {
public:
    using Folders = std::vector<std::string>;

    static constexpr char kRootFolder[] = "TSYDefaultRootFolder";

    static TSYSpriteFrameCache& GetInstance();

    void LoadSpriteFramesFromFile(const std::string& name, bool skipNonRetina = false);
    // Returns the folders that were new, or none when the text is not JSON. The frames before a broken one stay.
    std::optional<Folders> AddFramesFromDict(const std::string& text, bool skipNonRetina = false);
    TSYSpriteAnimation* SpriteAnimationByName(std::string_view folder) const;

    // Forgets a sheet and the folders that it brought. Objects keep the frames that they show.
    void RemoveSpriteAnimationByName(const std::string& name, bool skipNonRetina = false);
    // Frames are small, so they stay; tells whether the sheet is loaded.
    bool UnloadSpriteFramesFromFile(const std::string& name) const;
    void PurgeCachedData();
    void Dealloc() { animations_.clear(); }

private:
    TSYSpriteFrameCache() = default;
    void AddFrame(const TSYJson::Object& sheet, const TSYJson::Object& entry, float pixelsPerUnit, Folders& newFolders);

    std::map<std::string, engine::Ref<TSYSpriteAnimation>, std::less<>> animations_;
    std::map<std::string, Folders> loadedFiles_;
};

}  // namespace tessaly
