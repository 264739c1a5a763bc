/*
 * Prints each log line and offers it to the watchers alive at that moment, which keep their own
 * copies. One mutex covers the list and the watchers' lines, as any thread may log.
 */
#include "tests/support/LogWatcher.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "tests/support/FixtureWork.h"

namespace support {
namespace {

// Guards the list, and the lines of each watcher on it.
std::mutex mutex;
std::vector<LogWatcher*> watchers;

}  // namespace

LogWatcher::LogWatcher(Filter keep) : keep_(std::move(keep)) {
    engine::SetLogSink(Distribute);
    const std::lock_guard lock(mutex);
    watchers.push_back(this);
}

LogWatcher::~LogWatcher() {
    // Once this lock is held, no thread is still writing to this watcher, and none will find it
    // afterwards.
    const std::lock_guard lock(mutex);
    std::erase(watchers, this);
}

std::vector<std::string> LogWatcher::Lines(std::string_view text) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

std::vector<std::string> LogWatcher::MissingAssets() const {
    const std::lock_guard lock(mutex);
    return missingAssets_;
}

void LogWatcher::Clear() {
    const std::lock_guard lock(mutex);
    lines_.clear();
    missingAssets_.clear();
}

void LogWatcher::Distribute(engine::LogLevel level, std::string_view line) {
    // Opened first, so that the copies made below are not counted as the game's allocations.
    const FixtureWork fixture;
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    const std::lock_guard lock(mutex);
    for (LogWatcher* watcher : watchers) {
        // The filter runs under the lock, which is not recursive, so it must not log or query a
        // watcher.
        if (watcher->keep_(line)) watcher->lines_.emplace_back(line);
        if (level == engine::LogLevel::MissingAsset) watcher->missingAssets_.emplace_back(line);
    }
}

}  // namespace support
