#pragma once

#include "tools/common/Cache.h"

namespace assets {

// Builds `output`/pawfall.zip and `output`/served from the assets folder, touching only the files that change. Throws
// at a bad source, before anything is written.
void BuildProject(const Path& sources, const Path& output, const Cache& cache);

}  // namespace assets
