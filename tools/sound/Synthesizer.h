#pragma once

#include "tools/sound/Audio.h"
#include "tools/sound/Score.h"

namespace assets {

// The score played with the sound font, mixed, and brought to its level or as near as it gets without clipping.
Audio Perform(const Score& score, bool mono);

}  // namespace assets
