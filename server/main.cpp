/*
 * Reads the port and the data folder from the command line and serves until SIGINT or SIGTERM. An
 * exception on the way ends the program with a message and status 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/GameServer.h"

namespace {

constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;

void ServeUntilSignalled(const server::ServerOptions& options) {
    // Blocked before the server's threads start, so that they inherit it and the signal waits for this thread.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::GameServer server(options);
    // endl flushes, so a reader at the end of a pipe gets the address before the wait begins.
    std::cout << "Serving on " << server.Url() << std::endl;
    int received = 0;
    // Takes the signal without its default action, so the server is destroyed normally on return.
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::ServerOptions options;
    // Set before the option is added, since capture_default_str copies the current value into the
    // help.
    options.port = kDefaultPort;

    CLI::App app("The Pawfall Slots game server. It listens on loopback only.", "pawfall-server");
    app.add_option("--port", options.port, "The port; 0 takes a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "The folder for the database")->required();
    // Returns from main for --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    ServeUntilSignalled(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pawfall-server: " << error.what() << '\n';
    return 1;
}
