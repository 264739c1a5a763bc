#pragma once

namespace support {

// Marks what the test fixture does on the game's own threads, such as keeping a copy of each log line, so that the
// allocation counter leaves it out and counts only the game's. Scopes may nest.
class FixtureWork {
public:
    FixtureWork();
    ~FixtureWork();
    FixtureWork(const FixtureWork&) = delete;
    FixtureWork& operator=(const FixtureWork&) = delete;

    // Whether this thread is within such a scope.
    static bool IsUnderway();
};

}  // namespace support
