#pragma once

#include <string>

namespace support {

// For a test that runs parts of itself in child processes (see RunLaunches): the word for `env` that starts a child
// with the leak check off. A child ends as the game does, with the JVM's threads about, and tells only whether its part
// went well; the tests that run in a process of their own keep the check.
std::string WithoutLeakCheck();

// How a child process ended, from the status that desktop::ChildProcess gives: "exit status 1", or "signal 11
// (Segmentation fault)" for one that a signal ended.
std::string HowItEnded(int status);

// The last `count` lines of a text, or all of it when it has fewer.
std::string LastLines(const std::string& text, int count);

}  // namespace support
