#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace support {

// Keeps the lines that any thread logs while it lives. They are still printed, and several may watch at once.
class LogWatcher {
public:
    // Which lines are kept; the missing assets' always are.
    using Filter = std::function<bool(std::string_view line)>;
    static bool AllLines(std::string_view /*line*/) { return true; }

    explicit LogWatcher(Filter keep = AllLines);
    ~LogWatcher();
    LogWatcher(const LogWatcher&) = delete;
    LogWatcher& operator=(const LogWatcher&) = delete;

    // The lines that contain the text.
    std::vector<std::string> Lines(std::string_view text = {}) const;
    int Count(std::string_view text) const { return static_cast<int>(Lines(text).size()); }
    bool Saw(std::string_view text) const { return Count(text) > 0; }
    // The lines of engine::LogMissingAsset.
    std::vector<std::string> MissingAssets() const;

    void Clear();

private:
    static void Distribute(engine::LogLevel level, std::string_view line);

    Filter keep_;
    std::vector<std::string> lines_;
    std::vector<std::string> missingAssets_;
};

}  // namespace support
