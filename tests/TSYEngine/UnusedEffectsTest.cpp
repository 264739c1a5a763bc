/*
 * Checks particles, motion tweens and speech data on small files written into a test package.
 * There is no scene here: a test moves an emitter on with updateWithDelta and a motion by drawing
 * its object, then looks at the pixels or at the object's state. Files that are missing or ask for
 * too much must leave nothing behind.
 */
#include <gmock/gmock.h>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/unused/TSYMotionTweenCache.h"
#include "TSYEngine/unused/TSYParticleEmitter.h"
#include "TSYEngine/unused/TSYSpeechManager.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Zip.h"

namespace tessaly {
namespace {

using namespace support;

std::string PropertyList(std::initializer_list<std::pair<const char*, float>> numbers) {
    std::string list = "<plist><dict><key>textureFileName</key><string>white.png</string>";
    for (const auto& [key, number] : numbers) list += engine::Format("<key>%s</key><real>%f</real>", key, number);
    return list + "</dict></plist>";
}

// The duration and the last index are text, so that a test can put them out of range. Keyframe 4
// has no tweens and the last one has no y, which makes the motion hold and then repeat a value.
std::string Motion(const char* duration, const char* lastIndex) {
    return engine::Format(R"(
        <Motion duration="%s">
          <source><Source x="100" y="20" rotation="0" scaleX="1" scaleY="1" symbolName="bone" frameRate="25"/></source>
          <Keyframe index="0"><tweens><SimpleEase ease="0"/></tweens></Keyframe>
          <Keyframe index="4" x="40" y="80" rotation="90" scaleX="3"><color><Color alphaMultiplier="0.5"/></color></Keyframe>
          <Keyframe index="%s" x="0"/>
        </Motion>)",
                          duration, lastIndex);
}

class UnusedEffects : public testing::Test {
protected:
    // No scene sets these values here, so the fixture does: 640 pixels over 320 units make two
    // pixels to the unit.
    UnusedEffects() {
        window_.AttachToDirector();
        EngineUtils::GetInstance().setIsHDDisplay(true);
        EngineUtils::GetInstance().layoutHeight = 320;
    }

    Picture Draw(TSYBasicObject& object) {
        glClear(GL_COLOR_BUFFER_BIT);
        object.Draw();
        return window_.Capture();
    }

    TestPackage package_{{
        {"white.png", Picture(4, 4, kWhite).ToPng()},
        {"spark.plist", PropertyList({{"maxParticles", 1},
                                      {"duration", -1},
                                      {"particleLifespan", 2},
                                      {"speed", 100},
                                      {"startParticleSize", 10},
                                      {"finishParticleSize", 30},
                                      {"startColorRed", 1},
                                      {"finishColorBlue", 1},
                                      {"startColorAlpha", 1},
                                      {"finishColorAlpha", 1}})},
        {"flood.plist", PropertyList({{"maxParticles", 1e9}, {"particleLifespan", 1}})},
        {"toss.xml", Motion("7", "6")},
        {"long.xml", Motion("1001", "6")},
        {"late.xml", Motion("7", "1000")},
        {"early.xml", Motion("7", "-1")},
        {"speech.json", R"({"greeting": "Meow"})"},
    }};
    OffscreenWindow window_{960, 640};
};

TEST_F(UnusedEffects, AParticleFliesGrowsChangesColourAndDies) {
    TSYParticleEmitter emitter("spark");
    emitter.SetPosition(100, 50);
    emitter.SetAngle(90);
    // The particle born in this update has not aged yet: it is still red, 10 pixels wide and at
    // the emitter, where (100, 50) units are the pixel (200, 100).
    emitter.updateWithDelta(2);
    EXPECT_EQ(Draw(emitter).Count(kRed), 10 * 10);
    EXPECT_EQ(window_.ReadPixel(200, 100), kRed);

    emitter.stopParticleEmitter();
    // Half of the lifespan of 2 has passed: the size is midway between 10 and 30, the colour
    // midway between red and blue, and a speed of 100 has carried it 100 pixels up.
    emitter.updateWithDelta(1);
    EXPECT_EQ(Draw(emitter).Count(kBlack), 960 * 640 - 20 * 20);
    EXPECT_TRUE(window_.ReadPixel(200, 200).IsNear({128, 0, 128}));

    // The particle's life is over, and the stopped emitter sends no other in its place.
    emitter.updateWithDelta(5);
    EXPECT_EQ(Draw(emitter).Count(kBlack), 960 * 640);

    for (const char* name : {"flood", "absent"}) {
        TSYParticleEmitter broken(name);
        broken.updateWithDelta(1);
        EXPECT_EQ(Draw(broken).Count(kBlack), 960 * 640) << name;
    }
}

TEST_F(UnusedEffects, AMotionGlidesHoldsPausesAndEnds) {
    ASSERT_TRUE(TSYMotionTweenCache::GetInstance().LoadMotionTween("toss"));
    TSYBasicObject object;
    object.InitializeSimple(0, 0, 10, 10, nullptr);
    // Two passes, with the file's positions counted from (200, 200).
    ASSERT_TRUE(object.PlayMotionTweenWithName("toss", 2, 200, 200));
    const auto step = [&](int frames) {
        while (frames-- > 0) object.Draw();
        return object.GetCenter();
    };

    // Frame 2 is halfway to keyframe 4. The file's y points down and its rotation runs clockwise,
    // so y is 200 - 80 / 2 = 160 and the angle -45. The scale is midway between 1 and 3, the alpha
    // between 1 and 0.5.
    EXPECT_EQ(step(2), (engine::Point{220, 160}));
    EXPECT_EQ(object.GetRotation(), -45);
    EXPECT_EQ(object.GetXScale(), 2);
    EXPECT_EQ(object.GetAlpha(), 0.75F);

    object.PauseMotionTween();
    // Draws during the pause do not count, so the next three lead from frame 2 to frame 5.
    EXPECT_EQ(step(3), (engine::Point{220, 160}));
    object.ResumeMotionTween();
    EXPECT_EQ(step(3), (engine::Point{240, 120})) << "a keyframe without tweens holds";
    EXPECT_EQ(step(1), (engine::Point{200, 120})) << "the absent y repeats";
    EXPECT_EQ(step(1), (engine::Point{200, 200})) << "the second pass";
    // More draws than the second pass has left: the object rests on the last keyframe.
    EXPECT_EQ(step(20), (engine::Point{200, 120}));
    EXPECT_FALSE(object.IsMotionTweening());
}

TEST_F(UnusedEffects, MotionsBeyondTheFrameTableAreRefused) {
    // Each file is refused as a whole when it loads, so there is no motion to play under its name
    // afterwards.
    for (const char* name : {"long", "late", "early", "absent"}) {
        EXPECT_FALSE(TSYMotionTweenCache::GetInstance().LoadMotionTween(name)) << name;
        EXPECT_FALSE(TSYBasicObject().PlayMotionTweenWithName(name, 1));
    }
}

TEST_F(UnusedEffects, SpeechStaysWhenTheNextFileIsMissing) {
    auto& speech = TSYSpeechManager::GetInstance();
    EXPECT_TRUE(speech.LoadSpeechDataFromJSON("speech"));
    // A failed load must not clear the data already held.
    EXPECT_FALSE(speech.LoadSpeechDataFromJSON("absent"));
    EXPECT_EQ(speech.GetSpeechData().ValueFor("greeting").Text(), "Meow");
}

}  // namespace
}  // namespace tessaly
