#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "server/GameServer.h"
#include "server/Record.h"
#include "tests/player/GameContent.h"

namespace support {

// The real game server on the engine's clock, with a back door to its records.
class TestServer {
public:
    // `url` is where the game finds it: a TestNetwork's.
    TestServer(const GameContent& content, const std::filesystem::path& dataFolder, const std::string& url);

    int Port() const { return server_.Port(); }
    server::GameService& Service() { return server_.Service(); }

    server::Record RecordOf(const std::string& userId);
    // Sets these attributes, by the names that the record has on the server, and keeps the others.
    void Update(const std::string& userId, const std::map<std::string, std::int64_t>& numbers,
                const std::map<std::string, std::string>& texts = {});

private:
    server::GameServer server_;
};

}  // namespace support
