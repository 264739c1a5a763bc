/*
 * Helpers for reporting on child processes: the environment they start with, how they ended and
 * the tail of their output.
 */
#include "tests/support/ChildRuns.h"

#include <cstdlib>
#include <cstring>

#include "desktop/host/ChildProcess.h"

namespace support {
namespace {

constexpr int kEndedBySignal = 128;  // as ChildProcess reports a signal, and as a shell does

}  // namespace

std::string WithoutLeakCheck() {
    const char* options = std::getenv("ASAN_OPTIONS");
    // Comes last, so that it overrides a detect_leaks that the caller's own options may hold.
    return std::string("ASAN_OPTIONS=") + (options ? options : "") + ":detect_leaks=0";
}

std::string HowItEnded(int status) {
    // Tested first, because 127 would otherwise pass for an ordinary exit status below.
    if (status == desktop::ChildProcess::kNotStarted) return "exit status 127 (not started, or not found)";
    if (status <= kEndedBySignal) return "exit status " + std::to_string(status);
    const int signal = status - kEndedBySignal;
    return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

std::string LastLines(const std::string& text, int count) {
    if (count <= 0) return "";
    std::size_t start = text.size();
    if (start > 0 && text.back() == '\n') --start;  // a newline at the very end starts no line
    for (; count > 0; --count) {
        if (start == 0) return text;
        // Steps back one line each time: for "a\nb\nc\n" and 2, start goes from 5 to 3 to 1, which
        // gives "b\nc\n".
        start = text.rfind('\n', start - 1);
        if (start == std::string::npos) return text;
    }
    return text.substr(start + 1);
}

}  // namespace support
