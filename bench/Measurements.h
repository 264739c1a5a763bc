#pragma once

#include <string>

namespace bench {

// Prints one `name: value` line.
void Report(const std::string& name, double value, int decimals = 0);

// Each machine's return and frequencies, and how fast spins are decided.
void MeasureMachines();

}  // namespace bench
