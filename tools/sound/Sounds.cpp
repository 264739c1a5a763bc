#include "tools/sound/Sounds.h"

#include "tools/common/Error.h"

namespace assets {

Files BuildSounds(const Path& file, const Cache&) {
    throw SourceError(file, "scores cannot be played yet");
}

}  // namespace assets
