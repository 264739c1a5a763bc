/*
 * Turns the queue into file text and back, and keeps its saves in order. Loading unescapes each
 * stored string and cuts it into events; saving writes one string for each event. Each save gets a
 * rising number on the game thread, and Write drops a version whose number is not above the last
 * one written. SaveSoon leaves its version in next_ for a worker, which runs until it finds none
 * there.
 */
#include "platform/analytics/AnalyticsQueueFile.h"

#include "TSYEngine/Files/JsonDocuments.h"
#include "TSYEngine/JSON/JsonEscape.h"
#include "TSYEngine/Threads/Thread.h"

namespace tessaly {

namespace {

constexpr char kQueueFile[] = "TSYInHouseAnalyticsDataQueue.json";

// The file's strings hold the entries in escaped form. One that is not escaped begins with its event's first name.
std::string RestoreEntry(const std::string& stored) {
    // An escaped event begins with a brace and a backslash, so this test cannot take one for plain
    // text.
    if (stored.starts_with("{\"")) return stored;
    return engine::TextOf(TSYJSONParser::ParseData('"' + stored + '"').get());
}

// Cuts an entry at the commas that stand outside every string and bracket.
void AppendEventsOf(const std::string& entry, AnalyticsQueueFile::Events& events) {
    const auto append = [&](std::size_t begin, std::size_t end) {
        // Anything but events would spoil every batch that it joined.
        if (entry[begin] == '{') events.push_back(std::make_shared<const std::string>(entry, begin, end - begin));
    };
    // In {"a":1},{"b":[2,3]} the comma at index 7 cuts, at depth 0; the one between 2 and 3 stands
    // at depth 2 and does not.
    std::size_t begin = 0;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < entry.size(); ++at) {
        const char c = entry[at];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\') ++at;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            append(begin, at);
            begin = at + 1;
        }
    }
    if (begin < entry.size()) append(begin, entry.size());
}

std::string FileText(const AnalyticsQueueFile::Events& events) {
    std::string text = "[";
    for (const AnalyticsQueueFile::Event& event : events) {
        if (text.size() > 1) text += ',';
        // This escape is the one that RestoreEntry undoes after the array has been parsed.
        text += TSYJson::Quote(TSYJson::Escape(*event));
    }
    return text + ']';
}

}  // namespace

AnalyticsQueueFile::Events AnalyticsQueueFile::Load() {
    const auto stored = LoadJsonDocument<engine::Array>(kQueueFile);
    std::vector<std::string> entries;
    for (const auto& text : *stored) entries.push_back(RestoreEntry(engine::TextOf(text.get())));
    return EventsOf(entries);
}

AnalyticsQueueFile::Events AnalyticsQueueFile::EventsOf(const std::vector<std::string>& entries) {
    Events events;
    for (const std::string& entry : entries) AppendEventsOf(entry, events);
    return events;
}

void AnalyticsQueueFile::SaveSoon(Events events) {
    const system_util::ScopedLock lock(waiting_);
    // May replace a version that still waits; nothing is lost, as each holds the whole queue.
    next_ = Version{++lastNumber_, std::move(events)};
    // A worker that cannot be made leaves the version waiting for the next save.
    if (!working_) working_ = system_util::StartWorker(this, &AnalyticsQueueFile::WriteOnWorker);
}

void AnalyticsQueueFile::SaveNow(Events events) {
    // If SaveSoon took 4 and this takes 5 and writes first, the worker's 4 is dropped in Write.
    Write({++lastNumber_, std::move(events)});
}

void AnalyticsQueueFile::WriteOnWorker() {
    for (;;) {
        std::optional<Version> version;
        {
            const system_util::ScopedLock lock(waiting_);
            // Cleared under the lock that showed next_ empty, so a SaveSoon that comes later
            // starts a new worker.
            working_ = next_.has_value();
            if (!working_) return;
            version.swap(next_);
        }
        // Outside the waiting_ lock, so that SaveSoon need not wait for the disk.
        Write(*version);
    }
}

void AnalyticsQueueFile::Write(const Version& version) {
    const system_util::ScopedLock lock(writing_);
    if (version.number <= written_) return;
    TSYFileSaverAdapter::SaveFileContentToDocuments(kQueueFile, FileText(version.events));
    written_ = version.number;
}

}  // namespace tessaly
