#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"

namespace engine {

// Sets a UTF-8 text in white. None for an empty text and for a font that cannot be read.
std::optional<Image> RenderText(std::string_view text, const TextStyle& style);

}  // namespace engine
