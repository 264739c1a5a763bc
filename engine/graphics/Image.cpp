#include "engine/graphics/Image.h"

#include <png.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr int kOpaque = 255;

void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += Image::kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + kOpaque / 2) / kOpaque;
    }
}

std::vector<std::uint8_t> Unpremultiplied(std::vector<std::uint8_t> pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += Image::kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = std::min(kOpaque, (pixel[channel] * kOpaque + alpha / 2) / alpha);
        }
    }
    return pixels;
}

}  // namespace

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, void (*)(png_image*)> reader(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (png.width > kMaxSide || png.height > kMaxSide) return std::nullopt;

    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    if (!opaque) Premultiply(image.pixels);
    return image;
}

std::optional<Image> Image::Load(std::string_view name) {
    const auto bytes = files::Read(name);
    auto image = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!image) LogMissingAsset("Cannot read the picture %s", std::string(name).c_str());
    return image;
}

std::string Image::EncodePng() const {
    if (pixels.empty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    const bool written =
        png_image_write_to_memory(&png, bytes.data(), &size, 0, Unpremultiplied(pixels).data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

}  // namespace engine
