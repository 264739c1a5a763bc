/*
 * Renders the scores of a file in parallel, each through the cache under its full text, and
 * gathers the results under the sounds' names, whose endings choose between mono WAV and MP3.
 */
#include "tools/sound/Sounds.h"

#include "tools/common/Error.h"
#include "tools/common/Parallel.h"
#include "tools/sound/Synthesizer.h"

namespace assets {
namespace {

std::string Record(const Score& score) {
    if (score.name.ends_with(".wav")) return Perform(score, true).MonoWav();
    if (score.name.ends_with(".mp3")) return Perform(score, false).Mp3();
    throw SourceError(score.place, "a sound's name ends in .wav or .mp3");
}

}  // namespace

Files BuildSounds(const Path& file, const Cache& cache) {
    const auto build = [&](const Score& score) {
        // The text starts with the sound's name, so the same music under another name or ending is
        // a separate entry.
        return cache.Get(score.text, [&] { return Files{{score.name, Record(score)}}; });
    };
    Files files;
    for (Files& sound : ParallelMap(ReadScores(file), build)) AddFiles(files, std::move(sound));
    return files;
}

}  // namespace assets
