#pragma once

// The wish to end the game, from the window, the Java side or a signal.
namespace desktop::quit {

// Turns SIGINT, SIGTERM and SIGHUP into a request. Call it before any other thread starts.
void ListenForSignals();

// From any thread. Wakes a loop that waits for SDL's events.
void Request();
bool IsRequested();

}  // namespace desktop::quit
