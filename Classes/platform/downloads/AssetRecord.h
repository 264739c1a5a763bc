#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"

namespace quorvel {

// One archive of a machine. It travels to the asset manager as a dictionary with keys named like these members.
struct AssetRecord {
    std::string fileName;  // in the documents folder
    std::string url;
    std::string md5checksum;  // in lower case
    std::string fileVersion;  // a number

    static AssetRecord FromDictionary(const engine::Dictionary& record);
    engine::Ref<engine::Dictionary> ToDictionary() const;
    float Version() const;
};

// Whether a name from the server is a single path component, and so stays inside the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

enum class AssetStatus {
    Idle = 0,
    Downloading = 1,
    Completed = 2,  // answer with CloseCurrentDownloadAndExtract
    UpToDate = 3,
    Waiting = 4,  // archives are due, but another folder's download is open
    Failed = 5,   // answer with CloseFailedDownloadAndExtract
};

}  // namespace quorvel
