/*
 * Turns the text of one track into timed notes. Read has Expand unfold phrases and brackets into a
 * flat list of steps, then walks that list while a running beat count says where each step falls.
 * Strike turns a step into notes with the help of Keys, which asks ChordAt for the chord under the
 * current beat when a name is relative to it. Chords and phrases are looked up during Read, so
 * SetChords and Define have to come first.
 */
#include "tools/sound/Notation.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "tools/common/Text.h"
#include "tools/sound/Instruments.h"

namespace assets {
namespace {

constexpr int kOctave = 12;
constexpr int kSoft = 62;
constexpr int kNormal = 90;
constexpr int kAccented = 112;
// The track's own text is depth 0, so phrases may nest 16 deep before Expand takes them for a
// loop.
constexpr int kMaxPhraseDepth = 16;
// Thirds and other fractions from brackets do not add up exactly, so beats and bars are compared
// with this tolerance.
constexpr double kSlack = 1e-6;

// Takes a letter with its sharp or flat off the front, and gives its semitones above C.
int TakePitch(std::string& name) {
    // The position in the string is the number of semitones, with spaces for the black keys: c is
    // 0, e is 4, f is 5 and b is 11. An empty name reads as a null character, which is not found
    // and so throws.
    constexpr std::string_view kLetters = "c d ef g a b";
    const auto letter = kLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
    if (letter == std::string_view::npos) throw std::runtime_error('"' + name + "\" is not a note or a chord");
    // Only a b after the letter is a flat, so "b" gives 11 and "bb" gives 10. The result can leave
    // the octave: "cb" gives -1.
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    name.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

bool TakeSuffix(std::string& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.pop_back();
    return true;
}

// Brackets become tokens of their own even when they touch a note. "c4*3" gives "c4" three times,
// while a star right after a closing bracket starts a word of its own and is refused.
std::vector<std::string> Tokens(const std::string& text) {
    std::string spaced;
    for (const char c : text) spaced += c == '(' || c == ')' ? std::string{' ', c, ' '} : std::string{c};
    std::vector<std::string> tokens;
    for (const std::string& word : Words(spaced)) {
        const auto star = word.find('*');
        const double count = star == std::string::npos ? 1 : ToNumber(word.substr(star + 1));
        if (count < 1 || star == 0) throw std::runtime_error('"' + word + "\" repeats nothing");
        tokens.insert(tokens.end(), static_cast<std::size_t>(count), word.substr(0, star));
    }
    return tokens;
}

}  // namespace

void Notation::SetChords(const std::string& bars) {
    // A later chords line replaces the earlier one as a whole. Spaces part the bars and commas the
    // chords that share a bar.
    bars_.clear();
    for (const std::string& bar : Words(bars)) {
        bars_.emplace_back();
        for (const std::string& name : Split(bar, ',')) bars_.back().push_back(ReadChord(name));
    }
}

Notation::Chord Notation::ReadChord(const std::string& name) {
    static const std::map<std::string, std::vector<int>> kQualities{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"6", {0, 4, 7, 9}},   {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 9}},
    };
    std::string quality = name;
    // Brings "cb", which is -1, round to 11, so that a root lies from 0 to 11.
    const int root = (TakePitch(quality) + kOctave) % kOctave;
    if (!kQualities.contains(quality)) throw std::runtime_error("there is no chord \"" + name + '"');
    return {root, kQualities.at(quality)};
}

Notation::Passage Notation::Read(const std::string& text, const Style& style) const {
    const std::vector<Step> steps = Expand(text, 0, 0);
    const double end = static_cast<double>(bars_.size()) * style.beatsPerBar;
    if (style.repeats && bars_.empty()) throw std::runtime_error("there are no chords to accompany");
    Passage passage;
    // Index of the first note that the current step lengthens. A "-" leaves it alone and so holds
    // the last notes; a "." moves it past the last note, so that nothing grows. With half-beat
    // steps, "c4 - ." holds c4 for one beat and then rests for half a beat.
    std::size_t firstSounding = 0;
    do {
        for (const Step& step : steps) {
            // Stops in the middle of the pattern once the chords run out; the next step would ask
            // ChordAt for a bar that does not exist.
            if (style.repeats && passage.beats > end - kSlack) break;
            if (step.text == "|") {
                // The remainder is taken to the nearest bar line, so a beat count slightly below
                // it passes as well as one slightly above.
                if (std::abs(std::remainder(passage.beats, style.beatsPerBar)) < kSlack) continue;
                throw std::runtime_error("a | falls in bar " + ToText(1 + passage.beats / style.beatsPerBar));
            }
            if (step.text != "-") firstSounding = passage.notes.size();
            if (step.text != "-" && step.text != ".") Strike(step, style, passage);
            for (auto i = firstSounding; i < passage.notes.size(); ++i)
                passage.notes[i].length += step.length * style.step;
            passage.beats += step.length * style.step;
        }
        // Also keeps the loop from running forever: steps that are empty or only bar lines would
        // never advance the beat.
        if (passage.notes.empty()) throw std::runtime_error("the track has no notes");
    } while (style.repeats && passage.beats < end - kSlack);
    return passage;
}

std::vector<Notation::Step> Notation::Expand(const std::string& text, int transposition, int depth) const {
    if (depth > kMaxPhraseDepth) throw std::runtime_error("a phrase holds itself");
    std::vector<Step> steps;
    // For each open bracket, the index of its first step.
    std::vector<std::size_t> brackets;
    for (const std::string& token : Tokens(text)) {
        if (token == "(") {
            brackets.push_back(steps.size());
        } else if (token == ")") {
            if (brackets.empty()) throw std::runtime_error("a ) has no (");
            // Bar lines have length 0, so a bracket with nothing else in it would divide 0 by 0
            // without this tiny start.
            double total = kSlack * kSlack;
            for (auto i = brackets.back(); i < steps.size(); ++i) total += steps[i].length;
            // The bracket as a whole now lasts one step. Inner brackets close first, so "(c4 (d4
            // e4))" gives 1/2, 1/4 and 1/4.
            for (auto i = brackets.back(); i < steps.size(); ++i) steps[i].length /= total;
            brackets.pop_back();
        } else if (token.starts_with('$')) {
            // The first + or - ends the phrase's name, so a name cannot hold either. "$a+7" plays
            // phrase a seven semitones up, on top of the shift of the phrase around it.
            const auto sign = token.find_first_of("+-");
            const auto phrase = phrases_.find(token.substr(0, sign).substr(1));
            if (phrase == phrases_.end()) throw std::runtime_error("there is no phrase " + token);
            const int shift = sign == std::string::npos ? 0 : static_cast<int>(ToNumber(token.substr(sign)));
            for (Step& step : Expand(phrase->second, transposition + shift, depth + 1))
                steps.push_back(std::move(step));
        } else {
            steps.push_back({token, token == "|" ? 0.0 : 1.0, transposition});
        }
    }
    if (!brackets.empty()) throw std::runtime_error("a ( has no )");
    return steps;
}

void Notation::Strike(const Step& step, const Style& style, Passage& passage) const {
    std::string names = step.text;
    // The mark stands at the end of the step and applies to all the names joined by +.
    const int velocity = TakeSuffix(names, '!') ? kAccented : TakeSuffix(names, '?') ? kSoft : kNormal;
    for (const std::string& name : Split(names, '+')) {
        for (const int key : Keys(name, passage.beats, style)) {
            const int played = key + step.transposition;
            if (played < 0 || played > 127) throw std::runtime_error(name + " is out of range");
            // The length starts at 0; Read adds this step's length and that of each "-" after it.
            passage.notes.push_back({passage.beats, 0, played, velocity});
        }
    }
}

std::vector<int> Notation::Keys(std::string name, double beat, const Style& style) const {
    if (style.isDrums) return {KeyOfDrum(name)};
    const int shift = TakeSuffix(name, '\'') ? kOctave : TakeSuffix(name, ',') ? -kOctave : 0;
    if (name.size() != 1 || name.find_first_of("x1357") != 0) {
        const int pitch = TakePitch(name);
        // Octave numbers start at key 12 for c0, so "c4" is 12 * (4 + 1) = 60.
        return {pitch + kOctave * (static_cast<int>(ToNumber(name)) + 1) + shift};
    }
    // Roots and whole chords stay between the G# below the octave's C and the G above, so the parts move by steps.
    const auto near = [&](int pitch) { return kOctave * (style.octave + 1) + (pitch + 4) % kOctave - 4 + shift; };
    const Chord& chord = ChordAt(beat / style.beatsPerBar);
    std::vector<int> keys;
    // Each note is folded into the range by itself, which may turn the chord over: at octave 4 a G
    // chord gives 67, 59 and 62.
    for (const int interval : chord.intervals) keys.push_back(near(chord.root + interval));
    if (name == "x") return keys;
    // "1", "3", "5" and "7" become 0 to 3. These notes are stacked on the placed root without
    // folding, so 5 in that G chord is 74. A chord of three notes has no 7 and gives the root an
    // octave up.
    const std::size_t degree = (name[0] - '1') / 2;
    return {near(chord.root) + (degree < keys.size() ? chord.intervals[degree] : kOctave)};
}

const Notation::Chord& Notation::ChordAt(double bar) const {
    const auto index = static_cast<std::size_t>(bar + kSlack);
    if (index >= bars_.size()) throw std::runtime_error("bar " + std::to_string(index + 1) + " has no chord");
    // The chords of a bar share it evenly: with two of them, bar 1.5 takes the second. The part
    // stays below 1, so the index stays inside the bar.
    const double part = bar + kSlack - static_cast<double>(index);
    return bars_[index][static_cast<std::size_t>(part * static_cast<double>(bars_[index].size()))];
}

}  // namespace assets
