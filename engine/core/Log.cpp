#include "engine/core/Log.h"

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
    static auto& output = *new Output;
    return output;
}

void Write(LogLevel level, const std::string& line) {
    Output& output = GetOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink) return output.sink(level, line);
    std::puts(line.c_str());
    std::fflush(stdout);
}

}  // namespace

void Log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Write(LogLevel::Info, FormatList(format, arguments));
    va_end(arguments);
}

void LogMissingAsset(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Write(LogLevel::MissingAsset, FormatList(format, arguments));
    va_end(arguments);
}

void SetLogSink(LogSink sink) {
    Output& output = GetOutput();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

}  // namespace engine
