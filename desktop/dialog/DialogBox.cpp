/*
 * Lays out a message above a row of equally wide buttons, paints them with Pango and Cairo, and
 * tells which button lies under a point. The constructor makes the text layouts, and Draw reuses
 * them each time. The width is fixed, while the height follows from the wrapped message. ButtonAt
 * and Draw both take their rectangles from ButtonRect, so the areas that answer the pointer are
 * those that are painted.
 */
#include "desktop/dialog/DialogBox.h"

namespace desktop {
namespace {

constexpr int kWidth = 440;
constexpr int kMargin = 24;
constexpr int kButtonHeight = 46;
constexpr int kTallestText = 400;
constexpr double kCornerRadius = 12;

constexpr engine::Color kPaper{1, 0.96f, 0.86f};
constexpr engine::Color kInk{0.2f, 0.08f, 0.33f};
constexpr engine::Color kButton{0.9f, 0.84f, 0.74f};
constexpr engine::Color kSelectedButton{1, 0.76f, 0.16f};

void SetColor(cairo_t* canvas, engine::Color color) {
    cairo_set_source_rgb(canvas, color.red, color.green, color.blue);
}

int HeightOf(PangoLayout* text) {
    int height = 0;
    pango_layout_get_pixel_size(text, nullptr, &height);
    return height;
}

void DrawText(cairo_t* canvas, PangoLayout* text, double x, double y) {
    SetColor(canvas, kInk);
    cairo_move_to(canvas, x, y);
    pango_cairo_show_layout(canvas, text);
}

// A thick outline with round joins makes the corners.
void FillRounded(cairo_t* canvas, const engine::Rect& rect) {
    // The path is inset by 12 on each side and its outline is 24 wide, half of it outside the
    // path, so the shape reaches exactly to the edges of rect.
    cairo_rectangle(canvas, rect.x + kCornerRadius, rect.y + kCornerRadius, rect.width - 2 * kCornerRadius,
                    rect.height - 2 * kCornerRadius);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(canvas, 2 * kCornerRadius);
    // Keeps the path for the fill; a plain cairo_stroke would clear it and leave the middle
    // unpainted.
    cairo_stroke_preserve(canvas);
    cairo_fill(canvas);
}

}  // namespace

DialogBox::DialogBox(const std::string& message, const std::vector<std::string>& buttons)
    : buttonCount_(static_cast<int>(buttons.size())),
      message_(MakeText(message, "Dosis,Sans Semi-Bold 22px", kWidth - 2 * kMargin)) {
    // ButtonWidth divides by buttonCount_, which is already set here. With no buttons this loop
    // and those in ButtonAt and Draw do not run, so that division is never reached.
    for (const std::string& label : buttons) labels_.push_back(MakeText(label, "Dosis,Sans Bold 20px", ButtonWidth()));
}

int DialogBox::Width() const {
    return kWidth;
}

int DialogBox::Height() const {
    return HeightOf(message_.get()) + kButtonHeight + 3 * kMargin;
}

std::optional<int> DialogBox::ButtonAt(engine::Point point) const {
    for (int i = 0; i < buttonCount_; ++i) {
        const engine::Rect rect = ButtonRect(i);
        const engine::Point inside = point - engine::Point{rect.x, rect.y};
        // The right and bottom edges are outside, and a point in the gap between two buttons
        // belongs to neither.
        if (inside.x >= 0 && inside.x < rect.width && inside.y >= 0 && inside.y < rect.height) return i;
    }
    return std::nullopt;
}

void DialogBox::Draw(cairo_t* canvas, int selectedButton) const {
    SetColor(canvas, kPaper);
    cairo_paint(canvas);
    DrawText(canvas, message_.get(), kMargin, kMargin);
    for (int i = 0; i < buttonCount_; ++i) {
        const engine::Rect rect = ButtonRect(i);
        SetColor(canvas, i == selectedButton ? kSelectedButton : kButton);
        FillRounded(canvas, rect);
        // The layout is as wide as the button and centres its own lines, so only the vertical
        // place is worked out: a text 26 high starts 10 below the button's top.
        DrawText(canvas, labels_[i].get(), rect.x, rect.y + (kButtonHeight - HeightOf(labels_[i].get())) / 2.0);
    }
}

DialogBox::Text DialogBox::MakeText(const std::string& text, const char* font, int width) {
    const std::unique_ptr<PangoContext, void (*)(gpointer)> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> description(
        pango_font_description_from_string(font), pango_font_description_free);

    // The layout holds its own reference to the context and copies the description, so both can be
    // released on return.
    Text layout(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    // With ellipsizing on, text beyond this height is cut with an ellipsis, which also bounds the
    // box's height.
    pango_layout_set_height(layout.get(), kTallestText * PANGO_SCALE);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

int DialogBox::ButtonWidth() const {
    // Each button takes one margin with it, and one more is left over: two buttons are 416 / 2 -
    // 24 = 184 wide, at x = 24 and 232, ending at 416.
    return (kWidth - kMargin) / buttonCount_ - kMargin;
}

engine::Rect DialogBox::ButtonRect(int index) const {
    return {static_cast<float>(kMargin + index * (ButtonWidth() + kMargin)),
            static_cast<float>(Height() - kMargin - kButtonHeight), static_cast<float>(ButtonWidth()), kButtonHeight};
}

}  // namespace desktop
