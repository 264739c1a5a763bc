/*
 * Silences the engine's log and runs two measurements in order, exiting with 1 if a standard
 * exception ends either; Report flushes each line, so earlier results survive a later failure.
 */
#include <cstdio>
#include <exception>

#include "bench/Measurements.h"
#include "engine/core/Log.h"

void bench::Report(const std::string& name, double value, int decimals) {
    std::printf("%s: %.*f\n", name.c_str(), decimals, value);
    std::fflush(stdout);
}

int main() {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    try {
        bench::MeasureContent();
        bench::MeasureMachines();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pawfall-bench: %s\n", error.what());
        return 1;
    }
}
