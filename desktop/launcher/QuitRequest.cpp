/*
 * Gathers the wishes to quit in an atomic flag, which can be polled, and an SDL_QUIT event, which
 * wakes a waiting loop; a detached thread turns the first signal into the same request.
 */
#include "desktop/launcher/QuitRequest.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace desktop::quit {
namespace {

// A game that has not ended by then is stuck, and should not need SIGKILL.
constexpr std::chrono::seconds kLongestWait{20};

std::atomic<bool> requested = false;

}  // namespace

void ListenForSignals() {
    // Writing to a closed connection then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // Threads started later inherit this mask, so the signals stay pending for sigwait instead of
    // killing the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        Request();
        std::this_thread::sleep_for(kLongestWait);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

void Request() {
    // Set before the event goes out, so a loop that the event wakes already finds IsRequested
    // true.
    requested = true;
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

bool IsRequested() {
    return requested;
}

}  // namespace desktop::quit
