#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Another program, started without a shell. If it still runs when this goes, it is killed with all that it started.
class ChildProcess {
public:
    // The exit status of a program that could not be started. One ended by a signal gives 128 plus its number.
    static constexpr int kNotStarted = 127;

    // The program is looked up on the PATH. Its output and errors go to `outputFile`, or else where ours go.
    explicit ChildProcess(std::vector<std::string> command, const std::string& outputFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id_; }
    // The exit status, or none while it runs.
    std::optional<int> Poll();
    int Wait();
    void Signal(int signal) const;

private:
    void Reap(int options);

    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace desktop
