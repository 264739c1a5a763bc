/*
 * Formats a line in the calling thread, then hands it to the sink or to standard output under one
 * lock, so that lines from different threads do not mix.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/String.h"

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    LogSink sink;
};

Output& GetOutput() {
    // Never deleted, so logging still works while static objects are being destroyed.
    static auto& output = *new Output;
    return output;
}

void Write(LogLevel level, std::string_view line) {
    Output& output = GetOutput();
    const std::lock_guard lock(output.mutex);
    // The lock is held during the call, so a sink must not log or replace itself; the mutex cannot
    // be locked twice by one thread.
    if (output.sink) return output.sink(level, line);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A line that fits the buffer, as most do, is formatted on the stack and costs no allocation.
void WriteFormatted(LogLevel level, const char* format, std::va_list arguments) {
    std::array<char, 512> buffer;
    std::va_list firstPass;
    // vsnprintf uses up the list it is given, and FormatList may need the arguments again.
    va_copy(firstPass, arguments);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, firstPass);
    va_end(firstPass);
    // The length leaves out the closing zero, so 511 characters fit and 512 do not. A negative
    // length, for a formatting error, takes the long way too.
    if (length >= 0 && static_cast<std::size_t>(length) < buffer.size()) {
        return Write(level, {buffer.data(), static_cast<std::size_t>(length)});
    }
    Write(level, FormatList(format, arguments));
}

}  // namespace

void Log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    WriteFormatted(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void LogMissingAsset(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    WriteFormatted(LogLevel::MissingAsset, format, arguments);
    va_end(arguments);
}

void SetLogSink(LogSink sink) {
    Output& output = GetOutput();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

}  // namespace engine
