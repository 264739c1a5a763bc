/*
 * Reads a JSON dictionary from the application bundle and keeps it in the one shared manager.
 */
#include "TSYEngine/unused/TSYSpeechManager.h"

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/JSON/TSYJSONParser.h"
#include "engine/core/Log.h"

namespace tessaly {

TSYSpeechManager& TSYSpeechManager::GetInstance() {
    // Allocated once and never deleted, so it stays usable during program exit.
    static auto& instance = *new TSYSpeechManager;
    return instance;
}

bool TSYSpeechManager::LoadSpeechDataFromJSON(const std::string& name) {
    engine::Log("[TSY]Load speech data, filename = %s", name.c_str());
    const std::string file = TSYFileSaverAdapter::GetFilePathInBundle(name, "json");
    const auto data = TSYJSONParser::ParseData<engine::Dictionary>(TSYFileSaverAdapter::GetFileFileContent(file));
    if (!data) {
        engine::Log("Speech data JSON : %s Not loaded.....", name.c_str());
        return false;
    }
    // Replaced only after a successful parse, so a failed load keeps the old dictionary. Fetch
    // GetSpeechData again after a load, as this is another object.
    speechData_ = data;
    return true;
}

}  // namespace tessaly
