/*
 * Rewrites the labels, emoji and gradient paints of an element tree as plain SVG, in place. Lower
 * walks from parent to child, so the groups it puts in for labels and emoji are visited in turn
 * and their paints are lowered as well. Gradients and masks gather in one definitions element,
 * which is appended after the walk and referred to by id.
 */
#include "tools/picture/Shorthands.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/common/Error.h"
#include "tools/common/Handle.h"
#include "tools/common/Text.h"
#include "tools/picture/Typeface.h"

namespace assets {
namespace {

constexpr double kDefaultSize = 32;
// Lettering that must fit is narrowed this far before it also loses height.
constexpr double kNarrowestFit = 0.8;

Element Stop(const std::string& stop, double evenOffset) {
    const auto words = Words(stop);
    if (words.empty() || words.size() > 2) throw std::runtime_error("a gradient's stop is a colour and an offset");
    return {"stop", {{"stop-color", words[0]}, {"offset", words.size() == 2 ? words[1] : ToText(evenOffset)}}};
}

// The gradient that a paint such as "down(#fff, #000)" stands for; an element without a tag for any other paint.
Element Gradient(const std::string& paint) {
    // An SVG linear gradient runs from left to right by default, so "across" needs no attributes.
    static const std::map<std::string, Element> kKinds{
        {"down", {"linearGradient", {{"x2", "0"}, {"y2", "1"}}}},
        {"across", {"linearGradient"}},
        {"diagonal", {"linearGradient", {{"y2", "1"}}}},
        {"radial", {"radialGradient"}},
    };
    const auto open = paint.find('(');
    const auto kind = kKinds.find(paint.substr(0, open));
    // Plain colours and functions such as rgb() are not among the kinds and stay as written.
    if (kind == kKinds.end() || !paint.ends_with(')')) return {};
    Element gradient = kind->second;
    // Stops are split at commas, so their colours must be written without any.
    const auto stops = Split(paint.substr(open + 1, paint.size() - open - 2), ',');
    // Three stops without offsets land at 0, 0.5 and 1. The maximum keeps a single stop from
    // causing a division by zero.
    const double step = 1 / std::max(static_cast<double>(stops.size()) - 1, 1.0);
    for (const std::string& stop : stops) {
        gradient.children.push_back(Stop(stop, step * static_cast<double>(gradient.children.size())));
    }
    return gradient;
}

// A label's letters as path data around its point.
struct Letters {
    std::string path;
    double capitalHeight = 0;
};

Letters Lay(const Element& label) {
    const double size = label.Number("size", kDefaultSize);
    // Shapes are measured in multiples of the font size, so the spacing is divided by it.
    const auto shape =
        typeface::ShapeOf(label.InnerText(), label.Get("font", typeface::kDefault), label.Number("spacing") / size);
    const double natural = size * label.Number("stretch", 1);
    const double scaleX = label.Number("fit") > 0 ? std::min(natural, label.Number("fit") / shape.width) : natural;
    // At size 40 and a shape width of 5, the natural width is 200. A fit of 180 narrows the scale
    // to 36 and leaves the height alone; a fit of 120 narrows it to 24, which is 0.6 of natural,
    // and the height falls to 40 * 0.6 / 0.8 = 30.
    const double scaleY = size * std::min(1.0, scaleX / natural / kNarrowestFit);
    const std::string anchor = label.Get("anchor");
    const double start = anchor == "start" ? 0 : anchor == "end" ? -shape.width : -shape.width / 2;
    const double radius = label.Number("arc");

    Letters letters{"", shape.capitalHeight * scaleY};
    for (const auto& contour : shape.contours) {
        letters.path += 'M';
        // SVG reads further pairs after M as straight lines, so no other command is needed.
        for (const auto& point : contour) {
            const double x = (point.x + start) * scaleX;
            const double y = point.y * scaleY + letters.capitalHeight / 2;
            // The circle's centre is at (0, radius). With a radius of 100, the point (50, 0) moves
            // to about (47.9, 12.2), so the ends drop; a negative radius lifts them.
            letters.path += ToText(radius == 0 ? x : (radius - y) * std::sin(x / radius)) + ' ' +
                            ToText(radius == 0 ? y : radius - (radius - y) * std::cos(x / radius)) + ' ';
        }
        letters.path += 'Z';
    }
    return letters;
}

// White where the picture, moved by up to `radius` in any direction, is visible.
Bitmap Silhouette(const Bitmap& picture, double radius) {
    constexpr int kDirections = 24;
    Bitmap silhouette(picture.Width(), picture.Height());
    silhouette.Draw([&](cairo_t* context) {
        // The second half of the turns repeats the directions at half the radius, to fill what the
        // outer ring leaves open.
        for (int i = 0; i < 2 * kDirections; ++i) {
            const double angle = 2 * std::numbers::pi * i / kDirections;
            const double reach = i < kDirections ? radius : radius / 2;
            picture.SetAsSource(context, reach * std::cos(angle), reach * std::sin(angle));
            cairo_paint(context);
        }
        // The IN operator keeps the coverage gathered so far and turns its colour to white, which
        // an SVG mask lets through.
        cairo_set_operator(context, CAIRO_OPERATOR_IN);
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_paint(context);
    });
    return silhouette;
}

Element CentredSquare(const std::string& tag, double side) {
    const std::string corner = ToText(-side / 2);
    return {tag, {{"x", corner}, {"y", corner}, {"width", ToText(side)}, {"height", ToText(side)}}};
}

Element CentredImage(const Bitmap& picture, double side) {
    const std::string png = picture.Png();
    const Handle<char, g_free> text(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    Element image = CentredSquare("image", side);
    image.Set("href", std::string("data:image/png;base64,") + text.get());
    return image;
}

class Lowering {
public:
    void Lower(Element& element) {
        Blaming(element.place, [&] {
            if (element.tag == "label") element = Label(element);
            if (element.tag == "emoji") element = Emoji(element);
            for (auto& [name, value] : element.attributes) {
                if (name != "fill" && name != "stroke") continue;
                if (Element gradient = Gradient(value); !gradient.tag.empty()) value = Define(std::move(gradient));
            }
        });
        for (Element& child : element.children) Lower(child);
    }

    Element TakeDefinitions() { return std::move(definitions_); }

private:
    std::string Define(Element definition) {
        // The list only grows until it is taken, which keeps the ids unique within one tree.
        const std::string id = "shorthand-" + std::to_string(definitions_.children.size());
        definition.Set("id", id);
        definitions_.children.push_back(std::move(definition));
        return "url(#" + id + ')';
    }

    Element Label(const Element& label) {
        const Letters letters = Lay(label);
        Element group = GroupFor(label, {"fill"});
        const std::string outline = label.Get("outline");
        const double width =
            outline.empty() ? 0 : label.Number("outline-width", label.Number("size", kDefaultSize) / 10);
        const std::string edge = outline.empty() ? "#0006" : outline;
        // A stroke straddles its path and the letters cover the inner half, hence twice the width.
        const auto addEdge = [&](double drop) {
            group.children.push_back({"path",
                                      {{"d", letters.path},
                                       {"fill", edge},
                                       {"stroke", edge},
                                       {"stroke-width", ToText(2 * width)},
                                       {"stroke-linejoin", "round"},
                                       {"transform", "translate(0 " + ToText(drop) + ')'}}});
        };
        // Shadow, outline and letters are added from back to front.
        if (label.Number("shadow") != 0) addEdge(label.Number("shadow"));
        if (width > 0) addEdge(0);
        group.children.push_back({"path", {{"d", letters.path}}});
        if (label.Has("fill")) group.children.back().Set("fill", LetterPaint(label, letters.capitalHeight));
        return group;
    }

    // A downward gradient spans the capitals, so that a full stop or a "g" is shaded like its neighbours.
    std::string LetterPaint(const Element& label, double capitalHeight) {
        std::string paint = label.Get("fill");
        // Other paints are returned as written; those that are gradients are defined when Lower
        // reaches the path.
        if (!paint.starts_with("down(") || !paint.ends_with(')') || label.Number("arc") != 0) return paint;
        Element gradient = Gradient(paint);
        gradient.Set("gradientUnits", "userSpaceOnUse");
        // Capitals 28 high are shaded from -14 to 14, in the coordinates of the path.
        gradient.Set("y1", ToText(-capitalHeight / 2));
        gradient.Set("y2", ToText(capitalHeight / 2));
        return Define(std::move(gradient));
    }

    Element Emoji(const Element& emoji) {
        constexpr int kOverhang = 6;
        // The minimum of 1 keeps the scale, a divisor below, from being zero.
        const double size = std::max(emoji.Number("size", kDefaultSize), 1.0);
        const double scale = size / typeface::kEmojiSize;
        const double width = emoji.Get("outline").empty() ? 0 : emoji.Number("outline-width", size / 30);
        // The outline's width is converted to pixels of the picture: at a scale of 0.25, a width
        // of 2 is a radius of 8.
        const double radius = std::clamp(width / scale, 0.0, typeface::kEmojiSize / 2.0);
        // Silhouette keeps the picture's size and cuts off what moves past its edge, so the radius
        // is added to the overhang.
        const Bitmap picture = typeface::Emoji(emoji.InnerText(), kOverhang + static_cast<int>(radius));
        const double side = picture.Width() * scale;

        Element group = GroupFor(emoji, {});
        if (radius > 0) {
            Element outline = CentredSquare("rect", side);
            outline.Set("fill", emoji.Get("outline"));
            outline.Set("stroke", "none");
            // The mask shows the coloured square only where the silhouette is, and the emoji then
            // covers the middle.
            outline.Set("mask", Define({"mask", {}, {CentredImage(Silhouette(picture, radius), side)}}));
            group.children.push_back(std::move(outline));
        }
        group.children.push_back(CentredImage(picture, side));
        return group;
    }

    Element definitions_{"defs"};
};

}  // namespace

void LowerShorthands(Element& root) {
    Lowering lowering;
    lowering.Lower(root);
    // Added after the walk, so the definitions are not lowered themselves; SVG lets references
    // come before them.
    root.children.push_back(lowering.TakeDefinitions());
}

}  // namespace assets
