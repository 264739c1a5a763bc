/*
 * Reads a score file into one Score for each sound in it. ReadLines joins the text into commands,
 * ReadScores cuts them at the titles, and ReadScore applies a sound's settings before it hands its
 * tracks to Notation. The commands before the first title belong to every sound of the file.
 * Errors are reported with the place of the command that caused them.
 */
#include "tools/sound/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "tools/common/Error.h"
#include "tools/common/Text.h"
#include "tools/sound/Instruments.h"
#include "tools/sound/Notation.h"

namespace assets {
namespace {

struct Line {
    std::string place;
    std::string command;
    std::string rest;
};

// An indented line continues the command above it and takes that command's place in error
// messages. A comment starts at a # that opens a line or follows a space, so "c#4" survives. The
// space put in front of the raw line lets one search find both cases, and makes the index found
// that of the # itself.
std::vector<Line> ReadLines(const Path& file) {
    std::vector<Line> lines;
    std::istringstream stream(ReadFile(file));
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        ++number;
        // A # inside a word is a sharp.
        const std::string text = Trim(raw.substr(0, (' ' + raw).find(" #")));
        if (text.empty()) continue;
        // The trimmed text is not empty, so the raw line has a first character. An indented line
        // with no command above it starts one.
        if (std::isspace(static_cast<unsigned char>(raw.front())) && !lines.empty()) {
            lines.back().rest += ' ' + text;
        } else {
            const std::string command = Words(text).front();
            lines.push_back({file.string() + ':' + ToText(number), command, Trim(text.substr(command.size()))});
        }
    }
    return lines;
}

std::pair<std::string, std::string> Halves(const std::string& text, char separator) {
    // Only the first separator cuts, so the second half may contain more of them.
    const auto at = text.find(separator);
    if (at == std::string::npos) throw std::runtime_error(std::string("a ") + separator + " is missing");
    return {Trim(text.substr(0, at)), Trim(text.substr(at + 1))};
}

// Sets the field that `name` stands for.
void SetNumber(const std::map<std::string, double*>& fields, const std::string& name, const std::string& value) {
    const auto field = fields.find(name);
    if (field == fields.end()) throw std::runtime_error("there is no setting \"" + name + '"');
    *field->second = ToNumber(value);
}

void ApplySetting(const Line& line, Score& score, Notation& notation) {
    if (line.command == "loop") {
        score.loops = true;
    } else if (line.command == "chords") {
        notation.SetChords(line.rest);
    } else if (line.command == "let") {
        const auto [name, steps] = Halves(line.rest, '=');
        notation.Define(name, steps);
    } else {
        // Any command not handled above ends here, so an unknown one is reported as a missing
        // setting.
        SetNumber({{"tempo", &score.tempo},
                   {"beats", &score.beatsPerBar},
                   {"swing", &score.swing},
                   {"level", &score.level},
                   {"reverb", &score.reverb},
                   {"length", &score.length}},
                  line.command, line.rest);
        // Both are divided by later: the tempo in Seconds, the beats when bars are counted.
        if (score.tempo <= 0 || score.beatsPerBar <= 0) throw std::runtime_error("the value must be above 0");
    }
}

void AddTrack(const Line& line, Score& score, const Notation& notation) {
    const auto [head, steps] = Halves(line.rest, ':');
    const auto words = Words(head);
    // The size is tested first, since words[1] exists only when there are two words.
    if (words.size() < 2 || ToNumber(words[1]) <= 0) throw std::runtime_error("a track needs an instrument and a step");
    Track track;
    track.place = line.place;
    track.isDrums = words[0] == "drums";
    track.program = track.isDrums ? 0 : ProgramOf(words[0]);
    // A double because SetNumber writes through pointers to double; it is cut to a whole number
    // for the style.
    double octave = 4;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto [name, value] = Halves(words[i], '=');
        SetNumber({{"gain", &track.gain}, {"pan", &track.pan}, {"hold", &track.hold}, {"octave", &octave}}, name,
                  value);
    }
    // The step is written as a note value: 8 stands for eighths, and 4 / 8 is half a beat.
    Notation::Passage passage = notation.Read(steps, {.step = 4 / ToNumber(words[1]),
                                                      .beatsPerBar = score.beatsPerBar,
                                                      .octave = static_cast<int>(octave),
                                                      .isDrums = track.isDrums,
                                                      .repeats = line.command == "comp"});
    track.notes = std::move(passage.notes);
    // The score lasts as long as its longest track.
    score.beats = std::max(score.beats, passage.beats);
    score.tracks.push_back(std::move(track));
}

// Settings are read before tracks, so that a file's shared tracks can play each sound's own chords and tunes.
Score ReadScore(const Line& title, const std::vector<Line>& lines) {
    Score score;
    score.name = score.text = title.rest;
    score.place = title.place;
    Notation notation;
    const auto isTrack = [](const Line& line) { return line.command == "play" || line.command == "comp"; };
    for (const Line& line : lines) {
        // The text takes in shared lines as well as the sound's own, but not their places, so
        // moving a sound within the file leaves its text as it was.
        score.text += '\n' + line.command + ' ' + line.rest;
        if (!isTrack(line)) Blaming(line.place, [&] { ApplySetting(line, score, notation); });
    }
    for (const Line& line : lines) {
        // A shared track is read again for each sound and may fail for only one of them, so the
        // error names the sound too.
        if (isTrack(line)) Blaming(line.place + ", for " + score.name, [&] { AddTrack(line, score, notation); });
    }
    if (score.beats == 0) throw SourceError(score.place, "nothing plays");
    // A loop is filled up to a whole bar: 10 beats of 4 to the bar become 12. The small
    // subtraction keeps a rounding error from adding an empty bar.
    if (score.loops) score.beats = std::ceil(score.beats / score.beatsPerBar - 1e-6) * score.beatsPerBar;
    return score;
}

}  // namespace

double Score::Seconds(double beat) const {
    // Swing delays the middle of each beat most, and its ends not at all.
    const double part = beat - std::floor(beat);
    // At tempo 120 and swing 0.3, beat 1.5 counts as 1.65 and falls at 0.825 seconds instead of
    // 0.75. Times keep the order of their beats only while the swing lies between -1 and 1.
    return (beat + swing * std::min(part, 1 - part)) * 60 / tempo;
}

std::vector<Score> ReadScores(const Path& file) {
    const std::vector<Line> lines = ReadLines(file);
    const auto isTitle = [](const Line& line) { return line.command == "sound"; };
    const auto firstTitle = std::find_if(lines.begin(), lines.end(), isTitle);
    std::vector<Score> scores;
    for (auto title = firstTitle; title != lines.end();) {
        const auto next = std::find_if(title + 1, lines.end(), isTitle);
        // The shared lines go first, so a sound's own settings override them. A file without a
        // title gives no scores.
        std::vector<Line> own(lines.begin(), firstTitle);
        own.insert(own.end(), title + 1, next);
        scores.push_back(ReadScore(*title, own));
        title = next;
    }
    return scores;
}

}  // namespace assets
