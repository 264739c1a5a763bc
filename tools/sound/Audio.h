#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace assets {

// Stereo samples, left and right in turn; full scale is 1.
struct Audio {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<float> samples;

    static std::size_t FramesIn(double seconds);
    std::size_t Frames() const { return samples.size() / kChannels; }

    double Peak() const;
    // The RMS of the stretches that are not much quieter than the loudest, so that rests do not count.
    double Loudness() const;

    void Scale(double factor);
    void Add(const Audio& other, double factor);
    void MakeMono();
    // Ends after `frames`; what rang on past the end is heard over the start, as it would be the second time round.
    void FoldIntoLoop(std::size_t frames);
    // Fades out where nothing more can be heard, or after `maxFrames`.
    void TrimTail(std::size_t maxFrames);

    // 16-bit PCM of the left channel.
    std::string MonoWav() const;
    // With the header that lets a decoder drop the encoder's padding, so that a loop has no gap.
    std::string Mp3() const;
};

}  // namespace assets
