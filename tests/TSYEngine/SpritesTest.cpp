/*
 * Draws sprites into an offscreen window and compares the pixels, in layout units, with figures
 * worked out from the small sheet that Stage packs. Drawing a sprite also moves its animation on,
 * whereas tweens move when Stage::Step runs the director's frames. The last two tests work on the
 * texture and sprite frame caches, where the order of leasing, releasing and cleaning up decides
 * what stays.
 */
#include <gmock/gmock.h>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "TSYEngine/Tweens/TSYTweener.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Application.h"
#include "tests/TSYEngine/Stage.h"

namespace tessaly {
namespace {

using namespace support;
using engine::Rect;
using Sprite = TSYBasicObject;

class Sprites : public testing::Test {
protected:
    Picture Draw(Sprite& sprite) {
        return stage_.Draw([&] { sprite.Draw(); });
    }

    // The stage comes first, so that the window and the package exist when the sheet is leased and
    // still exist when the lease is given up.
    Stage stage_;
    SheetLease sheet_{"art"};
};

TEST_F(Sprites, LandOnTheRightPixels) {
    // Keeps x 104 to 117 and y 102 to 109. The trimmed art starts at y 110, so nothing is left of
    // it, although its box reaches into the mask.
    const auto clip = [](Sprite& sprite) {
        sprite.SetMaskRect(104, 102, 13, 7);
        sprite.Clip();
    };
    // Y grows upwards and (100, 100) is the lower left corner of the full box. Trimmed art mirrors
    // within its 40 by 20 box, so red moves from x 100 to 140 - 10 = 130. A rotation of 90 is
    // anticlockwise about the centre (110, 105), which takes the top left quarter to the lower
    // left. Layer 2 moves by half the camera's 60, hence x 70.
    const struct {
        const char* name;
        const char* frame;
        std::function<void(Sprite&)> change;
        Rect red;    // the picture's top left quarter
        Rect white;  // its bottom right one
    } kCases[] = {
        {"plain", "art/plain", {}, {100, 105, 10, 5}, {110, 100, 10, 5}},
        {"stored turned", "art/turned", {}, {100, 105, 10, 5}, {110, 100, 10, 5}},
        {"trimmed", "art/trimmed", {}, {100, 115, 10, 5}, {110, 110, 10, 5}},
        {"trimmed and mirrored",
         "art/trimmed",
         [](Sprite& s) { s.SetFlipHorizontal(true); },
         {130, 115, 10, 5},
         {120, 110, 10, 5}},
        {"trimmed and upside down",
         "art/trimmed",
         [](Sprite& s) { s.SetFlipVertical(true); },
         {100, 100, 10, 5},
         {110, 105, 10, 5}},
        {"turned and mirrored",
         "art/turned",
         [](Sprite& s) { s.SetFlipHorizontal(true); },
         {110, 105, 10, 5},
         {100, 100, 10, 5}},
        {"rotated", "art/plain", [](Sprite& s) { s.SetRotation(90); }, {105, 95, 5, 10}, {110, 105, 5, 10}},
        {"clipped", "art/plain", clip, {104, 105, 6, 4}, {110, 102, 7, 3}},
        {"turned and clipped", "art/turned", clip, {104, 105, 6, 4}, {110, 102, 7, 3}},
        {"clipped away", "art/trimmed", clip, {}, {}},
        {"on a slow layer", "art/plain", [](Sprite& s) { s.SetObjectLayer(2); }, {70, 105, 10, 5}, {80, 100, 10, 5}},
        {"past its last frame", "art/plain", [](Sprite& s) { s.SetFrame(3); }, {}, {}},
    };
    EngineUtils::GetInstance().setCameraX(60);
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        Sprite sprite(each.frame);
        sprite.SetPosition(100, 100);
        if (each.change) each.change(sprite);
        const Picture picture = Draw(sprite);
        EXPECT_EQ(BoundsOf(picture, kRed), each.red);
        EXPECT_EQ(BoundsOf(picture, kWhite), each.white);
    }
}

TEST_F(Sprites, AreTintedFadedScaledAndScissored) {
    Sprite sprite("art/plain", {100, 100});
    sprite.SetColor(1, 0.5f, 0, 0.5f);
    // This constructor takes the centre, so the art covers x 90 to 110 and y 95 to 105. White
    // times the tint, at half alpha on black, gives (0.5, 0.25, 0), which no other quarter can
    // give.
    EXPECT_EQ(BoundsOf(Draw(sprite), {128, 64, 0}), (Rect{100, 95, 10, 5}));

    sprite.SetColor(1, 1, 1, 1);
    // Four times the size about the centre is x 60 to 140 and y 80 to 120, so the window lies
    // wholly inside the white quarter.
    sprite.SetScaleFromCenter(4);
    const Picture picture = stage_.Draw([&] {
        const GLUtils::LayoutClip window({110, 85, 20, 10});
        sprite.Draw();
    });
    EXPECT_EQ(BoundsOf(picture, kWhite), (Rect{110, 85, 20, 10}));
    EXPECT_EQ(picture.Count(kRed), 0);
}

TEST_F(Sprites, TakeTouchesWhereTheyArePainted) {
    Sprite sprite("art/trimmed");
    // The painted part of the box is x 0 to 20 and y 10 to 20, and its corner (20, 10) still
    // counts.
    EXPECT_TRUE(sprite.ContainsPoint(20, 10));
    EXPECT_FALSE(sprite.ContainsPoint(21, 10));
    sprite.SetTouchExtraOffsetX(2);
    EXPECT_TRUE(sprite.ContainsPoint(-2, 15));

    sprite.SetTouchExtraOffsetX(0);
    sprite.SetRotation(90);  // about (20, 10), to (10, -10)-(20, 10)
    EXPECT_TRUE(sprite.ContainsPoint(15, -5));
    EXPECT_FALSE(sprite.ContainsPoint(5, 15));
    EXPECT_FALSE(sprite.ContainsPoint(25, 15));
}

TEST_F(Sprites, AnimateOnlyWhileShownAndRestAfterTheirLoops) {
    Sprite sprite;
    // Notes the frame before each draw, because it is the draw that moves the animation on.
    const auto framesShown = [&](int count) {
        std::string frames;
        for (int i = 0; i < count; ++i, sprite.Draw()) frames += std::to_string(sprite.GetFrame());
        return frames;
    };
    sprite.PlayAnimationWithName("flash", 0.5f);
    EXPECT_EQ(framesShown(10), "0011223300");
    sprite.SetAlpha(0);
    // Ten draws at half a frame each came to 5, which is frame 1 of the second loop; transparent
    // draws leave it there.
    EXPECT_EQ(framesShown(4), "1111");
    sprite.SetAlpha(1);
    // A limit of 2 means two repeats after the first pass, so 0123 shows three times before the
    // last frame stays.
    sprite.PlayAnimationWithName("flash", 1, 2);
    EXPECT_EQ(framesShown(14), "01230123012333");

    // A play that names no loops keeps the limit and the loops played, so it only plays out what is left.
    sprite.PlayAnimationWithName("flash", 1);
    EXPECT_EQ(framesShown(3), "033");
    sprite.PlayAnimationWithName("flash", 1, 0);
    framesShown(2);
    sprite.PlayAnimationWithName("flash", 1);
    EXPECT_EQ(framesShown(7), "0123333");

    // The end frame 4 is left out, so the range is frames 2 and 3.
    sprite.PlayAnimationWithName("flash", 1, 2, 4, Sprite::kLoopForever);
    EXPECT_EQ(framesShown(5), "23232");
    sprite.PlayAnimationWithName("flash", 1);
    sprite.SetAnimReverse(true);
    EXPECT_EQ(framesShown(6), "032103");
}

TEST_F(Sprites, RunThroughTheCellsOfAGrid) {
    Sprite sprite;
    // Base and cell size are in units: (1, 1) and 10 by 5 are the sheet's pixels (2, 2) and 20 by
    // 10. The cells run row by row, and the fifth draw is back at the first.
    sprite.InitializeAnimationWithbaseX(1, 1, 10, 5, 0, 4, 1, 2, sheet_.GetTexture());
    for (const Pixel cell : {kRed, kGreen, kBlue, kWhite, kRed}) {
        EXPECT_EQ(BoundsOf(Draw(sprite), cell), (Rect{0, 0, 10, 5})) << cell;
    }
}

TEST_F(Sprites, KeepTheirArtThroughACleanUpAndALostContext) {
    Sprite sprite("art/plain", {100, 100});
    const Picture before = Draw(sprite);
    // Once the lease and the sheet's frames are gone, the sprite alone holds the texture, and the
    // clean up must spare it.
    sheet_ = {};
    TSYSpriteFrameCache::GetInstance().RemoveSpriteAnimationByName("art");
    TSYTextureCache::CleanUpTextures();
    stage_.Window().LoseContext();
    engine::RestoreGraphics();
    TSYTextureCache::ResetShader();
    EXPECT_EQ(Draw(sprite).CountDifferences(before), 0);

    sprite = {};
    EXPECT_EQ(engine::TextureCache::GetInstance().Find("art-hd.png"), nullptr);
}

TEST_F(Sprites, DrawNothingAndSaySoWhenArtIsMissing) {
    const TextureLease absent("absent");
    Sprite noTexture;
    noTexture.InitializeSimple(0, 0, 50, 50, absent.get());
    for (Sprite sprite : {Sprite("plain"), Sprite("art/nothing"), noTexture}) {
        EXPECT_EQ(Draw(sprite).Count(kBlack), 960 * 640);
    }
    EXPECT_FALSE(noTexture.PlayAnimationWithName("nothing", 1));
    EXPECT_TRUE(stage_.Log().Saw("frame not found plain"));
    EXPECT_TRUE(stage_.Log().Saw("frame not found art/nothing"));
    EXPECT_TRUE(stage_.Log().Saw("animation not found nothing"));
}

TEST_F(Sprites, AreDrawnInTheirContainersOrder) {
    DisplayContainer container;
    Sprite& low = container.AddSprite("art/plain", {100, 100});
    // Both sprites cover the same area, so the y of the red tells which is in front: 100 for the
    // upright one, 95 for the flipped one.
    container.AddSprite("art/plain", {100, 100}).SetFlipVertical(true);
    const auto redY = [&] { return BoundsOf(stage_.Draw([&] { container.Draw(); }), kRed).y; };
    EXPECT_EQ(redY(), 95);
    container.setToTop(&low);
    EXPECT_EQ(redY(), 100);
    container.removeDisplayChild(&low);
    EXPECT_EQ(redY(), 95);
}

TEST_F(Sprites, GlideToTheirTargetUnlessSomebodyGoes) {
    Sprite sprite("art/plain", {0, 0});
    engine::Object owner;
    int updates = 0;
    int finishes = 0;
    TSYTweener::AddTween(
        sprite, 100, 0, 10, &owner, [&](Sprite&) { ++finishes; }, [&](Sprite&) { ++updates; });
    // A second glide for a sprite already gliding has no effect: the end at x 100 and the 65
    // updates belong to the first.
    TSYTweener::AddTween(sprite, -50, 0, 1);
    {
        Sprite doomed;
        TSYTweener::AddTween(doomed, 9, 9, 2, &owner, [&](Sprite&) { ++finishes; });
    }
    // Each frame covers a tenth of the remaining way: 100 * 0.9^65 leaves about 0.106, and the
    // 66th frame about 0.0955. That frame puts the sprite on its target and calls the finish
    // callback in place of the update.
    stage_.Step(65);
    EXPECT_EQ(finishes, 0);
    stage_.Step();
    EXPECT_EQ(std::pair(updates, finishes), std::pair(65, 1));
    EXPECT_EQ(sprite.GetCenterX(), 100);
    EXPECT_FALSE(TSYTweener::IsTweenerActive());
}

TEST_F(Sprites, GlideBackWhereTheirDragBegan) {
    Sprite dragged("art/plain", {50, 50});
    Sprite other("art/plain", {0, 0});
    dragged.StartDrag();
    dragged.SetCenter(150, 50);
    other.StopDrag();  // only the dragged object goes back
    EXPECT_FALSE(TSYTweener::IsTweenerActive());
    dragged.StopDrag();
    stage_.Step(66);  // a tenth of the way in each frame
    EXPECT_EQ(dragged.GetCenter(), (engine::Point{50, 50}));
    EXPECT_FALSE(TSYTweener::IsTweenerActive());
}

TEST(Textures, StayUntilACleanUpFindsThemUnused) {
    const Stage stage;
    TextureLease first("one");
    TextureLease second("one");
    const TSYTexture2D* texture = first.get();
    first = {};
    TSYTextureCache::CleanUpTextures();
    EXPECT_EQ(TSYTextureCache::GetTextureWithName("one"), texture);

    second = {};
    // The count must not fall below zero, or the next lease would only bring it back to zero and
    // the clean up would drop a texture in use.
    TSYTextureCache::UnloadTexture("one");  // once too often
    first = TextureLease("one");
    TSYTextureCache::CleanUpTextures();
    EXPECT_EQ(TSYTextureCache::GetTextureWithName("one"), texture);
    first = {};
    TSYTextureCache::CleanUpTextures();
    EXPECT_EQ(TSYTextureCache::GetTextureWithName("one"), nullptr);
}

TEST(Sheets, GroupFramesByFolderAndKeepWhatCameBeforeAFault) {
    const std::string rest = R"("frame": {"x": 0, "y": 0, "w": 2, "h": 2}, "rotated": false,
                                "spriteSourceSize": {"x": 0, "y": 0}, "sourceSize": {"w": 2, "h": 2}})";
    const std::string text = R"({"meta": {"image": "odd-hd.png"}, "frames": [{"filename": "a/b/c.png", )" + rest +
                             R"(, {"filename": "bare.png", )" + rest + R"(, {"filename": "broken/x.png"}]})";
    Stage stage(960, 640, {{"odd-hd.json", text}, {"cut-hd.json", text.substr(0, text.size() / 2)}});
    TSYSpriteFrameCache& cache = TSYSpriteFrameCache::GetInstance();
    // A sheet that failed to load is not remembered, so the second try at "cut" logs no repeat.
    for (const char* sheet : {"cut", "absent", "cut"}) cache.LoadSpriteFramesFromFile(sheet);
    EXPECT_EQ(cache.SpriteAnimationByName("a/b"), nullptr);
    EXPECT_FALSE(stage.Log().Saw("already loaded"));

    for (const char* sheet : {"odd", "odd"}) cache.LoadSpriteFramesFromFile(sheet);
    ASSERT_NE(cache.SpriteAnimationByName("a/b"), nullptr);
    EXPECT_EQ(cache.SpriteAnimationByName("a/b")->count(), 1);
    EXPECT_EQ(Sprite("a/b/c").GetTextureName(), "odd");
    // A file name without a folder goes under this default one, and its 2 pixels are 1 unit.
    EXPECT_EQ(Sprite("TSYDefaultRootFolder/bare").GetWidth(), 1);
    EXPECT_EQ(cache.SpriteAnimationByName("broken"), nullptr);

    cache.RemoveSpriteAnimationByName("odd");
    EXPECT_EQ(cache.SpriteAnimationByName("a/b"), nullptr);
}

}  // namespace
}  // namespace tessaly
