/*
 * Holds a picture as 32-bit premultiplied ARGB pixels, the layout that cairo draws on directly.
 * Drawing lends the pixel memory to a cairo surface, while pasting, cropping and turning copy
 * pixels by index. A picture leaves as a PNG, for which the colours are unpremultiplied, or as
 * zlib data of the raw pixels, which Unpack restores. The dimensions are not part of that packed
 * data, so the caller has to keep them.
 */
#include "tools/picture/Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "tools/common/Handle.h"

namespace assets {
namespace {

constexpr int kPixelBytes = 4;
constexpr unsigned kOpaque = 255;

// The surface borrows the pixels and does not own them, so they must outlive it. The cast away
// from const is there because cairo takes a writable pointer even for a surface that is only read.
Handle<cairo_surface_t, cairo_surface_destroy> SurfaceOver(const std::uint32_t* pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * kPixelBytes), {}};
}

unsigned Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

// Frees both libpng structures however WritePng is left. Copying is forbidden because two copies
// would free them twice.
struct PngWriter {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    PngWriter() = default;
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void AppendTo(png_structp png, png_bytep bytes, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

// Unpremultiplied, top row first.
struct Rows {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<unsigned char> bytes;

    int Channels() const { return opaque ? 3 : 4; }
};

std::string WritePng(const Rows& rows) {
    std::string png;
    PngWriter writer;
    // libpng reports a failure by jumping back here.
    if (!writer.info || setjmp(png_jmpbuf(writer.png))) throw std::runtime_error("cannot write a PNG picture");
    png_set_write_fn(writer.png, &png, AppendTo, nullptr);
    png_set_IHDR(writer.png, writer.info, rows.width, rows.height, 8,
                 rows.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(writer.png, writer.info);
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * rows.Channels();
    for (int y = 0; y < rows.height; ++y) png_write_row(writer.png, &rows.bytes[y * rowBytes]);
    png_write_end(writer.png, writer.info);
    return png;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw std::runtime_error("a picture needs a width and a height");
    // New pixels are zero, which is fully transparent.
    pixels_.resize(static_cast<std::size_t>(width) * height);
}

void Bitmap::Draw(const std::function<void(cairo_t*)>& paint) {
    const auto surface = SurfaceOver(pixels_.data(), width_, height_);
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    paint(context.get());
    // Cairo may hold back drawing, so it is flushed into the pixels before the surface goes away.
    cairo_surface_flush(surface.get());
}

void Bitmap::SetAsSource(cairo_t* context, double x, double y) const {
    // The context keeps its own reference to the surface, so the handle may go at once. The pixels
    // still belong to this bitmap, which must stay alive and unmoved while it is the source.
    cairo_set_source_surface(context, SurfaceOver(pixels_.data(), width_, height_).get(), x, y);
}

// Overwrites pixels without blending and repeats the edge pixels `bleed` times around the picture.
// A source 4 wide at x = 10 with a bleed of 1 fills columns 9 to 14: column 9 repeats source
// column 0, and column 14 repeats column 3. Whatever falls outside the target is cut off.
void Bitmap::Paste(const Bitmap& source, int x, int y, int bleed) {
    const int right = std::min(x + source.width_ + bleed, width_);
    const int bottom = std::min(y + source.height_ + bleed, height_);
    for (int row = std::max(y - bleed, 0); row < bottom; ++row) {
        const int sourceRow = std::clamp(row - y, 0, source.height_ - 1);
        for (int column = std::max(x - bleed, 0); column < right; ++column) {
            pixels_[row * width_ + column] = source.At(std::clamp(column - x, 0, source.width_ - 1), sourceRow);
        }
    }
}

Box Bitmap::VisibleBox() const {
    // Right and bottom are exclusive and start at 1, so a picture with nothing visible still gets
    // a box that is not empty, as the constructor demands.
    int left = width_, top = height_, right = 1, bottom = 1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (left == width_) left = top = 0;
    // Left and top move down to even numbers, so 5 becomes 4. The far edges are rounded up but
    // stay within the picture.
    left -= left % 2;
    top -= top % 2;
    return {left, top, std::min(RoundUpToUnit(right), width_) - left, std::min(RoundUpToUnit(bottom), height_) - top};
}

Bitmap Bitmap::Cropped(const Box& box) const {
    Bitmap part(box.width, box.height);
    // The negative offset brings the corner of the box to 0, 0, and Paste cuts off the rest.
    part.Paste(*this, -box.x, -box.y);
    return part;
}

Bitmap Bitmap::TurnedClockwise() const {
    Bitmap turned(height_, width_);
    for (int y = 0; y < height_; ++y) {
        // Column x becomes row x, and the top row becomes the last column. In a picture 3 wide and
        // 2 high, the top left pixel goes to index 0 * 2 + 2 - 1 - 0 = 1, the top right corner.
        for (int x = 0; x < width_; ++x) turned.pixels_[x * height_ + height_ - 1 - y] = At(x, y);
    }
    return turned;
}

// Rows without filters: the game decodes them in about half the time, and sheets of flat cartoon colours come out
// much the same size. Opaque pictures lose their alpha channel.
std::string Bitmap::Png() const {
    const bool opaque =
        std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t pixel) { return Alpha(pixel) == kOpaque; });
    Rows rows{width_, height_, opaque, {}};
    rows.bytes.reserve(pixels_.size() * rows.Channels());
    for (const std::uint32_t pixel : pixels_) {
        const unsigned alpha = Alpha(pixel);
        // Red, green and blue, in the order PNG expects.
        for (const int shift : {16, 8, 0}) {
            const unsigned premultiplied = (pixel >> shift) & 0xff;
            // Divides the alpha out again, rounding to the nearest: 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 is handled apart, as it would divide by zero.
            rows.bytes.push_back(
                alpha == 0 ? 0 : static_cast<unsigned char>((premultiplied * kOpaque + alpha / 2) / alpha));
        }
        if (!rows.opaque) rows.bytes.push_back(static_cast<unsigned char>(alpha));
    }
    return WritePng(rows);
}

std::string Bitmap::Packed() const {
    const uLong size = pixels_.size() * kPixelBytes;
    // The buffer has room for the worst case and is cut to the real size afterwards.
    uLongf packedSize = compressBound(size);
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(pixels_.data()),
                  size, Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    packed.resize(packedSize);
    return packed;
}

Bitmap Bitmap::Unpack(const std::string& packed, int width, int height) {
    Bitmap bitmap(width, height);
    // Tells zlib how much room there is, so data that unpacks to more than this picture size is an
    // error and not an overrun.
    uLongf size = bitmap.pixels_.size() * kPixelBytes;
    if (uncompress(reinterpret_cast<Bytef*>(bitmap.pixels_.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK) {
        throw std::runtime_error("the cache holds a damaged picture; empty its folder");
    }
    return bitmap;
}

}  // namespace assets
