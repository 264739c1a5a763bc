#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

// Keeps the terminal quiet while it lives: the engine's log, and whatever other libraries print, go to a file. A full
// file becomes "<name>.old", so the two together stay bounded.
class LogFile {
public:
    static constexpr long kFullSize = 1 << 20;

    // Throws std::runtime_error when the file cannot be written.
    explicit LogFile(std::filesystem::path file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    bool Redirect() const;
    void Write(std::string_view line) const;

    std::filesystem::path file_;
    int terminalOutput_;
    int terminalErrors_;
};

}  // namespace desktop
