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

// The middle value, and the one below which 99% lie.
double Median(std::vector<double> values);
double Percentile99(std::vector<double> values);

// A bare loop on the current GL context and framebuffer: one frame of this many textured quads, each with its own
// vertices, drawn as the framework draws a sprite. Returns the game thread's time of each of `frames` frames.
std::vector<double> BareQuadFrames(int quads, int frames);

}  // namespace bench
