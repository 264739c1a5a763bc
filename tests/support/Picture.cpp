/*
 * Holds a grid of RGBA pixels that tests can paint, compare and encode as PNG. The pixels lie row
 * after row in one vector. Access by coordinates, painting included, goes through the bounds check
 * in Index, while counting, comparing and encoding use the vector directly.
 */
#include "tests/support/Picture.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace support {

bool Pixel::IsNear(Pixel other, int tolerance) const {
    // The channels become int before the subtraction, so a difference can be negative without
    // wrapping. With a tolerance of 3, 10 is near 13 but not 14.
    return std::max({std::abs(red - other.red), std::abs(green - other.green), std::abs(blue - other.blue),
                     std::abs(alpha - other.alpha)}) <= tolerance;
}

std::ostream& operator<<(std::ostream& stream, Pixel pixel) {
    // The unary plus makes ints of the bytes, which would otherwise print as characters.
    return stream << "rgba(" << +pixel.red << ", " << +pixel.green << ", " << +pixel.blue << ", " << +pixel.alpha
                  << ")";
}

Picture::Picture(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Pixel& Picture::At(int x, int y) {
    return pixels_[Index(x, y)];
}

Picture& Picture::Fill(int x, int y, int width, int height, Pixel pixel) {
    // A width or height of zero or less paints nothing. A rectangle that sticks out throws at its
    // first outside pixel, with the earlier ones already painted.
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) At(column, row) = pixel;
    }
    return *this;
}

int Picture::Count(Pixel pixel) const {
    return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), pixel));
}

int Picture::CountDifferences(const Picture& other) const {
    int count = 0;
    for (std::size_t i = 0; i < pixels_.size(); ++i) count += pixels_[i].IsNear(other.pixels_.at(i)) ? 0 : 1;
    return count;
}

std::string Picture::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound found without encoding; the write then sets the size to the bytes it used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

std::size_t Picture::Index(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) throw std::out_of_range("a pixel outside the picture");
    // In a picture 10 wide, (3, 2) is at 2 * 10 + 3 = 23.
    return static_cast<std::size_t>(y) * width_ + x;
}

}  // namespace support
