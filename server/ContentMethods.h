#pragma once

#include <filesystem>
#include <string>

#include "server/Request.h"
#include "server/ServerOptions.h"

namespace server {

inline constexpr char kTrackerPath[] = "/tracker";

// The methods that answer from files. Each call reads them anew, so an edit shows at the next sign-in.
class ContentMethods {
public:
    ContentMethods(const ServerOptions& options, std::string baseUrl);

    Json::Value GetGameConfig(const Request& request);
    Json::Value GetGameData(const Request& request);
    Json::Value GetMachineConfig(const Request& request);
    Json::Value GetCrossPromo(const Request& request);
    Json::Value GetTestReel(const Request& request);

private:
    std::filesystem::path contentFolder_;
    std::filesystem::path servedFolder_;
    std::string baseUrl_;
};

}  // namespace server
