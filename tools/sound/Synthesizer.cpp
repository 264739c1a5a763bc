/*
 * Plays a score through FluidSynth and masters the result. Each track gets a Synthesizer of its
 * own, which renders audio up to each key event, applies the event and goes on. Perform evens out
 * the loudness of the parts, mixes them, fits the end to a loop or a fade, and sets the final
 * level last, when nothing else can change it.
 */
#include "tools/sound/Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <tuple>

#include "tools/common/Error.h"
#include "tools/common/Handle.h"

namespace assets {
namespace {

// How long rendering goes on after the last event, so that released notes and reverb can die away.
constexpr double kRingSeconds = 2.5;
// The highest peak of the finished sound, in decibels.
constexpr double kCeiling = -2;
// General MIDI keeps its channel 10 for drums, which is 9 when counted from 0.
constexpr int kDrumChannel = 9;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;

double Factor(double decibels) {
    return std::pow(10, decibels / 20);
}

// A key going down, or up when its velocity is 0.
struct Event {
    std::size_t frame;
    int velocity;
    int key;

    // Within one frame velocity 0 sorts first, so a key is released before it is struck again. The
    // other way round, the release would cut off the new note.
    bool operator<(const Event& o) const {
        return std::tie(frame, velocity, key) < std::tie(o.frame, o.velocity, o.key);
    }
};

std::vector<Event> Events(const Score& score, const Track& track) {
    std::vector<Event> events;
    for (const Note& note : track.notes) {
        const double start = score.Seconds(note.start);
        // The hold is a share of the time between the two moments, swing included: 0.95 lets the
        // key up after 95% of it.
        const double end = std::lerp(start, score.Seconds(note.start + note.length), track.hold);
        events.push_back({Audio::FramesIn(start), note.velocity, note.key});
        // A drum rings out by itself.
        if (!track.isDrums) events.push_back({Audio::FramesIn(end), 0, note.key});
    }
    std::sort(events.begin(), events.end());
    return events;
}

// One player, for one track.
class Synthesizer {
public:
    Synthesizer() {
        // FluidSynth sets its tables up on first use, without a lock of its own.
        static std::mutex mutex;
        // Held to the end of the constructor, so the loading of the sound font is covered as well.
        const std::lock_guard lock(mutex);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Audio::kRate);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_ || fluid_synth_sfload(synth_.get(), PAWFALL_SOUND_FONT, 1) == FLUID_FAILED) {
            throw SourceError(PAWFALL_SOUND_FONT, "cannot be loaded");
        }
    }

    Audio Play(const Score& score, const Track& track) {
        const int channel = track.isDrums ? kDrumChannel : 0;
        fluid_synth_program_change(synth_.get(), channel, track.program);
        // MIDI controllers run from 0 to 127 with 64 in the middle, so a pan of -100 gives 1 and a
        // pan of 100 gives 127.
        fluid_synth_cc(synth_.get(), channel, kPanController, static_cast<int>(64 + track.pan * 0.63));
        fluid_synth_cc(synth_.get(), channel, kReverbController, static_cast<int>(score.reverb * 127));
        for (const Event& event : Events(score, track)) {
            RenderUntil(event.frame);
            // A velocity of 0 counts as the release of the key.
            fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
        }
        RenderUntil(audio_.Frames() + Audio::FramesIn(kRingSeconds));
        // The audio is moved out, so a Synthesizer plays one track and is then done.
        return std::move(audio_);
    }

private:
    void RenderUntil(std::size_t frame) {
        const std::size_t done = audio_.Frames();
        // Events that share a frame need no audio between them.
        if (frame <= done) return;
        audio_.samples.resize(frame * Audio::kChannels);
        // Taken after the resize, which may move the samples. Both channels go into the same
        // buffer, offset by 0 and 1 and with a stride of kChannels, so that they interleave.
        float* next = &audio_.samples[done * Audio::kChannels];
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame - done), next, 0, Audio::kChannels, next, 1,
                                Audio::kChannels);
    }

    // Declared before the synth, and so destroyed after it, because the synth uses these settings.
    Handle<fluid_settings_t, delete_fluid_settings> settings_;
    Handle<fluid_synth_t, delete_fluid_synth> synth_;
    Audio audio_;
};

}  // namespace

Audio Perform(const Score& score, bool mono) {
    Audio mix;
    for (const Track& track : score.tracks) {
        const Audio part = Synthesizer().Play(score, track);
        const double loudness = part.Loudness();
        // Besides reporting the fault, this keeps the division below away from 0.
        if (loudness < Factor(-100)) throw SourceError(track.place, "the instrument is silent on these notes");
        // Dividing by its loudness brings each part to the same level, so the gain alone sets the
        // balance between instruments.
        mix.Add(part, Factor(track.gain) / loudness);
    }
    if (mono) mix.MakeMono();
    if (score.loops) {
        mix.FoldIntoLoop(Audio::FramesIn(score.Seconds(score.beats)));
    } else {
        mix.TrimTail(score.length > 0 ? Audio::FramesIn(score.length) : mix.Frames());
    }
    // The smaller factor wins. With a level of -20, a loudness of 0.05 and a peak of 0.8, the
    // level asks for 2 but the ceiling allows only about 0.99, so the sound stays quieter than its
    // level.
    mix.Scale(std::min(Factor(score.level) / mix.Loudness(), Factor(kCeiling) / mix.Peak()));
    return mix;
}

}  // namespace assets
