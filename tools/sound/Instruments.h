#pragma once

#include <string>

namespace assets {

// The General MIDI numbers, from 0, behind a score's names. Both throw at an unknown name.
int ProgramOf(const std::string& instrument);
int KeyOfDrum(const std::string& drum);

}  // namespace assets
