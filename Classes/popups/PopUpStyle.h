#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "screens/widgets/PushButton.h"

// The fonts, buttons and places that many popups share.
namespace vodezeri {

// A distance from a popup's centre, in layout units.
using Offset = engine::Point;

inline constexpr engine::Point kScreenCentre{240, 160};

struct FontStyle {
    std::string_view name;
    float spacing = 0;
    engine::Color colour = {};

    bool operator==(const FontStyle&) const = default;
};

inline constexpr FontStyle kBodyFont{"blue_toonish_18", 1};
inline constexpr FontStyle kHeadingFont{"blue_toonish_28", 0};
inline constexpr FontStyle kBannerFont{"toonish_28", 0.5f};
inline constexpr FontStyle kAmountFont{"geometric_18", 1, {0.0745f, 0.1216f, 0.1608f}};

inline constexpr ButtonLook kStandardButton{"popups/ButtonNormal", "popups/ButtonPressed"};
inline constexpr ButtonLook kCoinsPopButton{"coinsPop/button", "coinsPop/buttonTouch"};

// Some texts leave a gap for a comma, an apostrophe or a bullet, which is a sprite at this scale.
inline constexpr float kPunctuationScale = 0.8f;
// How far beyond its picture a small close button can be touched.
inline constexpr float kCloseButtonMargin = 20;

}  // namespace vodezeri
