#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace support {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    // Blending rounds differently from one GL to the next.
    bool IsNear(Pixel other, int tolerance = 3) const;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& stream, Pixel pixel);

inline constexpr Pixel kBlack{0, 0, 0};
inline constexpr Pixel kWhite{255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0};
inline constexpr Pixel kGreen{0, 255, 0};
inline constexpr Pixel kBlue{0, 0, 255};
inline constexpr Pixel kClear{0, 0, 0, 0};

// Pixels as an image viewer shows them: y counts down from the top row.
class Picture {
public:
    Picture(int width, int height, Pixel fill = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Throws outside the picture.
    Pixel& At(int x, int y);
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    Picture& Fill(int x, int y, int width, int height, Pixel pixel);

    int Count(Pixel pixel) const;
    // How many pixels are not near those of a picture of the same size.
    int CountDifferences(const Picture& other) const;

    std::string ToPng() const;

private:
    std::size_t Index(int x, int y) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace support
