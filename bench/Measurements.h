#pragma once

#include <string>

namespace bench {

// Prints one `name: value` line.
void Report(const std::string& name, double value, int decimals = 0);

// Gives the game the server's content tables, and returns their reply's text.
std::string LoadContent();

// What a question about the content costs, against parsing that reply.
void MeasureContent();
// Each machine's return and frequencies, and how fast spins are decided.
void MeasureMachines();

}  // namespace bench
