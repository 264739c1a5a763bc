/*
 * Draws and measures text with a bitmap font. Initialising parses the XML descriptor, whose
 * elements arrive at startElement and fill letters_, with letterNumbers_ leading from a character
 * code to its letter. Measuring and drawing share that lookup and take text byte by byte. One
 * sprite, glyph_, is pointed at another part of the texture for each letter drawn.
 */
#include "TSYEngine/Fonts/TSYFontManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/core/Log.h"

namespace tessaly {
namespace {

// A descriptor may hold any number; characters go no higher than this.
int CharacterCode(const engine::XmlAttributes& attributes, std::string_view name) {
    return static_cast<int>(std::clamp<float>(attributes.Number(name), -1, 0x10FFFF));
}

}  // namespace

TSYFontManager::TSYFontManager() = default;

TSYFontManager::TSYFontManager(const std::string& name, float letterSpacing) : page_(PageName(name)) {
    InitializeWithFontTexture(page_.get(), 0, 0, name, letterSpacing, TextOrientation::Horizontal, false);
}

void TSYFontManager::InitializeWithFontTexture(engine::Ref<TSYTexture2D> texture, float originX, float originY,
                                               const std::string& descriptorName, float letterSpacing,
                                               TextOrientation orientation, bool skipNonRetina) {
    // A second descriptor would add its letters to those of the first, so a font is set up only
    // once.
    if (glyph_.GetTexture()) {
        engine::Log("ERROR: Trying to re-initialize the font system!!!");
        return;
    }
    name_ = descriptorName;
    origin_ = {originX, originY};
    letterSpacing_ = letterSpacing;
    orientation_ = orientation;
    // Has to be stored before the parse, since startElement reads it to choose the scale.
    skipNonRetina_ = skipNonRetina;

    glyph_.InitializeSimple(0, 0, 10, 10, std::move(texture));
    if (orientation == TextOrientation::Vertical) {
        glyph_.SetRotationCenter(0, 0);
        glyph_.SetRotation(-90);
    }
    const bool hd = EngineUtils::GetInstance().UsesHDArt(skipNonRetina);
    if (!engine::ParseXmlFile(descriptorName + (hd ? "-hd.fnt" : ".fnt"), *this)) {
        engine::LogMissingAsset("Parsing failed in FontManager! Something went wrong!");
    }
}

void TSYFontManager::startElement(std::string_view name, const engine::XmlAttributes& attributes) {
    // An "-hd" descriptor counts in pixels, two to a unit: an xadvance of 25 becomes 12.5.
    const float pixelsPerUnit = EngineUtils::GetInstance().UsesHDArt(skipNonRetina_) ? 2 : 1;
    const auto units = [&](std::string_view attribute) { return attributes.Number(attribute) / pixelsPerUnit; };
    if (name == "common") {
        lineHeight_ = std::trunc(attributes.Number("lineHeight")) / pixelsPerUnit;
    } else if (name == "char") {
        AddLetter({CharacterCode(attributes, "id"),
                   {units("x"), units("y"), units("width"), units("height")},
                   {units("xoffset"), units("yoffset")},
                   units("xadvance")});
    } else if (name == "kerning") {
        kerning_.push_back({CharacterCode(attributes, "first"), CharacterCode(attributes, "second"), units("amount")});
    }
}

void TSYFontManager::AddLetter(const TSYFontLetter& letter) {
    // letterNumbers_ stores a letter's place plus one in a byte, 0 meaning none, so kMaxLetters
    // must not exceed 255.
    if (letters_.size() >= kMaxLetters) return;
    letters_.push_back(letter);
    // A negative id turns into a huge number here and fails the range test. Of letters with the
    // same id, the first keeps the entry.
    const auto code = static_cast<std::size_t>(letter.id);
    if (code < letterNumbers_.size() && letterNumbers_[code] == 0) {
        letterNumbers_[code] = static_cast<std::uint8_t>(letters_.size());
    }
}

const TSYFontLetter* TSYFontManager::GetLetterForIndex(unsigned char code) const {
    if (letters_.empty()) return nullptr;
    const std::size_t number = letterNumbers_[code];
    // A code without a letter gets the descriptor's last one. Null comes back only for a font
    // without letters, which the callers rule out first.
    return number == 0 ? &letters_.back() : &letters_[number - 1];
}

// Whole units: what is left over after each letter is dropped, as the pen drops it.
int TSYFontManager::SumOfAdvances(std::string_view text, float spacing) const {
    if (letters_.empty()) return 0;
    constexpr float kWidest = 1e9;
    float width = 0;
    // Advances of 10.5 for three letters give 10, 20 and 30, not 31.
    for (const unsigned char code : text) width = std::trunc(width + GetLetterForIndex(code)->xAdvance + spacing);
    return static_cast<int>(std::clamp(width, -kWidest, kWidest));
}

int TSYFontManager::getWidthOfString(std::string_view text) const {
    return SumOfAdvances(text, letterSpacing_);
}

float TSYFontManager::AlignmentShift(std::string_view text, TextAlignment alignment) const {
    if (alignment == TextAlignment::Left) return 0;
    // The spacing is added as a whole, with no fraction dropped per letter: two letters of 10 with
    // spacing 0.5 give 21, where getWidthOfString gives 20.
    const float total = static_cast<float>(SumOfAdvances(text, 0)) + static_cast<float>(text.size()) * letterSpacing_;
    return std::trunc(alignment == TextAlignment::Center ? total / 2 : total);
}

void TSYFontManager::DrawString(float x, float y, std::string_view text, TextAlignment alignment) {
    if (letters_.empty()) return;
    const bool horizontal = orientation_ == TextOrientation::Horizontal;
    // Vertical text runs down the screen, so its pen moves towards smaller y and an alignment
    // shift moves the start up.
    const float direction = horizontal ? 1 : -1;
    float pen = std::trunc(horizontal ? x : y) - direction * AlignmentShift(text, alignment);
    for (const unsigned char code : text) {
        ReportIfMissing(code);
        const TSYFontLetter& letter = *GetLetterForIndex(code);
        DrawLetter(letter, pen + direction * letter.offset.x, horizontal ? y : x);
        pen = std::trunc(pen + direction * (letter.xAdvance + letterSpacing_));
    }
}

// `line` is the bottom of the line's box; the glyph hangs from its top.
void TSYFontManager::DrawLetter(const TSYFontLetter& letter, float pen, float line) {
    const float along = std::trunc(pen);
    const float across = std::trunc(line - letter.rect.height + lineHeight_ - letter.offset.y);
    glyph_.SetRect(origin_.x + letter.rect.x, origin_.y + letter.rect.y, letter.rect.width, letter.rect.height);
    if (orientation_ == TextOrientation::Horizontal) {
        glyph_.SetPosition(along, across);
    } else {
        glyph_.SetPosition(across, along);
    }
    glyph_.Draw();
}

void TSYFontManager::ReportIfMissing(unsigned char code) {
    // Logs once per code, or text redrawn in each frame would flood the log.
    if (letterNumbers_[code] != 0 || reportedMissing_[code]) return;
    reportedMissing_[code] = true;
    engine::LogMissingAsset("glyph %d not found in %s", code, name_.c_str());
}

void TSYFontManager::DrawCentredOn(engine::Point centre, std::string_view text) {
    DrawString(centre.x, centre.y - getHeightOfString() / 2, text);
}

void TSYFontManager::DrawMultipleLineString(int charactersPerLine, float x, float y, std::string_view text,
                                            TextAlignment alignment) {
    const auto step = static_cast<std::size_t>(std::max(charactersPerLine, 0));
    std::size_t start = 0;
    // Thresholds count from the start of the text, not of the line. With 6, "aaaa bbbb cccc"
    // breaks at the space at 9, the first from 6 on, and then finds none from 12. A count of zero
    // or less gives one line.
    for (std::size_t threshold = step; step != 0; threshold += step) {
        // After a long word, start may lie beyond the threshold; searching from there keeps the
        // length below from wrapping round.
        const std::size_t space = text.find(' ', std::max(start, threshold));
        if (space == std::string_view::npos) break;
        DrawString(x, y, text.substr(start, space + 1 - start), alignment);
        start = space + 1;
        y -= std::trunc(getHeightOfString());
    }
    DrawString(x, y, text.substr(start), alignment);
}

}  // namespace tessaly
