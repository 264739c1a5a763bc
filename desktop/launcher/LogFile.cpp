/*
 * Puts the log file in place of standard output and standard error, and keeps copies of the old
 * descriptors for the destructor to restore. Engine lines reach Write through the log sink.
 */
#include "desktop/launcher/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace desktop {
namespace {

int Duplicate(int descriptor) {
    return fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

void MoveDescriptor(int from, int to) {
    // Unlike `from`, the copy stays open in programs that we start.
    dup2(from, to);
    close(from);
}

}  // namespace

LogFile::LogFile(std::filesystem::path file)
    : file_(std::move(file)), terminalOutput_(Duplicate(STDOUT_FILENO)), terminalErrors_(Duplicate(STDERR_FILENO)) {
    if (!Redirect()) throw std::runtime_error("cannot write the log " + file_.string());
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) { Write(line); });
}

LogFile::~LogFile() {
    // The sink holds `this`, so it goes first. The flush then sends buffered output to the log,
    // not to the terminal.
    engine::SetLogSink({});
    std::fflush(stdout);
    MoveDescriptor(terminalOutput_, STDOUT_FILENO);
    MoveDescriptor(terminalErrors_, STDERR_FILENO);
}

bool LogFile::Redirect() const {
    const int log = open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    if (log < 0) return false;
    dup2(log, STDOUT_FILENO);
    MoveDescriptor(log, STDERR_FILENO);
    return true;
}

void LogFile::Write(std::string_view line) const {
    if (lseek(STDERR_FILENO, 0, SEEK_END) >= kFullSize) {
        std::error_code ignored;
        std::filesystem::rename(file_, file_.string() + ".old", ignored);
        // The open descriptors follow the renamed file, so a new one has to be opened under the
        // old name.
        Redirect();
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace desktop
