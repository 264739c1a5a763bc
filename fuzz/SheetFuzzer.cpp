// A sprite sheet's frame list, as a downloaded machine brings it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text = fuzz::AsText(data, size);
    // The cache adds "-hd.json" or ".json", whichever the display wants.
    fuzz::WriteInput("sheet-hd.json", text);
    const std::string name = fuzz::WriteInput("sheet.json", text);
    const std::string sheet = name.substr(0, name.size() - std::string_view(".json").size());

    auto& cache = tessaly::TSYSpriteFrameCache::GetInstance();
    cache.LoadSpriteFramesFromFile(sheet);
    cache.SpriteAnimationByName(tessaly::TSYSpriteFrameCache::kRootFolder);
    cache.RemoveSpriteAnimationByName(sheet);
    cache.PurgeCachedData();
    return 0;
}
