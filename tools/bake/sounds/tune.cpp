/*
 * Turns a written line of notes, chords and rests into one sound, or plays a single note.
 * ReadSteps parses the text into steps, Broken may split their chords into an arpeggio, and Tune
 * walks the result with a running time, mixing in each note where it falls. TuneLength measures
 * the same text without rendering it, and Tune relies on that figure to fill a loop. Both must
 * therefore agree on the beats and on the repeats.
 */
#include "bake/sounds/tune.h"

#include <cmath>
#include <sstream>

#include "bake/sounds/instruments.h"
#include "engine/core/strings.h"

namespace dawdle::bake::sound {
namespace {

/// A note, a chord or (without notes) a rest.
struct Step {
    // Note numbers count semitones. An empty list still takes up its beats, which is how a rest
    // works.
    std::vector<int> notes;
    double beats = 1;
};

/// "C4", or a root with a chord's name: "A3m".
std::optional<std::vector<int>> ReadChord(std::string_view word) {
    // Semitones above the root. The empty name makes a lone note a chord of one, so "C4" needs no
    // path of its own.
    static const std::map<std::string_view, std::vector<int>> kChords{{"", {0}},
                                                                      {"maj", {0, 4, 7}},
                                                                      {"m", {0, 3, 7}},
                                                                      {"maj7", {0, 4, 7, 11}},
                                                                      {"m7", {0, 3, 7, 10}},
                                                                      {"dom7", {0, 4, 7, 10}},
                                                                      {"add9", {0, 4, 7, 14}},
                                                                      {"sus2", {0, 2, 7}},
                                                                      {"sus4", {0, 5, 7}},
                                                                      {"dim", {0, 3, 6}},
                                                                      {"aug", {0, 4, 8}}};
    // The octave digit ends the root: "A3m" splits into "A3" and "m". Without a digit, npos + 1
    // wraps round to 0, leaving an empty root and the whole word as the chord's name.
    const std::size_t rootEnd = word.find_first_of("012345678") + 1;
    const auto root = NoteNumber(word.substr(0, rootEnd));
    const auto chord = kChords.find(word.substr(rootEnd));
    if (!root || chord == kChords.end()) return std::nullopt;
    std::vector<int> notes = chord->second;
    for (int& note : notes) note += *root;
    return notes;
}

/// "2", "0.5" or "1/3".
std::optional<double> ReadBeats(const std::string& text) {
    const auto parts = Split(text, '/');
    const auto count = ParseNumber(parts[0]), share = parts.size() == 2 ? ParseNumber(parts[1]) : 1.0;
    // Both sides must be above zero, so "0" and "1/0" are refused, as is "1/2/3". A plain "2" is
    // divided by 1.
    if (parts.size() > 2 || !count || !share || *count <= 0 || *share <= 0) return std::nullopt;
    return *count / *share;
}

std::vector<Step> ReadSteps(Recipe& recipe) {
    const Value& written = recipe.Require("notes");
    const double usualBeats = recipe.Number("step", 1, 0.01, 64);
    std::vector<Step> steps;
    std::istringstream words(written.AsText());
    for (std::string word; words >> word;) {
        // Bar lines are for the reader only; nothing checks that the beats between them add up.
        if (word == "|") continue;
        const auto fault = [&] {
            return ContentError(written,
                                fmt::format("'{}' is none of C4, F#4:2, Bb3:1/2, C4+E4, A3m:4, - and |", word));
        };
        const auto parts = Split(word, ':');
        const auto beats = parts.size() == 2 ? ReadBeats(parts[1]) : usualBeats;
        if (!beats || parts.size() > 2) throw fault();
        // The step is added before its notes are read, so a "-" can stop here and leave it as a
        // rest with its beats set.
        Step& step = steps.emplace_back(Step{.beats = *beats});
        if (parts[0] == "-") continue;
        for (const std::string& name : Split(parts[0], '+')) {
            const auto notes = ReadChord(name);
            if (!notes) throw fault();
            // Each name may itself be a chord, so "A3m+E5" gathers four notes in the order
            // written.
            step.notes.insert(step.notes.end(), notes->begin(), notes->end());
        }
    }
    if (steps.empty()) throw ContentError(written, "there are no notes");
    return steps;
}

/// Breaks each chord into single notes. The pattern counts from 1, its lowest note, and on into the next octave.
std::vector<Step> Broken(const std::vector<Step>& chords, const std::vector<double>& pattern, double beatsEach) {
    std::vector<Step> steps;
    for (const Step& chord : chords) {
        // The chord's beats are shared equally among a whole number of notes, so its total length
        // survives: 1 beat at 0.4 each becomes 3 notes of a third. TuneLength can then measure the
        // unbroken steps.
        const int count = std::max(1, static_cast<int>(std::lround(chord.beats / beatsEach)));
        const int size = static_cast<int>(chord.notes.size());
        for (int i = 0; i < count; ++i) {
            Step& step = steps.emplace_back(Step{.beats = chord.beats / count});
            // The pattern starts afresh with each chord and must not be empty. For a triad, 5
            // gives index 4, the second note an octave up; 0 gives -1, a rest.
            const int index = static_cast<int>(pattern[i % pattern.size()]) - 1;
            if (size > 0 && index >= 0) step.notes = {chord.notes[index % size] + 12 * (index / size)};
        }
    }
    return steps;
}

// Tune and TuneLength both read the repeats here, so they drop a fraction in the same way.
int Times(Recipe& recipe) {
    return static_cast<int>(recipe.Number("times", 1, 1, 64));
}

Samples Tune(Recipe& recipe) {
    const Instrument instrument = recipe.Choice("instrument", "piano", Instruments());
    const double transpose = recipe.Number("transpose", 0, -48, 48), strum = recipe.Number("strum", 0.008, 0, 1);
    const double hold = recipe.Number("hold", 1, 0.05, 16), beat = 60 / recipe.setting.tempo;
    const auto pattern = recipe.Numbers("arpeggio", {}, 0, 16);
    const double beatsEach = recipe.Number("arpeggioStep", 0.5, 0.02, 16);
    const auto steps = pattern.empty() ? ReadSteps(recipe) : Broken(ReadSteps(recipe), pattern, beatsEach);
    // In a loop, a part that is shorter than the others comes round as often as it fits.
    const int rounds = Times(recipe) * std::max(1, static_cast<int>(recipe.setting.loop / TuneLength(recipe) + 1e-3));

    // Each pair of note and beats is rendered once and then reused. Instrument, transposition and
    // hold are the same for the whole tune, so the key leaves them out.
    std::map<std::pair<int, double>, Samples> played;
    Samples out;
    double at = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Step& step : steps) {
            for (std::size_t i = 0; i < step.notes.size(); ++i) {
                Samples& note = played[{step.notes[i], step.beats}];
                const double pitch = NotePitch(step.notes[i] + transpose);
                if (note.empty()) note = Levelled(instrument(pitch, step.beats * beat * hold, recipe.dice));
                // Strumming delays each further note of a chord, by 8 ms unless the recipe says
                // otherwise. Dividing by the root of the count, 0.5 for four notes, keeps chords
                // from drowning single notes.
                Mix(out, note, at + strum * i, recipe.dice.Around(1.15) / std::sqrt(step.notes.size()));
            }
            // Time moves on by the written beats, whatever `hold` does, so held notes overlap the
            // next ones.
            at += step.beats * beat;
        }
    }
    return out;
}

Samples Note(Recipe& recipe) {
    const Instrument instrument = recipe.Choice("instrument", "piano", Instruments());
    const double pitch = recipe.Pitch(440);
    // Here `hold` is in seconds, whereas in a tune it multiplies the note's own length.
    return instrument(pitch, recipe.Seconds("hold", 1), recipe.dice);
}

const Blocks kBlocks{{"tune", Tune}, {"note", Note}};

} // namespace

double TuneLength(Recipe& recipe) {
    double beats = 0;
    for (const Step& step : ReadSteps(recipe)) beats += step.beats;
    const double length = beats * Times(recipe) * 60 / recipe.setting.tempo;
    // Tune calls this before it renders anything, so an overlong tune fails early. The limit
    // covers the written repeats, not the extra rounds that fill a loop.
    if (length > kLongestSound) throw ContentError(recipe.written, "the tune is longer than three minutes");
    return length;
}

} // namespace dawdle::bake::sound
