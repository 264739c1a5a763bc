#pragma once

#include <string>
#include <vector>

#include "tools/common/Files.h"

namespace assets {

struct Note {
    // In beats.
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

struct Track {
    std::string place;
    bool isDrums = false;
    int program = 0;
    // In decibels, against the other tracks.
    double gain = 0;
    // From -100, left, to 100.
    double pan = 0;
    // The part of its steps for which a note is held.
    double hold = 0.95;
    std::vector<Note> notes;
};

// One sound of a score file (see docs/assets.md).
struct Score {
    std::string name;
    std::string place;
    // All the lines that it was read from.
    std::string text;

    double tempo = 120;
    double beatsPerBar = 4;
    double swing = 0;
    double level = -20;
    double reverb = 0.25;
    // The seconds after which it has faded out, if it is not to ring on.
    double length = 0;
    bool loops = false;
    double beats = 0;
    std::vector<Track> tracks;

    // When a beat falls, swing included.
    double Seconds(double beat) const;
};

std::vector<Score> ReadScores(const Path& file);

}  // namespace assets
