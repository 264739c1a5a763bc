#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace server {

// Where a server finds and keeps things. The defaults are the content and the archives of this build.
struct ServerOptions {
    ServerOptions();

    int port = 0;                         // 0 takes a free one
    std::string publicUrl;                // how the game reaches the server, when that is through a proxy
    std::filesystem::path dataFolder;     // holds the database; made when it is missing
    std::filesystem::path contentFolder;  // config.json, tables/ and the other readable files
    std::filesystem::path servedFolder;   // catalogue.json and assets/, from the asset builder
    std::function<std::int64_t()> clock;  // seconds since the epoch; called on the server's threads
};

}  // namespace server
