#pragma once

#include <map>

#include "tools/sound/Score.h"

namespace assets {

// Turns a track's steps into notes, given the chords and the named phrases of its sound.
class Notation {
public:
    struct Style {
        // In beats.
        double step;
        double beatsPerBar;
        // Where the chords' notes lie.
        int octave;
        bool isDrums;
        // To the end of the chords.
        bool repeats;
    };
    struct Passage {
        std::vector<Note> notes;
        double beats = 0;
    };

    void SetChords(const std::string& bars);
    void Define(const std::string& name, const std::string& steps) { phrases_[name] = steps; }
    Passage Read(const std::string& steps, const Style& style) const;

private:
    struct Chord {
        int root;
        std::vector<int> intervals;
    };
    struct Step {
        std::string text;
        // In steps: less than 1 inside brackets, and 0 for a bar line.
        double length;
        int transposition;
    };

    static Chord ReadChord(const std::string& name);
    std::vector<Step> Expand(const std::string& text, int transposition, int depth) const;
    void Strike(const Step& step, const Style& style, Passage& passage) const;
    std::vector<int> Keys(std::string name, double beat, const Style& style) const;
    const Chord& ChordAt(double bar) const;

    std::vector<std::vector<Chord>> bars_;
    std::map<std::string, std::string> phrases_;
};

}  // namespace assets
