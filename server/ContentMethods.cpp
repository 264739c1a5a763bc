/*
 * Answers requests from JSON files in two folders: the served folder holds the machine catalogue,
 * the content folder the rest. Each method reads what it needs through ReadJsonFile, which throws
 * when there is no JSON to be had. The configuration, the tables and the offers then go through
 * WithLeavesAsText and are wrapped in an object under the name that the reply needs.
 */
#include "server/ContentMethods.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "server/JsonText.h"

namespace server {
namespace {

Json::Value ReadJsonFile(const std::filesystem::path& path) {
    std::ostringstream text;
    // A file that cannot be opened adds no characters, so a missing file and a broken one both end
    // at the check below.
    text << std::ifstream(path).rdbuf();
    if (auto value = ParseJson(text.str())) return *value;
    throw std::runtime_error(path.filename().string() + " is missing or is not JSON");
}

// The files hold numbers as numbers; the game reads every value of a table from a text.
Json::Value WithLeavesAsText(Json::Value value) {
    if (value.isArray() || value.isObject()) {
        // The value is this call's own copy, so replacing its children leaves the caller's tree as
        // it was.
        for (Json::Value& child : value) child = WithLeavesAsText(child);
        return value;
    }
    // Fractions go through a stream, which keeps six significant digits: 0.1 stays "0.1" and
    // 0.12345678 becomes "0.123457". asString can write 0.1 with 17 digits.
    if (value.type() != Json::realValue) return value.asString();
    std::ostringstream text;
    text << value.asDouble();
    return text.str();
}

}  // namespace

ContentMethods::ContentMethods(const ServerOptions& options, std::string baseUrl)
    : contentFolder_(options.contentFolder), servedFolder_(options.servedFolder), baseUrl_(std::move(baseUrl)) {}

Json::Value ContentMethods::GetGameConfig(const Request&) {
    Json::Value gameConfig = ReadJsonFile(contentFolder_ / "config.json");
    // A reference into gameConfig, so the changes made through it are part of the reply.
    Json::Value& config = gameConfig["config"];
    config = WithLeavesAsText(config);
    // Only fills a gap: an address given in the file wins over this server's own tracker.
    if (!config.isMember("inhouseAnalyticsURL")) config["inhouseAnalyticsURL"] = baseUrl_ + kTrackerPath;
    return JsonObject({{"gameConfig", gameConfig}});
}

Json::Value ContentMethods::GetGameData(const Request&) {
    Json::Value tables(Json::objectValue);
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(contentFolder_ / "tables")) {
        // The file's name is the table's name: levels.json becomes "levels". Files with another
        // ending are passed over.
        if (file.extension() == ".json") tables[file.stem()] = WithLeavesAsText(ReadJsonFile(file));
    }
    return JsonObject({{"content", tables}});
}

// Goes out as it stands, with its numbers still numbers.
Json::Value ContentMethods::GetMachineConfig(const Request&) {
    return ReadJsonFile(servedFolder_ / "catalogue.json");
}

Json::Value ContentMethods::GetCrossPromo(const Request& request) {
    const Json::Value offersByPlatform = ReadJsonFile(contentFolder_ / "crossPromos.json");
    // A platform without an entry gets an empty list, not an error.
    return JsonObject({{"data", WithLeavesAsText(offersByPlatform.get(request.Text(0), Json::arrayValue))}});
}

Json::Value ContentMethods::GetTestReel(const Request&) {
    return ReadJsonFile(contentFolder_ / "testReel.json");
}

}  // namespace server
