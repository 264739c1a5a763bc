/*
 * Lays out a line of text with Pango and gives it back as polygons, as a picture or as the path of
 * its font file. Each public function makes one Line, whose constructor checks the font and whose
 * SetText checks the characters, and reads the result while that Line is alive. The Line holds the
 * mutex all its life, because every Line works on the one shared Pango context. A thread must
 * therefore never have two Lines at once: the second would wait for the first.
 */
#include "tools/picture/Typeface.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <mutex>
#include <stdexcept>

#include "tools/common/Handle.h"

namespace assets::typeface {
namespace {

// Shapes are traced at this many pixels to the em.
constexpr double kTraceSize = 512;
// The size at which the emoji font's pictures are not resampled.
constexpr double kEmojiEm = 109;

std::mutex pangoMutex;

// Made at the first call and kept until the program ends; the caller must hold pangoMutex. Hinting
// is off so that outlines and advances are not rounded to the pixel grid and stay in proportion
// when divided into ems.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

// A line laid out in one font. Pango is this thread's alone while it lives.
class Line {
public:
    Line(const std::string& font, double size)
        : name_(font), description_(pango_font_description_from_string(font.c_str())) {
        pango_font_description_set_absolute_size(description_.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(Layout(), description_.get());
        font_.reset(pango_context_load_font(SharedContext(), description_.get()));
        const char* wanted = pango_font_description_get_family(description_.get());
        // Pango answers a missing font with a substitute, not an error, so the loaded family is
        // compared with the wanted one: "Dosis ExtraBold" must load a font of the family "Dosis".
        if (!font_ || !wanted || g_ascii_strcasecmp(Property(FC_FAMILY), wanted) != 0) {
            throw std::runtime_error("the font \"" + font + "\" is not installed");
        }
    }

    // Replaces both the text and the spacing of an earlier call. ink and logical change only once
    // every character has been found in the font.
    void SetText(const std::string& text, double spacing = 0) {
        const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(pango_units_from_double(spacing)));
        pango_layout_set_attributes(Layout(), attributes.get());
        pango_layout_set_text(Layout(), text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(Layout()) > 0) {
            throw std::runtime_error(name_ + " cannot show \"" + text + '"');
        }
        pango_layout_line_get_extents(First(), &ink, &logical);
    }

    // The text belongs to the font, so it must be copied before the Line dies; FileOf turns it
    // into a Path within the same expression.
    const char* Property(const char* name) const {
        FcChar8* value = nullptr;
        FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font_.get())), name, 0, &value);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

    PangoLayoutLine* First() const { return pango_layout_get_line_readonly(Layout(), 0); }

    // From the start of the baseline, in Pango's units.
    PangoRectangle ink{};
    PangoRectangle logical{};

private:
    PangoLayout* Layout() const { return layout_.get(); }

    // Stays the first member: it locks before layout_ touches the shared context, and unlocks
    // after the Pango objects below are released.
    std::lock_guard<std::mutex> lock_{pangoMutex};
    std::string name_;
    Handle<PangoFontDescription, pango_font_description_free> description_;
    Handle<PangoLayout, g_object_unref> layout_{pango_layout_new(SharedContext())};
    Handle<PangoFont, g_object_unref> font_;
};

void Trace(const Line& line, Shape& shape) {
    // Unbounded, because Cairo leaves out the letters that lie far outside a surface.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Curves become straight pieces that stray at most 0.3 pixels, which at 512 pixels to the em
    // is about 0.0006 em.
    cairo_set_tolerance(context.get(), 0.3);
    cairo_move_to(context.get(), 0, 0);
    pango_cairo_layout_line_path(context.get(), line.First());
    const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path_flat(context.get()));
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* step = &path->data[i];
        // A closing step has a header but no point, so step[1] would belong to the next step.
        if (step->header.type == CAIRO_PATH_CLOSE_PATH) continue;
        if (step->header.type == CAIRO_PATH_MOVE_TO) shape.contours.emplace_back();
        shape.contours.back().push_back({step[1].point.x / kTraceSize, step[1].point.y / kTraceSize});
    }
    // A move that no line follows, such as the one Cairo adds after a close, leaves a contour of
    // one point, which encloses nothing.
    std::erase_if(shape.contours, [](const auto& contour) { return contour.size() < 3; });
}

}  // namespace

Shape ShapeOf(const std::string& text, const std::string& font, double spacing) {
    Shape shape;
    Line line(font, kTraceSize);
    // The H has to be measured before the real text is set, because Trace draws what the layout
    // holds last.
    line.SetText("H");
    shape.capitalHeight = pango_units_to_double(line.ink.height) / kTraceSize;
    line.SetText(text, spacing * kTraceSize);
    shape.width = pango_units_to_double(line.logical.width) / kTraceSize;
    Trace(line, shape);
    return shape;
}

Bitmap Emoji(const std::string& emoji, int margin) {
    Line line("Noto Color Emoji", kEmojiEm);
    line.SetText(emoji);
    Bitmap picture(kEmojiSize + 2 * margin, kEmojiSize + 2 * margin);
    picture.Draw([&](cairo_t* context) {
        // Puts the middle of the ink on the middle of the square. With a margin of 10 the square
        // is 148 wide; ink from 2 to 126 has its middle at 64, so the line starts at 74 - 64 = 10.
        cairo_move_to(context, picture.Width() / 2.0 - PANGO_PIXELS(line.ink.x + line.ink.width / 2),
                      picture.Height() / 2.0 - PANGO_PIXELS(line.ink.y + line.ink.height / 2));
        pango_cairo_show_layout_line(context, line.First());
    });
    return picture;
}

Path FileOf(const std::string& font) {
    return Line(font, kTraceSize).Property(FC_FILE);
}

}  // namespace assets::typeface
