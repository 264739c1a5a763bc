// A bitmap font's descriptor, and measuring text with whatever it declares.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "engine/core/Ref.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text = fuzz::AsText(data, size);
    // The same text goes under both names, so whichever of the two gets opened holds the input.
    fuzz::WriteInput("font-hd.fnt", text);
    const std::string name = fuzz::WriteInput("font.fnt", text);
    // Drops the ending, so "font.fnt" in the scratch folder becomes "font" there.
    const std::string descriptor = name.substr(0, name.size() - std::string_view(".fnt").size());

    auto font = engine::MakeRef<tessaly::TSYFontManager>();
    font->InitializeWithFontTexture(nullptr, 0, 0, descriptor, 1, tessaly::TextOrientation::Horizontal, false);
    // Every byte, including those that the font lacks.
    std::string everyCode(256, '\0');
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int code = 0; code < 256; ++code) everyCode[static_cast<std::size_t>(code)] = static_cast<char>(code);
    font->getWidthOfString(everyCode);
    // substr stops at the end of the text, so an input shorter than 64 bytes, even an empty one,
    // is measured whole.
    font->getWidthOfString(text.substr(0, 64));
    font->getHeightOfString();
    return 0;
}
