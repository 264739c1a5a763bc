#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "engine/io/SaxParser.h"

namespace tessaly {

// Which part of a text lies on the point given.
enum class TextAlignment { Left = -1, Center = 0, Right = 1 };

// Vertical text is turned by -90 degrees and runs downwards.
enum class TextOrientation { Horizontal = 251, Vertical = 252 };

// One glyph, measured in layout units.
struct TSYFontLetter {
    int id = 0;
    TSYRectangle rect;     // in the page, y downwards
    engine::Point offset;  // from the pen, and down from the top of the line
    float xAdvance = 0;
};

// Read from the descriptor, and not applied.
struct TSYFontKerning {
    int first = 0;
    int second = 0;
    float amount = 0;
};

// A bitmap font, one byte to a glyph. It may be a plain member:
//
//     font_ = TSYFontManager("blue_toonish_18");
//     font_.DrawString(240, 150, "HELLO");
class TSYFontManager : public engine::SaxDelegate, public engine::Object {
public:
    static constexpr std::size_t kMaxLetters = 200;

    // A font without letters, which draws nothing and measures 0.
    TSYFontManager();
    // The descriptor of this name, with a lease on its page.
    explicit TSYFontManager(const std::string& name, float letterSpacing = 0);
    // The name of a font's page texture.
    static std::string PageName(const std::string& name) { return name + "_0"; }

    // For a page that the caller has loaded. Refused when the font has one already.
    void InitializeWithFontTexture(engine::Ref<TSYTexture2D> texture, float originX, float originY,
                                   const std::string& descriptorName, float letterSpacing, TextOrientation orientation,
                                   bool skipNonRetina);

    // y is the bottom of the line's box.
    void DrawString(float x, float y, std::string_view text, TextAlignment alignment = TextAlignment::Center);
    // Centred on the point both ways, like a button's caption.
    void DrawCentredOn(engine::Point centre, std::string_view text);
    // Breaks after the first space at or past each multiple of `charactersPerLine`; 0 draws one line.
    void DrawMultipleLineString(int charactersPerLine, float x, float y, std::string_view text,
                                TextAlignment alignment = TextAlignment::Center);

    int getWidthOfString(std::string_view text) const;
    float getHeightOfString() const { return lineHeight_ * glyph_.GetYScale(); }
    void setAlpha(float alpha) { glyph_.SetAlpha(alpha); }
    float getAlpha() const { return glyph_.GetAlpha(); }
    void SetColor(engine::Color color) { glyph_.SetColor(color.red, color.green, color.blue, color.alpha); }
    // Scales each glyph in its place; the pen advances as before.
    void SetGlyphScale(float scale) { glyph_.SetScalingFactor(scale); }
    // For text that moves with the camera (see TSYBasicObject::SetObjectLayer).
    void SetObjectLayer(float layer) { glyph_.SetObjectLayer(layer); }

    // The last letter stands in for one that the font lacks. None when it has no letters.
    const TSYFontLetter* GetLetterForIndex(unsigned char code) const;
    static int GetKerningForIndex(int /*index*/) { return 0; }

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override;

private:
    void AddLetter(const TSYFontLetter& letter);
    int SumOfAdvances(std::string_view text, float spacing) const;
    float AlignmentShift(std::string_view text, TextAlignment alignment) const;
    void DrawLetter(const TSYFontLetter& letter, float pen, float line);
    void ReportIfMissing(unsigned char code);

    std::string name_;
    TextureLease page_;
    TSYBasicObject glyph_;
    std::vector<TSYFontLetter> letters_;
    std::array<std::uint8_t, 256> letterNumbers_{};  // by code: one more than the index in letters_, or 0
    std::bitset<256> reportedMissing_;
    std::vector<TSYFontKerning> kerning_;
    engine::Point origin_;
    float lineHeight_ = 0;
    float letterSpacing_ = 0;
    TextOrientation orientation_ = TextOrientation::Horizontal;
    bool skipNonRetina_ = false;
};

}  // namespace tessaly
