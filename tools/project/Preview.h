#pragma once

#include "tools/common/Cache.h"
#include "tools/picture/Bitmap.h"

namespace assets {

struct PreviewRequest {
    // Sheets or files, from the assets folder.
    std::vector<std::string> sources;
    // The frames of the contact sheet, as shell patterns; all when there are none.
    std::vector<std::string> patterns;
    // The frames of a screen, bottom first, as NAME or NAME@X,Y.
    std::vector<std::string> layers;
    // Whose variables and kit the machines' sources get; by default the first machine of their world.
    std::string machine;
};

// A screen when the request has layers, otherwise a contact sheet.
Bitmap Preview(const Path& sources, const PreviewRequest& request, const Cache& cache);

}  // namespace assets
