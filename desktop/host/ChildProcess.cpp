/*
 * Starts a program with posix_spawnp and turns its end into a single number. The constructor
 * either gets a process id or records kNotStarted. From then on status_ tells whether the child is
 * done, and Poll and Wait both fill it through Reap. Once it is set, the id is neither waited for
 * nor signalled again, since the system may give it to another process.
 */
#include "desktop/host/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace desktop {
namespace {

constexpr int kEndedBySignal = 128;

// How a child starts: in a process group of its own, with default signals and none of our sockets or locks.
struct SpawnSettings {
    explicit SpawnSettings(const std::string& outputFile) {
        sigset_t signals;
        posix_spawnattr_init(&attributes);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        // Without these flags the two signal sets would be ignored. The group number stays at its
        // default of 0, which makes the child lead a new group numbered like itself; the
        // destructor counts on that.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (!outputFile.empty()) {
            posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             S_IRUSR | S_IWUSR);
            // File actions run in the order they were added, so standard output is already the
            // file when it is copied here.
            posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        }
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t files;
};

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& outputFile) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of `command`, which must stay unchanged until the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const SpawnSettings settings(outputFile);
    if (posix_spawnp(&id_, arguments[0], &settings.files, &settings.attributes, arguments.data(), environ) != 0) {
        status_ = kNotStarted;
    }
}

ChildProcess::~ChildProcess() {
    // A child that never started has a status too, so the group kill below cannot run with an id
    // of 0, which would mean our own group.
    if (Poll()) return;
    kill(-id_, SIGKILL);
    Wait();
}

std::optional<int> ChildProcess::Poll() {
    if (!status_) Reap(WNOHANG);
    return status_;
}

int ChildProcess::Wait() {
    while (!status_) Reap(0);
    return *status_;
}

void ChildProcess::Signal(int signal) const {
    if (!status_) kill(id_, signal);
}

void ChildProcess::Reap(int options) {
    int state = 0;
    // With WNOHANG this gives 0 while the child runs, and status_ stays empty. An interrupted wait
    // leaves it empty too, so Wait tries again; another error sets it, which ends that loop.
    const pid_t ended = waitpid(id_, &state, options);
    if (ended == id_) {
        // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
        status_ = WIFEXITED(state) ? WEXITSTATUS(state) : kEndedBySignal + WTERMSIG(state);
    } else if (ended < 0 && errno != EINTR) {
        status_ = kNotStarted;
    }
}

}  // namespace desktop
