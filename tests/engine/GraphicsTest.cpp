/*
 * Draws through the director into an offscreen window and examines the captured pixels, and sends
 * touches through the view to see which of them a layer receives. The fixture puts one test layer
 * into a running scene; a test hands it a drawing function, has one frame drawn and gets the
 * picture back. Assets come from a small package that holds good and broken files, and the log
 * watcher counts the ones reported as missing.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Zip.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

// Draws what it is told, and notes its touches.
struct TestLayer : Layer {
    void OnSceneStart() override { SetTouchEnabled(true); }
    void RunFrame() override { draw(); }
    void OnTouchesBegan(const TouchSet& touches) override { Note("began", touches); }
    void OnTouchesMoved(const TouchSet& touches) override { Note("moved", touches); }
    void OnTouchesEnded(const TouchSet& touches) override { Note("ended", touches); }

    void Note(std::string event, const TouchSet& touches) {
        // Only the whole part of x is noted, so a test can tell the fingers apart by their x
        // alone: two fingers at 10 and 20 give "began 10 20".
        for (const auto& touch : touches) event += " " + std::to_string(static_cast<int>(touch->LocationInView().x));
        events.push_back(event);
    }

    std::function<void()> draw = [] {};
    std::vector<std::string> events;
};

class Graphics : public testing::Test {
protected:
    Graphics() {
        window_.AttachToDirector();
        auto scene = MakeRef<Scene>();
        scene->AddLayer(layer_);
        Director::GetInstance().RunScene(scene);
    }

    // The function stays in the layer after the call and is run again by any later frame until
    // another replaces it.
    Picture Draw(std::function<void()> draw) {
        layer_->draw = std::move(draw);
        Director::GetInstance().DrawFrame();
        return window_.Capture();
    }

    static void DrawAt(Point centre, Label& label) {
        const matrix::Scope scope;
        matrix::Translate(centre.x, centre.y, matrix::kStageDepth);
        label.draw();
    }

    // Red at half opacity.
    const std::string png_ = Picture(2, 1, {255, 0, 0, 128}).ToPng();
    // Members are initialised in the order they are declared, so png_ has to stand before the
    // package that is built from it.
    TestPackage package_{{{"red.png", png_},
                          {"cut.png", png_.substr(0, png_.size() - 24)},
                          {"slab.ttf", ReadFile(kInstalledFont)},
                          {"junk.ttf", "not a font"}}};
    OffscreenWindow window_{400, 200};
    Ref<TestLayer> layer_ = MakeRef<TestLayer>();
    LogWatcher log_;
};

TEST_F(Graphics, ShapesLandOnExactPixelsAndBlend) {
    const Picture picture = Draw([] {
        primitives::DrawSolidPolygon(std::array<Point, 4>{{{0, 0}, {400, 0}, {400, 200}, {0, 200}}}, {0, 0, 1, 1});
        primitives::DrawSolidPolygon(std::array<Point, 4>{{{390, 190}, {399, 190}, {399, 199}, {390, 199}}},
                                     {1, 0, 0, 1});
        primitives::DrawLine({10, 20}, {110, 20}, 6, {0, 1, 0, 0.5F});
    });
    // The blue rectangle covers the full 400 by 200 window, so a black pixel would mean a gap at
    // an edge.
    EXPECT_EQ(picture.Count(kBlack), 0);
    EXPECT_EQ(picture.Count(kRed), 9 * 9);
    // The square from 390 to 399 fills pixels 390 to 398, so this is its far corner.
    EXPECT_EQ(window_.ReadPixel(398, 198), kRed);
    EXPECT_EQ(picture.Count(kBlue), 400 * 200 - 9 * 9 - 100 * 6);
    EXPECT_TRUE(window_.ReadPixel(50, 22).IsNear({0, 128, 128}));
}

TEST_F(Graphics, PicturesArePremultipliedSharedAndSurvivedWhenBroken) {
    // Premultiplied red is 255 * 128 / 255 = 128.
    EXPECT_THAT(Image::Load("red.png")->pixels, ElementsAre(128, 0, 0, 128, 128, 0, 0, 128));

    auto& cache = TextureCache::GetInstance();
    const Ref<Texture> texture = cache.Load("red.png");
    EXPECT_EQ(cache.Load("red.png"), texture);
    cache.Remove(texture.get());
    // With the cache's reference gone, the one held here is the last.
    EXPECT_EQ(texture->ReferenceCount(), 1);

    for (const char* file : {"cut.png", "junk.ttf", "absent.png"}) EXPECT_EQ(cache.Load(file), nullptr) << file;
    EXPECT_THAT(log_.MissingAssets(), SizeIs(3));
}

TEST_F(Graphics, TextIsAlignedWrappedAndShrunkIntoItsBox) {
    struct Ink {
        // Opposite extremes, so that the first inked pixel sets all four edges.
        int left = 9999, right = -1, top = 9999, bottom = -1;
    };
    const auto inkOf = [](const char* text, const TextStyle& style) {
        const Image image = RenderText(text, style).value();
        Ink ink;
        for (int i = 0; i < image.width * image.height; ++i) {
            const int x = i % image.width, y = i / image.width;
            if (image.pixels[i * Image::kBytesPerPixel] == 0) continue;
            ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y)};
        }
        return ink;
    };

    const Ink centred = inkOf("HH", {"slab", 20, {100, 60}, HorizontalAlignment::Center, VerticalAlignment::Center});
    // In a box 100 wide the last column is 99, so equal margins make these two values equal, give
    // or take the rounding.
    EXPECT_NEAR(centred.left, 99 - centred.right, 2);
    EXPECT_NEAR(centred.top, 59 - centred.bottom, 2);
    EXPECT_GT(inkOf("HH", {"slab", 20, {100, 60}, HorizontalAlignment::Right}).right, 95);

    const Ink wrapped = inkOf("HHHH HHHH", {"slab", 20, {100, 60}});
    // One line is as tall as its letters, but two lines also have the space between them.
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (centred.bottom - centred.top));
    // Twelve letters without a space offer no place to wrap, so the text can only fit by getting
    // smaller.
    const Ink shrunk = inkOf("HHHHHHHHHHHH", {"slab", 20, {100, 60}});
    EXPECT_LT(shrunk.bottom - shrunk.top, centred.bottom - centred.top);
    EXPECT_LT(shrunk.right, 100);

    EXPECT_EQ(RenderText("HH", {"junk", 20, {}}), std::nullopt);
    EXPECT_THAT(log_.MissingAssets(), SizeIs(1));
}

TEST_F(Graphics, EverythingDrawsTheSameInANewContext) {
    Label label("Pawfall", {"slab", 40, {}});
    const Ref<Texture> texture = TextureCache::GetInstance().Load("red.png");
    const auto scene = [&] {
        primitives::DrawCircle({200, 100}, 90, {0, 1, 0, 1});
        DrawAt({200, 100}, label);
    };
    const Picture before = Draw(scene);
    // Two blank pictures would also be equal, so the first must be shown to hold both the text and
    // the circle.
    ASSERT_GT(before.Count(kWhite), 500);
    ASSERT_GT(before.Count(kGreen), 400);

    window_.LoseContext();
    // Has to come after the loss and before the next drawing, as the label and the texture were
    // made in the old context.
    RestoreGraphics();
    EXPECT_EQ(Draw(scene).CountDifferences(before), 0);
    EXPECT_TRUE(glIsTexture(texture->Name()));
}

TEST_F(Graphics, StatisticsShowOnlyWhenTheHostAsks) {
    Director::GetInstance().SetDisplayStatistics(true);
    // The game's own switch is not enough; the numbers appear only after RequestStatistics.
    EXPECT_EQ(Draw([] {}).Count(kWhite), 0);
    Director::GetInstance().RequestStatistics("slab");
    EXPECT_GT(Draw([] {}).Count(kWhite), 0);
}

TEST_F(Graphics, EachFingerIsFollowedFromLandingToLifting) {
    Draw([] {});
    const auto send = [](TouchPhase phase, std::vector<View::Pointer> pointers) {
        View::GetInstance().HandleTouches(phase, pointers);
    };
    // Finger 1 has not landed yet, so its move is dropped.
    send(TouchPhase::Moved, {{1, {5, 0}}});
    send(TouchPhase::Began, {{1, {10, 0}}, {2, {20, 0}}});
    // Finger 1 is already down, so a second landing gives no event.
    send(TouchPhase::Began, {{1, {15, 0}}});
    // Finger 3 never landed, so only finger 2 is passed on.
    send(TouchPhase::Moved, {{2, {21, 0}}, {3, {30, 0}}});
    send(TouchPhase::Ended, {{1, {11, 0}}});
    // Finger 1 was lifted by the line before, so this second lift is dropped.
    send(TouchPhase::Ended, {{1, {12, 0}}});
    EXPECT_THAT(layer_->events, ElementsAre("began 10 20", "moved 21", "ended 11"));
}

}  // namespace
}  // namespace engine
