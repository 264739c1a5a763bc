// Decoding a picture, which may come in a machine's archive from the server: cut off, corrupt, or of any colour type,
// depth and interlace that the format allows.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Image.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto image = engine::Image::DecodePng(fuzz::AsText(data, size));
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0 || image->width > engine::Image::kMaxSide ||
        image->height > engine::Image::kMaxSide) {
        fuzz::Finding("a decoded picture has a size out of range");
    }
    const auto bytes = static_cast<std::size_t>(image->width) * image->height * engine::Image::kBytesPerPixel;
    if (image->pixels.size() != bytes) fuzz::Finding("a decoded picture's pixels do not fill its size");
    return 0;
}
