/*
 * Counts open scopes for each thread separately, so one thread's fixture work never marks
 * another's.
 */
#include "tests/support/FixtureWork.h"

namespace support {
namespace {

thread_local int depth = 0;

}  // namespace

FixtureWork::FixtureWork() {
    ++depth;
}

FixtureWork::~FixtureWork() {
    --depth;
}

bool FixtureWork::IsUnderway() {
    return depth > 0;
}

}  // namespace support
