#pragma once

#include <functional>

#include "TSYEngine/Screens/TSYGameScreen.h"
#include "engine/scene/Touch.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Zip.h"

namespace support {

// The framework's game layer, running in a real window on a package of a few pieces of art:
// - the sheet "art": "art/plain", 20 by 10 units, red and green above blue and white; "art/turned", the same stored
//   turned; "art/trimmed", the same in the top left corner of a 40 by 20 box; and the four frames of "flash";
// - the textures "one" and "two";
// - the font "block", 10 units to a line: 'a' is red and 'b' green, 4 by 6 units, with advances of 5 and 6;
// - the TrueType font "slab".
class Stage {
public:
    explicit Stage(int width = 960, int height = 640, ZipEntries moreAssets = {});
    ~Stage();

    void Step(int frames = 1);
    // What the function draws on black.
    Picture Draw(const std::function<void()>& draw);
    // In window pixels, y downwards.
    void Touch(engine::TouchPhase phase, engine::Point point, int finger = 0);

    OffscreenWindow& Window() { return window_; }
    LogWatcher& Log() { return log_; }

private:
    LogWatcher log_;
    TestPackage package_;
    OffscreenWindow window_;
};

// The pixels of a 960 by 640 picture that have the colour, as a rectangle in layout units.
engine::Rect BoundsOf(const Picture& picture, Pixel colour);

}  // namespace support

namespace engine {
void PrintTo(const Rect& rect, std::ostream* stream);
}
