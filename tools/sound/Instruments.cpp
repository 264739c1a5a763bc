/*
 * Turns the names of instruments and drums into numbers that agree with General MIDI, with
 * programs counted from 0. Both public functions look the name up in a table of their own through
 * Find, so an unknown name throws and never falls back to a default.
 */
#include "tools/sound/Instruments.h"

#include <map>
#include <stdexcept>

namespace assets {
namespace {

// `kind` serves only the message, so that it tells a wrong instrument from a wrong drum. Names
// must match exactly, capitals included.
int Find(const std::map<std::string, int>& numbers, const std::string& name, const std::string& kind) {
    const auto found = numbers.find(name);
    if (found == numbers.end()) throw std::runtime_error("there is no " + kind + " \"" + name + '"');
    return found->second;
}

}  // namespace

int ProgramOf(const std::string& instrument) {
    static const std::map<std::string, int> kPrograms{
        {"piano", 0},      {"celesta", 8},    {"glockenspiel", 9}, {"vibraphone", 11},    {"marimba", 12},
        {"xylophone", 13}, {"accordion", 21}, {"harmonica", 22},   {"nylon_guitar", 24},  {"steel_guitar", 25},
        {"bass", 32},      {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},       {"strings", 48},
        {"trumpet", 56},   {"trombone", 57},  {"tuba", 58},        {"muted_trumpet", 59}, {"horn", 60},
        {"brass", 61},     {"sax", 65},       {"bassoon", 70},     {"clarinet", 71},      {"flute", 73},
        {"ocarina", 79},   {"banjo", 105},    {"kalimba", 108},    {"fiddle", 110},       {"woodblock", 115},
    };
    return Find(kPrograms, instrument, "instrument");
}

// Drums are keys, not programs, so the same number means different things in the two tables: 45 is
// "tom" here and "pizzicato" in ProgramOf.
int KeyOfDrum(const std::string& drum) {
    static const std::map<std::string, int> kKeys{
        {"kick", 36},   {"rim", 37},     {"snare", 38}, {"clap", 39},      {"hat", 42},        {"pedal", 44},
        {"tom", 45},    {"crash", 49},   {"ride", 51},  {"bell", 53},      {"tambourine", 54}, {"splash", 55},
        {"cabasa", 69}, {"maracas", 70}, {"block", 76}, {"low_block", 77}, {"triangle", 81},
    };
    return Find(kKeys, drum, "drum");
}

}  // namespace assets
