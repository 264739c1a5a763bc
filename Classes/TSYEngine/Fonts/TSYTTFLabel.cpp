/*
 * Shows a TrueType text through a basic object whose scale and rotation centre it uses, while that
 * object's own quad stays hidden. Colour, alpha and visibility all end in the one colour that
 * label_ keeps. Font, size, box and alignment live in the label's style; each setter copies the
 * style, edits the copy and sets it back, so that the other settings survive.
 */
#include "TSYEngine/Fonts/TSYTTFLabel.h"

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/graphics/MatrixStack.h"

namespace tessaly {
namespace {

constexpr engine::Size kInitialBox{64, 32};

// Design units to a unit of font size.
float FontScale() {
    const EngineUtils& utils = EngineUtils::GetInstance();
    return utils.getIsHDIpad() ? 4 : utils.GetContentScale();
}

}  // namespace

TSYTTFLabel::TSYTTFLabel(const std::string& font, float size, engine::HorizontalAlignment alignment)
    : label_("Label", {font + ".ttf", size * EngineUtils::GetInstance().getResolutionHandler() * FontScale(),
                       kInitialBox, alignment, engine::VerticalAlignment::Top}) {
    // The qualified call hides the inherited quad; a plain SetVisible(false) would reach the
    // override here and set the text's alpha to 0.
    TSYBasicObject::SetVisible(false);
}

void TSYTTFLabel::SetDimensions(engine::Size size) {
    SetRect(0, 0, size.width, size.height);
    SetRotationCenter(size.width / 2, size.height / 2);
    ResetDrawOffset();

    const EngineUtils& utils = EngineUtils::GetInstance();
    // The label's box is in pixels: content scale 2 and resolution factor 1.5 turn a 100 by 40 box
    // into 300 by 120.
    const float pixels = utils.GetContentScale() * utils.getResolutionHandler();
    engine::TextStyle style = label_.Style();
    style.box = {size.width * pixels, size.height * pixels};
    style.vertical = engine::VerticalAlignment::Center;
    label_.SetStyle(style);
}

void TSYTTFLabel::SetFont(const std::string& font, float size) {
    engine::TextStyle style = label_.Style();
    style.font = font;
    style.size = size * FontScale();
    label_.SetStyle(style);
}

void TSYTTFLabel::SetVerticalAlignment(engine::VerticalAlignment alignment) {
    engine::TextStyle style = label_.Style();
    style.vertical = alignment;
    label_.SetStyle(style);
}

void TSYTTFLabel::SetColor(float red, float green, float blue, float alpha) {
    SetColor({red, green, blue, alpha});
}

void TSYTTFLabel::SetColorWith(float red, float green, float blue) {
    SetColor({red, green, blue, GetAlpha()});
}

void TSYTTFLabel::SetAlpha(float alpha) {
    engine::Color color = label_.getFntColor();
    color.alpha = alpha;
    SetColor(color);
}

void TSYTTFLabel::SetVisible(bool visible) {
    // Showing the text sets its alpha to 1, whatever it was before the text was hidden.
    SetAlpha(visible ? 1 : 0);
}

engine::Size TSYTTFLabel::GetTextureSize() {
    const engine::Texture* texture = label_.GetTexture();
    if (!texture) return {};
    return {static_cast<float>(texture->PixelWidth()), static_cast<float>(texture->PixelHeight())};
}

void TSYTTFLabel::PostDraw() {
    engine::matrix::RotateX(rotationX_);
    engine::matrix::RotateY(rotationY_);
    engine::matrix::Scale(GetXScale(), GetYScale(), 1);
    label_.draw();
}

}  // namespace tessaly
