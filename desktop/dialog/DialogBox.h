#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

// The inside of a dialog's window: a wrapped message over a row of buttons. In pixels, y downwards.
class DialogBox {
public:
    DialogBox(const std::string& message, const std::vector<std::string>& buttons);

    int Width() const;
    int Height() const;
    std::optional<int> ButtonAt(engine::Point point) const;
    void Draw(cairo_t* canvas, int selectedButton) const;

private:
    using Text = std::unique_ptr<PangoLayout, void (*)(gpointer)>;

    static Text MakeText(const std::string& text, const char* font, int width);
    int ButtonWidth() const;
    engine::Rect ButtonRect(int index) const;

    int buttonCount_;
    Text message_;
    std::vector<Text> labels_;
};

}  // namespace desktop
