/*
 * Draws the frames of some sources for a person to look at, either placed on one screen or laid
 * out as a contact sheet. Preview reads each source with the kit that suits it and gathers all the
 * frames and textures in one list. Screen or ContactSheet then picks from that list, and only what
 * was picked is drawn. A source without frames, or a pattern that matches none, is an error and
 * not an empty picture.
 */
#include "tools/project/Preview.h"

#include <fnmatch.h>

#include <algorithm>

#include "tools/common/Error.h"
#include "tools/common/Text.h"
#include "tools/picture/Frame.h"
#include "tools/project/Catalogue.h"

namespace assets {
namespace {

// The visible part in the layers' coordinates: x runs from -88 to 1048, so the middle is 480,320,
// the point where Screen puts a layer that names none.
constexpr Box kScreen{-88, 0, 1136, 640};
constexpr int kContactWidth = 1600;
constexpr int kLargestThumbnail = 520;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionLetterWidth = 6;
constexpr int kSpacing = 8;

// Outside machines/ the shared kit is enough and machineId plays no part. Inside,
// "machines/NAME/symbols" has the layer NAME: a given id picks that machine whatever the layer,
// and without an id the first machine of that world is taken, or the first of all for "common".
Kit KitFor(const Path& sources, const std::string& source, const std::string& machineId) {
    if (!source.starts_with("machines/")) {
        Kit kit;
        kit.AddFolder(sources / "kit");
        return kit;
    }
    const std::string layer = Split(source, '/')[1];
    for (const Machine& machine : ReadMachines(sources)) {
        const bool fits = machineId.empty() ? layer == "common" || layer == machine.world : machineId == machine.id;
        if (fits) return machine.LoadKit(sources);
    }
    throw SourceError(source, "the catalogue has no such machine");
}

// Goes through what lies below the path first, then reads the path itself if it is an .svg file.
// Products of other tags are dropped.
void CollectPictures(const Path& path, const Kit& kit, std::vector<Element>& pictures) {
    for (const Path& entry : ListFolder(path)) CollectPictures(entry, kit, pictures);
    if (path.extension() != ".svg") return;
    for (Element& product : kit.Read(path)) {
        if (product.tag == "frame" || product.tag == "texture") pictures.push_back(std::move(product));
    }
}

// The result follows the order of the patterns, and within one pattern the order of the pictures.
// A picture that fits two patterns is there twice.
std::vector<Element> Matching(const std::vector<Element>& pictures, const std::vector<std::string>& patterns) {
    std::vector<Element> chosen;
    for (const std::string& pattern : patterns) {
        const auto before = chosen.size();
        std::copy_if(pictures.begin(), pictures.end(), std::back_inserter(chosen),
                     [&](const Element& each) { return fnmatch(pattern.c_str(), each.Get("name").c_str(), 0) == 0; });
        if (chosen.size() == before) throw std::runtime_error("the sources have no frame " + pattern);
    }
    return chosen;
}

void PaintBackground(cairo_t* context) {
    cairo_set_source_rgb(context, 0.27, 0.3, 0.36);
    cairo_paint(context);
}

Bitmap Screen(const std::vector<Element>& pictures, const std::vector<std::string>& layers, const Cache& cache) {
    Bitmap screen(kScreen.width, kScreen.height);
    screen.Draw(PaintBackground);
    for (const std::string& layer : layers) {
        const auto parts = Split(layer, '@');
        // The Element serves only to have Pair read the two numbers.
        const Element point{"", {{"@", parts.size() > 1 ? parts[1] : "480,320"}}, {}, "", layer};
        const auto [x, y] = point.Pair("@");
        for (const Frame& frame : DrawFrames(Matching(pictures, {parts[0]}), cache)) {
            // The point is where the middle of the frame's whole canvas goes, and the box is the
            // part of the canvas that has pixels. At x 480, a canvas 200 wide with its box at 10
            // gives 480 + 88 - 100 + 10 = 478.
            const int left = x - kScreen.x - frame.canvasWidth / 2 + frame.box.x;
            const int top = y - frame.canvasHeight / 2 + frame.box.y;
            screen.Draw([&](cairo_t* context) {
                frame.pixels.SetAsSource(context, left, top);
                cairo_paint(context);
            });
        }
    }
    return screen;
}

// Shrinks the longer side to the limit but never enlarges: 1040x260 gives 0.5, and 100x50 gives 1.
double ThumbnailScale(const Frame& frame) {
    return std::min(1.0, static_cast<double>(kLargestThumbnail) / std::max(frame.box.width, frame.box.height));
}

std::string Caption(const Frame& frame) {
    return frame.name + ' ' + ToText(frame.box.width) + 'x' + ToText(frame.box.height);
}

void PaintCell(cairo_t* context, const Frame& frame, const Box& cell) {
    // All cells share one context, so the shift and scale of the cell before must be undone first.
    cairo_identity_matrix(context);
    cairo_translate(context, cell.x, cell.y + kCaptionHeight);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, 0, -4);
    cairo_show_text(context, Caption(frame).c_str());
    cairo_scale(context, ThumbnailScale(frame), ThumbnailScale(frame));
    cairo_set_source_rgb(context, 0.4, 0.44, 0.5);
    cairo_rectangle(context, 0, 0, frame.box.width, frame.box.height);
    cairo_fill(context);
    frame.pixels.SetAsSource(context, 0, 0);
    cairo_paint(context);
}

// Places all the cells before painting, because the bitmap needs its height first. Three frames of
// 1040x260 become cells 520 wide and 148 high at x 8, 536 and 1064; a fourth at 1592 would pass
// 1600, so it starts a new row at y 156, below the tallest cell so far.
Bitmap ContactSheet(const std::vector<Frame>& frames) {
    std::vector<Box> cells;
    Box cell{kSpacing, 0, 0, 0};
    // Not 0, so that the sheet has a height even without frames.
    int height = 1;
    for (const Frame& frame : frames) {
        const double scale = ThumbnailScale(frame);
        cell.width = std::max(static_cast<int>(frame.box.width * scale),
                              kCaptionLetterWidth * static_cast<int>(Caption(frame).size()));
        cell.height = static_cast<int>(frame.box.height * scale) + kCaptionHeight;
        if (cell.Right() > kContactWidth) cell = {kSpacing, height, cell.width, cell.height};
        cells.push_back(cell);
        height = std::max(height, cell.Bottom() + kSpacing);
        cell.x += cell.width + kSpacing;
    }
    Bitmap sheet(kContactWidth, height);
    sheet.Draw([&](cairo_t* context) {
        PaintBackground(context);
        for (std::size_t i = 0; i < frames.size(); ++i) PaintCell(context, frames[i], cells[i]);
    });
    return sheet;
}

}  // namespace

Bitmap Preview(const Path& sources, const PreviewRequest& request, const Cache& cache) {
    std::vector<Element> pictures;
    for (std::string source : request.sources) {
        if (source.starts_with("assets/")) source.erase(0, source.find('/') + 1);
        const Kit kit = KitFor(sources, source, request.machine);
        const auto before = pictures.size();
        CollectPictures(sources / source, kit, pictures);
        // NAME.svg and the folder NAME make one sheet in FindSources, so asking for NAME shows
        // both.
        if (const Path file = sources / (source + ".svg"); exists(file)) CollectPictures(file, kit, pictures);
        if (pictures.size() == before) throw SourceError(sources / source, "there are no frames here");
    }
    if (!request.layers.empty()) return Screen(pictures, request.layers, cache);
    return ContactSheet(DrawFrames(request.patterns.empty() ? pictures : Matching(pictures, request.patterns), cache));
}

}  // namespace assets
