#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture in memory: red, green, blue and alpha bytes, premultiplied by alpha, the top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // None for anything but a whole PNG of at most kMaxSide pixels a side. The pixels are the file's own, scaled to
    // 8 bits, whatever gamma it declares.
    static std::optional<Image> DecodePng(std::string_view bytes);
    // The same from a file (see FileUtils.h); a failure is logged.
    static std::optional<Image> Load(std::string_view name);
    // Empty for an image without pixels.
    std::string EncodePng() const;
};

}  // namespace engine
