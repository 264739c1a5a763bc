#pragma once

#include "engine/graphics/Label.h"

namespace tessaly {

// The engine's TrueType label, drawn in a colour by the framework shader.
class TSYTextSprite : public engine::Label {
public:
    using Label::Label;

    // Not premultiplied.
    engine::Color getFntColor() const { return color_; }
    void setFntColor(engine::Color color) { color_ = color; }

    void draw() override;

private:
    engine::Color color_;
};

}  // namespace tessaly
