/*
 * Builds the small world that the tests draw in: a package of generated art, an offscreen window
 * and a running game scene. Frames go through the director, while Draw paints straight into the
 * window without running one. BoundsOf then turns the captured pixels into layout units, at two
 * pixels to the unit.
 */
#include "tests/TSYEngine/Stage.h"

#include <algorithm>

#include "TSYEngine/Application/TSYGameScene.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace support {
namespace {

// Width and height are those of the upright art, even for a frame stored turned, which takes up 20
// by 40 pixels of the sheet.
std::string Frame(const char* name, int x, bool rotated, int boxWidth, int boxHeight) {
    return engine::Format(R"({"filename": "%s.png", "frame": {"x": %d, "y": 2, "w": 40, "h": 20}, "rotated": %s,
                              "spriteSourceSize": {"x": 0, "y": 0}, "sourceSize": {"w": %d, "h": %d}})",
                          name, x, rotated ? "true" : "false", boxWidth, boxHeight);
}

ZipEntries WithArt(ZipEntries assets) {
    Picture sheet(100, 50);
    sheet.Fill(2, 2, 20, 10, kRed).Fill(22, 2, 20, 10, kGreen).Fill(2, 12, 20, 10, kBlue).Fill(22, 12, 20, 10, kWhite);
    // The same four quarters turned clockwise: red goes from top left to top right, and blue from
    // bottom left to top left.
    sheet.Fill(50, 2, 10, 20, kBlue)
        .Fill(60, 2, 10, 20, kRed)
        .Fill(50, 22, 10, 20, kWhite)
        .Fill(60, 22, 10, 20, kGreen);
    std::string frames = Frame("art/plain", 2, false, 40, 20) + "," + Frame("art/turned", 50, true, 40, 20) + "," +
                         Frame("art/trimmed", 2, false, 80, 40);
    // The four frames share one picture, so only the frame number tells them apart.
    for (const char* name : {"flash/0", "flash/1", "flash/2", "flash/3"}) frames += "," + Frame(name, 2, false, 40, 20);

    const ZipEntries art{{"art-hd.png", sheet.ToPng()},
                         {"art-hd.json", R"({"meta": {"image": "art-hd.png"}, "frames": [)" + frames + "]}"},
                         {"one-hd.png", Picture(2, 2, kWhite).ToPng()},
                         {"two-hd.png", Picture(2, 2, kWhite).ToPng()},
                         {"block_0-hd.png", Picture(32, 16).Fill(0, 0, 8, 12, kRed).Fill(16, 0, 8, 12, kGreen).ToPng()},
                         {"block-hd.fnt", R"(<font><common lineHeight="20"/>
            <char id="32" xadvance="4"/>
            <char id="97" x="0" y="0" width="8" height="12" xoffset="2" yoffset="4" xadvance="10"/>
            <char id="98" x="16" y="0" width="8" height="12" xadvance="12"/></font>)"},
                         {"slab.ttf", ReadFile(kInstalledFont)}};
    assets.insert(assets.end(), art.begin(), art.end());
    return assets;
}

}  // namespace

// The package is ready before the window and the scene ask for art. The one frame at the end runs
// the new scene before a test starts counting its own frames.
Stage::Stage(int width, int height, ZipEntries moreAssets)
    : package_(WithArt(std::move(moreAssets))), window_(width, height) {
    window_.AttachToDirector();
    const auto scene = engine::MakeRef<tessaly::TSYGameScene>(engine::MakeRef<tessaly::TSYGameLayer>());
    scene->init();
    engine::Director::GetInstance().RunScene(scene);
    Step();
}

// The screen manager outlives the stage, so its screens have to go here, while the window and the
// package still exist.
Stage::~Stage() {
    tessaly::TSYScreenManager::GetInstance().RemoveAllScreens();
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::GetInstance().DrawFrame();
}

Picture Stage::Draw(const std::function<void()>& draw) {
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    return window_.Capture();
}

void Stage::Touch(engine::TouchPhase phase, engine::Point point, int finger) {
    const engine::View::Pointer pointer{finger, point};
    engine::View::GetInstance().HandleTouches(phase, {&pointer, 1});
}

// Pixel rows count downwards and units upwards, so y comes from the bottom edge. Red in columns
// 200 to 219 and rows 420 to 429 of 640 gives x 100, y (640 - 430) / 2 = 105, 10 by 5. A hit makes
// right at least 1, so 0 means that the colour is absent.
engine::Rect BoundsOf(const Picture& picture, Pixel colour) {
    int left = picture.Width(), right = 0, top = picture.Height(), bottom = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!picture.At(x, y).IsNear(colour)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    const auto units = [](int pixels) { return static_cast<float>(pixels) / 2; };
    if (right == 0) return {};
    return {units(left), units(picture.Height() - bottom), units(right - left), units(bottom - top)};
}

}  // namespace support

// GoogleTest finds this by the namespace of Rect and uses it in failure messages.
void engine::PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << Format("(%g, %g) %g by %g", rect.x, rect.y, rect.width, rect.height);
}
