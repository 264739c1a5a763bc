#pragma once

// The sanitizers replace operator new themselves, so the counter and the tests that read it are left out of their
// builds.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define PAWFALL_COUNTS_ALLOCATIONS

namespace support {

// How many times operator new has run on this thread, outside the fixture's own work (see FixtureWork). Only the test
// programs that link the counter have it.
int AllocationsOnThisThread();

}  // namespace support

#endif
