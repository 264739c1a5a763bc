#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Overlaps(const Box& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
    bool Contains(const Box& o) const { return x <= o.x && y <= o.y && o.Right() <= Right() && o.Bottom() <= Bottom(); }
};

// Pixels as Cairo keeps them: premultiplied ARGB, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t At(int x, int y) const { return pixels_[y * width_ + x]; }
    bool operator==(const Bitmap&) const = default;

    void Draw(const std::function<void(cairo_t*)>& paint);
    // Makes this the source of the context's next painting, which must be over before this changes or goes.
    void SetAsSource(cairo_t* context, double x, double y) const;
    // Copies `source` to (x, y), and repeats its edge pixels `bleed` pixels further out.
    void Paste(const Bitmap& source, int x, int y, int bleed = 0);

    // The box around all that is visible, in whole layout units; one unit when nothing is.
    Box VisibleBox() const;
    Bitmap Cropped(const Box& box) const;
    Bitmap TurnedClockwise() const;

    std::string Png() const;
    // A quick, lossless form for the cache.
    std::string Packed() const;
    static Bitmap Unpack(const std::string& packed, int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// A layout unit is two pixels, and the game truncates some positions to whole units.
constexpr int RoundUpToUnit(int pixels) {
    return pixels + pixels % 2;
}

}  // namespace assets
