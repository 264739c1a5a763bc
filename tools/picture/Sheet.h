#pragma once

#include "tools/common/Cache.h"
#include "tools/source/Kit.h"

namespace assets {

// The files that the sources make: the sheet `name` when they hold frames, and their lone textures and fonts.
Files BuildPictures(const std::string& name, const std::vector<Path>& sources, const Kit& kit, const Cache& cache);

}  // namespace assets
