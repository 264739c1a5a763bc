#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The engine's own settings: texts by key, kept in one XML file. Game thread only.
class SettingsStore {
public:
    // The store in the writable folder.
    static SettingsStore& GetInstance();

    // A missing file gives an empty store, and so does a damaged one, which is logged.
    explicit SettingsStore(std::string path);

    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    void Set(const std::string& key, std::string value);
    // Writes the file if anything changed. False when it could not be written.
    bool Flush();

private:
    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
