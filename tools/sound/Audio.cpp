/*
 * Measures, mixes and trims sound held as interleaved stereo samples, and encodes it as WAV or
 * MP3. The editing methods change the samples in place, while the measuring and encoding ones
 * leave them alone. Sizes in `samples` are twice those in frames, so each method that takes frames
 * multiplies by kChannels first.
 */
#include "tools/sound/Audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "tools/common/Handle.h"

namespace assets {
namespace {

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

// Rounds to the nearest frame, and takes negative times as 0: half a second is 22050 frames.
std::size_t Audio::FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kRate));
}

double Audio::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Takes the mean square of each tenth of a second, 8820 samples, and drops those below a thirtieth
// of the highest. If that is 0.09, stretches under 0.003 do not count. The loudest stretch always
// stays, so the division is never by zero, and silence gives 0.
double Audio::Loudness() const {
    constexpr std::size_t kStretch = kRate / 10 * kChannels;
    constexpr double kGate = 1.0 / 30;
    // The extra place takes the unfinished stretch at the end and keeps the list from being empty.
    std::vector<double> powers(samples.size() / kStretch + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) powers[i / kStretch] += samples[i] * samples[i] / double{kStretch};
    const double threshold = *std::max_element(powers.begin(), powers.end()) * kGate;
    std::erase_if(powers, [&](double power) { return power < threshold; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void Audio::Scale(double factor) {
    for (float& sample : samples) sample *= static_cast<float>(factor);
}

void Audio::Add(const Audio& other, double factor) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i] * static_cast<float>(factor);
}

// Afterwards the left channel, the only one that MonoWav writes, carries both sides.
void Audio::MakeMono() {
    for (std::size_t i = 0; i < samples.size(); i += kChannels) {
        samples[i] = samples[i + 1] = (samples[i] + samples[i + 1]) / 2;
    }
}

// A tail longer than the loop wraps round several times: with 4 frames, or 8 samples, samples 9
// and 17 are both added to sample 1. The size is even, so left stays left. `frames` must be above
// 0 when there are samples.
void Audio::FoldIntoLoop(std::size_t frames) {
    const std::size_t size = frames * kChannels;
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Audio::TrimTail(std::size_t maxFrames) {
    // Half a percent of the peak counts as silence. The left channel decides, and at least one
    // frame of a sound is kept.
    const double audible = Peak() / 200;
    std::size_t frames = std::min(Frames(), maxFrames);
    while (frames > 1 && std::abs(samples[(frames - 1) * kChannels]) < audible) --frames;
    samples.resize(frames * kChannels);
    // The last quarter fades to 0. Of 800 samples, 200 fade: the last is multiplied by 0, the one
    // 100 before it by 0.5.
    const std::size_t fade = samples.size() / 4;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::string Audio::MonoWav() const {
    constexpr int kSampleBytes = 2;
    std::string wav = "RIFF";
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples.
    AppendLittleEndian(wav, 36 + Frames() * kSampleBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);  // the size of this chunk
    AppendLittleEndian(wav, 1, 2);   // PCM
    AppendLittleEndian(wav, 1, 2);   // channels
    AppendLittleEndian(wav, kRate, 4);
    AppendLittleEndian(wav, kRate * kSampleBytes, 4);
    AppendLittleEndian(wav, kSampleBytes, 2);
    AppendLittleEndian(wav, 8 * kSampleBytes, 2);
    wav += "data";
    AppendLittleEndian(wav, Frames() * kSampleBytes, 4);
    for (std::size_t i = 0; i < samples.size(); i += kChannels) {
        // Samples must lie between -1 and 1, as nothing is clipped here. The cast keeps the two's
        // complement bits: -1 becomes -32767, stored as 0x8001.
        AppendLittleEndian(wav, static_cast<std::uint16_t>(std::lround(samples[i] * INT16_MAX)), kSampleBytes);
    }
    return wav;
}

std::string Audio::Mp3() const {
    const Handle<lame_global_flags, lame_close> encoder(lame_init());
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 5);
    if (lame_init_params(lame) < 0) throw std::runtime_error("cannot start the MP3 encoder");

    // The worst case that LAME documents, for the sound and again for the flush.
    const int frames = static_cast<int>(Frames());
    const int room = frames + frames / 4 + 2 * 7200;
    std::string mp3(room, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int body = lame_encode_buffer_interleaved_ieee_float(lame, samples.data(), frames, bytes, room);
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes + body, room - body);
    if (tail < 0) throw std::runtime_error("cannot encode the MP3 file");
    // Written over the room that LAME left at the start, and only after the flush, when the totals
    // are known.
    lame_get_lametag_frame(lame, bytes, room);
    mp3.resize(body + tail);
    return mp3;
}

}  // namespace assets
