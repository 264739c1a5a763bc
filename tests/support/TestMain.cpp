// The main function of every test program.

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

// There only under AddressSanitizer.
extern "C" [[gnu::weak]] void __lsan_do_leak_check();  // NOLINT(bugprone-reserved-identifier)

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "*", 1);
    // Tests run side by side, so software GL gains nothing from threads of its own.
    setenv("LP_NUM_THREADS", "0", 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();

    // As in the game, the JVM and detached workers still run, so no static destructor may.
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    std::fflush(nullptr);
    std::_Exit(status);
}
