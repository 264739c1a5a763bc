/*
 * Arranges frames in one texture by keeping a list of empty rectangles and putting pictures at the
 * topmost free corner. Pack first folds equal frames into shared items; SmallestLayout then has
 * Arrange try several widths and sorting orders and keeps the layout with the least area, and the
 * items are painted last. Items point at the caller's frames, which must stay put meanwhile, and
 * they keep their order, since frames refer to them by index.
 */
#include "tools/picture/Packer.h"

#include <algorithm>
#include <numeric>

#include "tools/common/Error.h"

namespace assets {
namespace {

// Between two frames: one repeated edge pixel for each.
constexpr int kGap = 2;
constexpr int kWidthStep = 128;

// The gap is added on the right and at the bottom alone, as a neighbour on the left or above
// brings its own. The far edges are rounded to whole units first, which keeps the corners of free
// rooms even: a width of 13 at x = 0 takes 14 + 2 = 16.
Box WithGap(const Box& box) {
    return {box.x, box.y, RoundUpToUnit(box.Right()) - box.x + kGap, RoundUpToUnit(box.Bottom()) - box.y + kGap};
}

// The room left in a texture, as the largest empty rectangles, which may overlap.
class FreeSpace {
public:
    // The space is one gap larger than the texture, so a picture may end right at the border: 128
    // pixels need 130, and 130 are there.
    FreeSpace(int width, int height) : free_{{0, 0, width + kGap, height + kGap}} {}

    // Moves the box to the topmost place where it fits, and takes that.
    bool Place(Box& box) {
        const Box needed = WithGap({0, 0, box.width, box.height});
        const Box* best = nullptr;
        for (const Box& room : free_) {
            if (room.width < needed.width || room.height < needed.height) continue;
            if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = &room;
        }
        if (!best) return false;
        // The position is copied before Take, which changes the list that `best` points into.
        box.x = best->x;
        box.y = best->y;
        Take(box);
        return true;
    }

    // Up to four strips remain of a room, left of, above, right of and below the used box, at the
    // room's full length. Taking 40 by 30 from the top left corner of a 100 by 100 room leaves 60
    // by 100 on the right and 100 by 70 below, which overlap.
    void Take(const Box& box) {
        const Box used = WithGap(box);
        std::vector<Box> pieces;
        for (const Box& room : free_) {
            if (!room.Overlaps(used)) continue;
            pieces.push_back({room.x, room.y, used.x - room.x, room.height});
            pieces.push_back({room.x, room.y, room.width, used.y - room.y});
            pieces.push_back({used.Right(), room.y, room.Right() - used.Right(), room.height});
            pieces.push_back({room.x, used.Bottom(), room.width, room.Bottom() - used.Bottom()});
        }
        // The cut rooms must go before the pieces are added, or Add would find the pieces
        // contained in them and drop them.
        std::erase_if(free_, [&](const Box& room) { return room.Overlaps(used); });
        for (const Box& piece : pieces) Add(piece);
    }

private:
    void Add(const Box& piece) {
        if (piece.width <= 0 || piece.height <= 0) return;
        if (std::any_of(free_.begin(), free_.end(), [&](const Box& room) { return room.Contains(piece); })) return;
        std::erase_if(free_, [&](const Box& room) { return piece.Contains(room); });
        free_.push_back(piece);
    }

    std::vector<Box> free_;
};

// A picture to store, once for all the frames that show it.
struct Item {
    const Frame* frame;
    Box box;
};

struct Layout {
    std::vector<Item> items;
    int width = 0;
    int height = 0;
};

// Name, trim offset and canvas size are not compared, so frames that differ in those can still
// share an item.
std::size_t FindOrAdd(std::vector<Item>& items, const Frame& frame) {
    const auto same = std::find_if(items.begin(), items.end(), [&](const Item& item) {
        return item.frame->pin == frame.pin && item.frame->rotated == frame.rotated &&
               item.frame->pixels == frame.pixels;
    });
    if (same != items.end()) return same - items.begin();

    const auto [x, y] = frame.pin.value_or(std::pair(0, 0));
    Box box{x, y, frame.box.width, frame.box.height};
    if (frame.rotated) std::swap(box.width, box.height);
    for (const Item& other : items) {
        if (frame.pin && other.frame->pin && box.Overlaps(other.box)) {
            throw SourceError(frame.place, frame.name + " is pinned over " + other.frame->name);
        }
    }
    items.push_back({&frame, box});
    return items.size() - 1;
}

// Places the pinned items, then the others from the largest down, by `measure`.
std::optional<Layout> Arrange(std::vector<Item> items, int width, int height, int (*measure)(const Box&)) {
    // Pointers are sorted rather than the items themselves, whose indices Pack still needs.
    std::vector<Item*> order;
    order.reserve(items.size());
    for (Item& item : items) order.push_back(&item);
    // True ranks above false, so pinned items take their space before Place looks for room for the
    // others.
    const auto rank = [&](const Item* item) { return std::pair(item->frame->pin.has_value(), measure(item->box)); };
    std::stable_sort(order.begin(), order.end(), [&](const Item* a, const Item* b) { return rank(a) > rank(b); });

    FreeSpace space(width, height);
    Layout layout;
    for (Item* item : order) {
        if (item->frame->pin) space.Take(item->box);
        if (item->frame->pin ? !Box{0, 0, width, height}.Contains(item->box) : !space.Place(item->box)) return {};
        layout.width = std::max(layout.width, RoundUpToUnit(item->box.Right()));
        layout.height = std::max(layout.height, RoundUpToUnit(item->box.Bottom()));
    }
    layout.items = std::move(items);
    return layout;
}

Layout SmallestLayout(const std::vector<Item>& items, std::optional<std::pair<int, int>> size) {
    const auto [maxWidth, maxHeight] = size.value_or(std::pair(kMaxTextureSide, kMaxTextureSide));
    if (std::max(maxWidth, maxHeight) > kMaxTextureSide) throw std::runtime_error("the sheet is too large");
    std::optional<Layout> best;
    for (const auto measure : {+[](const Box& b) { return b.height; }, +[](const Box& b) { return b.width; },
                               +[](const Box& b) { return b.width * b.height; }}) {
        for (int width = maxWidth; width > 0; width -= kWidthStep) {
            auto layout = Arrange(items, width, maxHeight, measure);
            // Once a width fails, narrower ones are not tried with this measure.
            if (!layout) break;
            if (!best || layout->width * layout->height < best->width * best->height) best = std::move(layout);
        }
    }
    if (!best) {
        // The share can be below 100%, as gaps and awkward shapes cost room too: 600000 pixels on
        // 1024 by 1024 are 57%.
        const auto add = [](long long sum, const Item& item) { return sum + item.box.width * item.box.height; };
        const auto percent =
            100 * std::accumulate(items.begin(), items.end(), 0LL, add) / std::max(maxWidth * maxHeight, 1);
        throw std::runtime_error("the frames do not fit the sheet; their area is " + std::to_string(percent) +
                                 "% of it");
    }
    // A requested size is restored after the search, which may have settled on less; the boxes
    // stay where they are.
    if (size) std::tie(best->width, best->height) = *size;
    return *best;
}

}  // namespace

Atlas Pack(const std::vector<Frame>& frames, std::optional<std::pair<int, int>> size) {
    std::vector<Item> items;
    std::vector<std::size_t> itemOfFrame;
    itemOfFrame.reserve(frames.size());
    for (const Frame& frame : frames) itemOfFrame.push_back(FindOrAdd(items, frame));
    const Layout layout = SmallestLayout(items, size);

    Atlas atlas{Bitmap(layout.width, layout.height), {}};
    // Pinned frames may touch, so all edges are repeated before any frame itself is drawn.
    for (const int bleed : {kGap / 2, 0}) {
        for (const auto& [frame, box] : layout.items) {
            atlas.texture.Paste(frame->rotated ? frame->pixels.TurnedClockwise() : frame->pixels, box.x, box.y, bleed);
        }
    }
    for (const std::size_t item : itemOfFrame) atlas.places.push_back(layout.items[item].box);
    return atlas;
}

}  // namespace assets
