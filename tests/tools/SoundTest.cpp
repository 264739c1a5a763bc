/*
 * Turns small score texts into notes, samples and packaged sound files, and compares each with
 * values worked out by hand. The first test stops at the parsed notes and the last performs one
 * score in memory, while the two between them run whole builds through the shared fixture. Built
 * sounds are decoded by SDL_mixer, so their checks cover the encoding as well as the synthesis.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "tests/tools/Studio.h"
#include "tools/common/Handle.h"
#include "tools/sound/Synthesizer.h"

namespace {

using Sounds = Studio;
using testing::ElementsAre;

// Each note as key@start+length.
std::vector<std::string> Notes(const assets::Track& track) {
    std::vector<std::string> notes;
    for (const auto& note : track.notes) {
        notes.push_back(
            (testing::Message() << note.key << '@' << float(note.start) << '+' << float(note.length)).GetString());
    }
    return notes;
}

// As the game's mixer hears the file.
assets::Audio Decode(const std::string& file) {
    // The override priority beats a driver named in the environment, so no sound device is needed.
    // The mixer must be open before the load, because Mix_LoadWAV converts to the open format;
    // only then can the bytes be read as floats.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mix_OpenAudio(assets::Audio::kRate, AUDIO_F32SYS, assets::Audio::kChannels, 1024);
    assets::Audio audio;
    // A failed load leaves the audio empty. The chunk is freed at the end of this block, before
    // the mixer closes.
    if (const assets::Handle<Mix_Chunk, Mix_FreeChunk> chunk{Mix_LoadWAV(file.c_str())}) {
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        audio.samples.assign(samples, samples + chunk->alen / sizeof(float));
    }
    Mix_CloseAudio();
    return audio;
}

// In a.wav the tune fills two beats and its copy, 12 keys lower, the next two; the dash holds the
// chord for half a beat more, hence 1.5 and 0.5. In b.wav three rests put c5 at beat 3, and its
// copy at 4 + 3 = 7.
TEST_F(Sounds, SharedTracksPlayEachSoundsOwnTuneAndChords) {
    const auto scores = assets::ReadScores(Write("s.score", R"(beats 2
play flute 4: $tune $tune-12  # a comment
comp bass 4 octave=2: 1 5,
sound a.wav
chords C Am,G
let tune = c4+f#4
  (- bb4) |
sound b.wav
chords D
let tune = .*3 c5)"));
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_THAT(Notes(scores[0].tracks[0]),
                ElementsAre("60@0+1.5", "66@0+1.5", "70@1.5+0.5", "48@2+1.5", "54@2+1.5", "58@3.5+0.5"));
    EXPECT_THAT(Notes(scores[0].tracks[1]), ElementsAre("36@0+1", "31@1+1", "33@2+1", "38@3+1"));
    EXPECT_THAT(Notes(scores[1].tracks[0]), ElementsAre("72@3+1", "60@7+1"));
}

TEST_F(Sounds, ABadScoreFailsTheBuildWithItsLine) {
    for (const char* line : {"play kazoo 4: c4", "play harp 4: h4", "play harp 4: c4 |", "play harp 4: $ghost",
                             "play harp 4: (c4", "play harp 4: x", "comp harp 4: c4", "chords Cq", "tempo 0"}) {
        Write("sounds/bad.score", std::string("sound a.wav\n") + line);
        EXPECT_THAT(BuildError(), testing::HasSubstr("bad.score:2")) << line;
    }
}

TEST_F(Sounds, ALoopLastsExactlyItsBarsAtItsLevelInBothFormats) {
    Write("sounds/s.score", "loop\nlevel -24\nplay flute 4: . c5 e5 g5\nsound a.wav\nsound a.mp3");
    Build();
    for (const std::string name : {"a.wav", "a.mp3"}) {
        assets::Audio audio = Decode(folder.Write(name, Packaged(name)));
        ASSERT_EQ(audio.Frames(), 2u * assets::Audio::kRate) << name;
        EXPECT_NEAR(20 * std::log10(audio.Loudness()), -24, 1) << name;
        // Cut only after the length and loudness are measured, since both need the whole loop.
        audio.samples.resize(1000);
        EXPECT_GT(audio.Peak(), 0.002) << name << ": the last note rings on over the opening rest";
    }
}

TEST_F(Sounds, AnEffectNeverClipsAndEndsInSilence) {
    const auto scores = assets::ReadScores(Write("s.score", "sound a.wav\nlevel 0\nlength 0.5\nplay brass 1: c4!"));
    const assets::Audio audio = assets::Perform(scores.at(0), true);
    EXPECT_NEAR(audio.Peak(), 0.8, 0.05);
    EXPECT_LE(audio.Frames(), assets::Audio::kRate / 2u);
    EXPECT_EQ(audio.samples.back(), 0);
}

}  // namespace
