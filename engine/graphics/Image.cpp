#include "engine/graphics/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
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

// Where libpng takes a file's bytes from.
struct Source {
    std::string_view bytes;
    std::size_t offset = 0;
};

void ReadSource(png_structp png, png_bytep data, std::size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (length > source.bytes.size() - source.offset) png_error(png, "the picture is cut short");
    std::memcpy(data, source.bytes.data() + source.offset, length);
    source.offset += length;
}

// A failure returns to ReadPixels without a word; a broken picture is reported by whoever asked for it.
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

struct PngReader {
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
};

// Every kind of PNG becomes 8-bit RGBA holding the file's own values: palettes, grey and tRNS are expanded, 16 bits
// are scaled down and no gamma is applied, whatever gAMA, sRGB or iCCP say. A libpng failure comes back here by
// longjmp, so this frame holds nothing that needs destroying.
bool ReadPixels(png_structp png, png_infop info, Image& image, bool& opaque) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width > Image::kMaxSide || height > Image::kMaxSide) return false;

    opaque = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, kOpaque, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const std::size_t stride = std::size_t{Image::kBytesPerPixel} * width;
    if (png_get_rowbytes(png, info) != stride) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(stride * height);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 row = 0; row < height; ++row) png_read_row(png, &image.pixels[row * stride], nullptr);
    }
    png_read_end(png, nullptr);  // through IEND, so that a file cut after its pixels is refused
    return true;
}

}  // namespace

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    PngReader reader;
    Source source{bytes};
    Image image;
    bool opaque = false;
    if (!reader.info) return std::nullopt;
    png_set_read_fn(reader.png, &source, ReadSource);
    if (!ReadPixels(reader.png, reader.info, image, opaque)) return std::nullopt;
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
