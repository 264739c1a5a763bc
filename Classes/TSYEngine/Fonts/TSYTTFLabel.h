#pragma once

#include <string>

#include "TSYEngine/Fonts/TSYTextSprite.h"
#include "TSYEngine/Objects/TSYBasicObject.h"

namespace tessaly {

// A TrueType text in a box, as a drawable object. Give it its dimensions before its centre.
class TSYTTFLabel : public TSYBasicObject {
public:
    // The font is a file's name without ".ttf"; the size is in layout units.
    TSYTTFLabel(const std::string& font, float size,
                engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Center);

    const std::string& getText() const { return label_.Text(); }
    void setText(const std::string& text) { label_.SetText(text); }
    // Layout units. Also centres the text vertically in the box.
    void SetDimensions(engine::Size size);
    // The size is not scaled by the resolution factor.
    void SetFont(const std::string& font, float size);
    void SetVerticalAlignment(engine::VerticalAlignment alignment);

    // Tilts, in degrees.
    float getRotationXAxis() const { return rotationX_; }
    void setRotationXAxis(float degrees) { rotationX_ = degrees; }
    float getRotationYAxis() const { return rotationY_; }
    void setRotationYAxis(float degrees) { rotationY_ = degrees; }

    // These colour the text. The object's own quad stays hidden.
    void SetColor(engine::Color color) { label_.setFntColor(color); }
    void SetColor(float red, float green, float blue, float alpha) override;
    void SetColorWith(float red, float green, float blue) override;
    void SetAlpha(float alpha) override;
    void SetVisible(bool visible) override;

    // In pixels.
    engine::Size GetTextureSize();
    TSYTextSprite& getTextSprite() { return label_; }

    void PostDraw() override;

private:
    TSYTextSprite label_;
    float rotationX_ = 0;
    float rotationY_ = 0;
};

}  // namespace tessaly
