#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, MissingAsset };

// Writes one printf-style line. Safe from any thread.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

// The same for a frame, animation, texture, font, glyph or sound that is absent or unreadable: the game goes on
// without it, but a player would notice.
[[gnu::format(printf, 1, 2)]] void LogMissingAsset(const char* format, ...);

// Sends the lines elsewhere than to standard output; an empty sink restores that. Calls to the sink never overlap.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;
void SetLogSink(LogSink sink);

}  // namespace engine
