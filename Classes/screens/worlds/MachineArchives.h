#pragma once

#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "platform/downloads/AssetRecord.h"

namespace vodezeri {

// A machine's four archives, as its catalogue entry describes them, and their way to the asset manager.
class MachineArchives {
public:
    explicit MachineArchives(const engine::Dictionary& machine);

    // Starts a download if the manager is idle and an archive is out of date; otherwise only reports.
    quorvel::AssetStatus DownloadAndExtract() const;
    // Unpacks the copies that came with the application. A missing one is recorded as version 0.
    void ExtractPackaged() const;

private:
    struct Archive {
        quorvel::AssetRecord served;
        std::string packagedVersion;
    };

    std::string machineName_;
    std::vector<Archive> archives_;
};

}  // namespace vodezeri
