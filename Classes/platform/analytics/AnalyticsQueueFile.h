#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TSYEngine/Threads/Mutex.h"
#include "engine/core/Ref.h"

namespace tessaly {

// The analytics queue's file in the documents folder: a JSON array of strings, oldest first, each an entry's text
// escaped as the body of a JSON string. Each entry is one event, or several joined by commas as earlier versions of
// the game left them after a failed post.
//
// A save writes the whole queue, so it runs on a worker and the game thread only copies the queue's handles. Saves
// follow one another, an older never replaces a newer on disk, and one that is asked for while another is at work is
// written after it, in place of any other that waits.
class AnalyticsQueueFile : public engine::Object {
public:
    // An event's JSON text. Never changed once queued, so that a worker may read it while the queue moves on.
    using Event = std::shared_ptr<const std::string>;
    using Events = std::deque<Event>;

    // The events of the file, entries that hold several taken apart. Empty when the file is missing or damaged.
    static Events Load();
    // One event for each that the entries hold, oldest first; an entry that holds no event is left out.
    static Events EventsOf(const std::vector<std::string>& entries);

    // Returns at once; a worker writes these.
    void SaveSoon(Events events);
    // Writes these before it returns, after the save at work.
    void SaveNow(Events events);

private:
    struct Version {
        std::uint64_t number;
        Events events;
    };

    void WriteOnWorker();
    void Write(const Version& version);

    std::uint64_t lastNumber_ = 0;  // game thread
    system_util::Mutex waiting_;    // guards `next_` and `working_`
    std::optional<Version> next_;
    bool working_ = false;        // a worker has been started and has not finished
    system_util::Mutex writing_;  // held while the file is written, and guards `written_`
    std::uint64_t written_ = 0;   // the number of the version on disk
};

}  // namespace tessaly
