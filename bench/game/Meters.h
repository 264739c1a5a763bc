#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What the game bench reads off the process: processor time, memory, heap allocations and draw calls.
namespace bench {

using Nanoseconds = std::chrono::nanoseconds;

Nanoseconds ThreadTime();
Nanoseconds ProcessTime();
// Of the threads of this process that go by one of these names, as far as the kernel's ticks tell.
Nanoseconds ThreadsTime(const std::vector<std::string>& names);
double ResidentMegabytes();
double PeakResidentMegabytes();

// Calls of glDrawArrays and glDrawElements on any thread.
std::int64_t DrawCalls();
// Calls of glBindTexture on any thread.
std::int64_t TextureBinds();

// The middle value, and the one below which 99% lie.
double Median(std::vector<double> values);
double Percentile99(std::vector<double> values);

// A bare loop on the current GL context and framebuffer: frames of textured quads, each with its own vertices, drawn
// as the framework draws a sprite. It changes GL state through the engine's cache, so that its frames may come between
// the game's on the game's thread.
class BareQuads {
public:
    BareQuads();
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    // Draws one frame of `quads` quads that binds a texture `binds` times, and returns the thread's time for it in
    // milliseconds.
    double Frame(int quads, int binds);

private:
    unsigned program_ = 0;
    unsigned textures_[2]{};
};

}  // namespace bench
