#pragma once

#include "tools/common/Cache.h"

namespace assets {

// The WAV and MP3 files of a score file.
Files BuildSounds(const Path& file, const Cache& cache);

}  // namespace assets
