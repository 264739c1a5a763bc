/*
 * Plays generated sounds through the audio engine and reads the mixed samples back from the file
 * that SDL's disk driver writes. Each sound keeps one constant level, so the level of the output
 * tells which sounds are playing and how loud. The engine is a singleton shared by the tests, and
 * the fixture ends it after each one.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/Wait.h"
#include "tests/support/Zip.h"

namespace engine {
namespace {

using namespace support;

template <typename Number>
std::string BytesOf(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// A tenth of a second at one level, in the mixer's own format.
std::string SteadyWav(std::int16_t level) {
    std::string samples;
    // 4410 frames of two channels are a tenth of a second at 44100 frames a second.
    for (int i = 0; i < 2 * 4410; ++i) samples += BytesOf(level);
    // In order: PCM, 2 channels, the sample rate, bytes per second, 4 bytes per frame (2 channels
    // of 2 bytes) and 16 bits per sample. The width of each number matters, as the fields have no
    // separators.
    const std::string format = BytesOf<std::int16_t>(1) + BytesOf<std::int16_t>(2) + BytesOf(44100) +
                               BytesOf(4 * 44100) + BytesOf<std::int16_t>(4) + BytesOf<std::int16_t>(16);
    const auto chunk = [](const char* name, const std::string& body) {
        return name + BytesOf<int>(body.size()) + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

// Listens to what the mixer really puts out, through SDL's driver that writes it to a file.
class Audio : public testing::Test {
protected:
    Audio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder_ / "output").c_str(), 1);
    }
    // Runs before the members are destroyed, so the engine stops while the output folder and the
    // package still exist.
    ~Audio() override { audio_.End(); }

    // Waits until the output is at the level, which it must have reached or left since the last wait.
    bool SettlesAt(std::int16_t level) const {
        // Two equal samples in a row make up one frame, left and right.
        return WaitUntil([&] { return folder_.Read("output").ends_with(BytesOf(level) + BytesOf(level)); });
    }

    TempFolder folder_;
    TestPackage package_{{{"music.wav", SteadyWav(4000)}, {"effect.wav", SteadyWav(1000)}, {"junk.wav", "RIFFjunk"}}};
    AudioEngine& audio_ = AudioEngine::GetInstance();
};

TEST_F(Audio, MixesMusicAndEffectsAtTheirVolumes) {
    audio_.SetBackgroundMusicVolume(0.5F);
    audio_.PlayBackgroundMusic("music.wav", true);
    const auto first = audio_.PlayEffect("effect.wav", true);
    audio_.PlayEffect("effect.wav", true);
    // Music at half volume gives 4000 / 2 = 2000, and the two effects add 1000 each. The steps
    // below give 3000, 1000 and 2000, so each wait looks for a level that differs from the one
    // before.
    EXPECT_TRUE(SettlesAt(2000 + 2 * 1000));

    audio_.StopEffect(first);
    EXPECT_TRUE(SettlesAt(2000 + 1000));
    audio_.PauseBackgroundMusic();
    EXPECT_FALSE(audio_.IsBackgroundMusicPlaying());
    EXPECT_TRUE(SettlesAt(1000));
    audio_.SetEffectsVolume(0);
    audio_.ResumeBackgroundMusic();
    EXPECT_TRUE(SettlesAt(2000));
}

TEST_F(Audio, NewMusicPlaysThoughTheOldWasPausedAndEndsUnlessItLoops) {
    audio_.PlayBackgroundMusic("effect.wav", true);
    audio_.PauseBackgroundMusic();
    audio_.PlayBackgroundMusic("music.wav", false);
    // Music that does not loop is soon over, so its level is sought anywhere in the output and not
    // just at the end.
    EXPECT_TRUE(
        WaitUntil([&] { return folder_.Read("output").find(BytesOf<std::int16_t>(4000)) != std::string::npos; }));
    EXPECT_TRUE(WaitUntil([&] { return !audio_.IsBackgroundMusicPlaying(); }));
}

TEST_F(Audio, BrokenSoundsAreLoggedAndSurvived) {
    const LogWatcher log;
    for (const char* file : {"junk.wav", "absent.wav"}) {
        EXPECT_EQ(audio_.PlayEffect(file), AudioEngine::kNoEffect);
        audio_.PlayBackgroundMusic(file);
        EXPECT_FALSE(audio_.IsBackgroundMusicPlaying());
    }
    // Two files, each tried once as an effect and once as music.
    EXPECT_THAT(log.MissingAssets(), testing::SizeIs(4));
}

TEST_F(Audio, WithoutASoundCardTheGameIsSilent) {
    // Replaces the driver that the fixture chose, before this test plays its first sound.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const LogWatcher log;
    audio_.PlayBackgroundMusic("music.wav", true);
    EXPECT_EQ(audio_.PlayEffect("effect.wav"), AudioEngine::kNoEffect);
    EXPECT_TRUE(audio_.IsBackgroundMusicPlaying());
    EXPECT_EQ(log.Count("without sound"), 1);
}

}  // namespace
}  // namespace engine
