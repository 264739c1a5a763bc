/*
 * Turns a frame or texture element into pixels: its children are wrapped in an SVG document,
 * shorthands are lowered, librsvg paints the result, and the part to keep is cut out. DrawFrame
 * does this directly, while DrawFrames goes through the cache, which falls back on DrawFrame for
 * what it lacks. Describe serves both paths, so the checks on name and canvas size also run when
 * the pixels come from the cache.
 */
#include "tools/picture/Frame.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "tools/common/Error.h"
#include "tools/common/Handle.h"
#include "tools/common/Parallel.h"
#include "tools/common/Text.h"
#include "tools/picture/Shorthands.h"

namespace assets {
namespace {

// Everything but the pixels and their box.
Frame Describe(const Element& source) {
    Frame frame;
    frame.name = source.Get("name");
    frame.place = source.place;
    if (frame.name.empty()) throw SourceError(source.place, '<' + source.tag + "> needs a name");
    std::tie(frame.canvasWidth, frame.canvasHeight) = source.Pair("size", "960x640");
    if (std::max(frame.canvasWidth, frame.canvasHeight) > kMaxTextureSide) {
        throw SourceError(source.place, "the canvas is larger than a sheet");
    }
    if (source.Has("pin")) frame.pin = source.Pair("pin");
    frame.rotated = source.Get("rotated") == "yes";
    return frame;
}

std::string Svg(const Element& source, int width, int height) {
    const std::string origin = source.Get("origin");
    // The viewBox has the canvas's own size, so one user unit is one pixel; a centred origin on
    // 960 by 640 gives "-480 -320 960 640".
    const auto [x, y] = origin == "centre" ? std::pair(width / 2, height / 2) : source.Pair("origin");
    const std::string viewBox = ToText(-x) + ' ' + ToText(-y) + ' ' + ToText(width) + ' ' + ToText(height);
    Element svg{"svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"viewBox", viewBox}}, source.children};
    LowerShorthands(svg);
    return svg.Xml();
}

Bitmap Render(const std::string& svg, int width, int height) {
    Bitmap canvas(width, height);
    GError* failure = nullptr;
    const Handle<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    if (document) {
        const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
        canvas.Draw([&](cairo_t* context) { rsvg_handle_render_document(document.get(), context, &whole, &failure); });
    }
    // Loading and painting report into the same failure, so one check after both also covers a
    // document that did not load. The handle frees the error once its message has been copied.
    if (const Handle<GError, g_error_free> error{failure}) throw std::runtime_error(error->message);
    return canvas;
}

Frame DrawCached(const Element& source, const Cache& cache) {
    Frame frame = Describe(source);
    Element nameless = source;
    // The name is blanked in the key, so a renamed frame, or two that differ in name alone, can
    // reuse the stored pixels; the name itself comes from Describe.
    nameless.Set("name", "");
    const Files kept = cache.Get(nameless.Xml(), [&] {
        const Frame drawn = DrawFrame(source);
        std::ostringstream box;
        box << drawn.box.x << ' ' << drawn.box.y << ' ' << drawn.box.width << ' ' << drawn.box.height;
        return Files{{"box", box.str()}, {"pixels", drawn.pixels.Packed()}};
    });
    // The box is read first, because unpacking needs its width and height.
    std::istringstream(kept.at("box")) >> frame.box.x >> frame.box.y >> frame.box.width >> frame.box.height;
    frame.pixels = Bitmap::Unpack(kept.at("pixels"), frame.box.width, frame.box.height);
    return frame;
}

}  // namespace

Frame DrawFrame(const Element& source) {
    return Blaming(source.place, [&] {
        Frame frame = Describe(source);
        const int width = frame.canvasWidth;
        const int height = frame.canvasHeight;
        const Bitmap canvas = Render(Svg(source, width, height), width, height);
        // Textures, and frames whose trim is "no", keep the full canvas.
        const bool trimmed = source.tag == "frame" && source.Get("trim") != "no";
        frame.box = trimmed ? canvas.VisibleBox() : Box{0, 0, width, height};
        frame.pixels = canvas.Cropped(frame.box);
        return frame;
    });
}

std::vector<Frame> DrawFrames(const std::vector<Element>& sources, const Cache& cache) {
    return ParallelMap(sources, [&](const Element& source) { return DrawCached(source, cache); });
}

}  // namespace assets
