#pragma once

#include <string>

#include "engine/core/Object.h"

namespace tessaly {

// Keeps single sheets up to date from a server's list of versions. The machines' archives have their own
// SlotEngineAssetManager.
class GameAssetVersionController : public engine::Object {
public:
    static GameAssetVersionController& sharedGameAssetVersionController();

    // Starts fetching the known sheets of which the list offers a newer version; false when there is none.
    bool CheckVersion(const std::string& serverList);

    // Moves a downloaded texture and its sheet file into the documents folder, and forgets the sheet's old frames.
    bool CheckAndSetNewAssetAvailable(const std::string& fileName) { return LoadAssetFromDownloadToAssets(fileName); }
    static bool LoadAssetFromDownloadToAssets(const std::string& fileName);

private:
    GameAssetVersionController();
    static void LoadAssetVersionListFromBundle();
    static void DropDownloadsOlderThanBundle();
};

}  // namespace tessaly
