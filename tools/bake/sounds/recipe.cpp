/*
 * Reads one layer of a recipe for the block that makes its sound, with numbers checked against
 * their range, pitches turned into hertz and the usual values filled in. The readers all come down
 * to Find, which remembers the key even when it is left out. RejectUnknownKeys compares what is
 * written with that memory, so it has to run after the block has asked for everything it takes.
 * The note arithmetic and the table that blocks enter themselves in are here too.
 */
#include "bake/sounds/recipe.h"

#include <algorithm>
#include <cmath>

namespace dawdle::bake::sound {
namespace {

constexpr double kLowestPitch = 10;

std::vector<Value> AsList(const Value& value) {
    if (!value.IsList()) return {value};
    if (value.Items().empty()) throw ContentError(value, "the list is empty");
    return value.Items();
}

double Within(const Value& value, std::string_view key, double low, double high) {
    // Not-a-number fails both comparisons and so is refused as well.
    const double number = value.AsNumber();
    if (number >= low && number <= high) return number;
    throw ContentError(value, fmt::format("'{}' must be from {} to {}", key, low, high));
}

} // namespace

const Value* Recipe::Find(std::string_view key) {
    asked.emplace(key);
    const Value* value = written.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

const Value& Recipe::Require(std::string_view key) {
    if (const Value* value = Find(key)) return *value;
    throw ContentError(written, fmt::format("'{}' is missing", key));
}

double Recipe::Number(std::string_view key, double usual, double low, double high) {
    const Value* value = Find(key);
    return value ? Within(*value, key, low, high) : usual;
}

bool Recipe::Flag(std::string_view key) {
    const Value* value = Find(key);
    return value && value->AsBool();
}

std::vector<double> Recipe::Numbers(std::string_view key, std::vector<double> usual, double low, double high) {
    const Value* value = Find(key);
    if (!value) return usual;
    std::vector<double> numbers;
    for (const Value& item : AsList(*value)) numbers.push_back(Within(item, key, low, high));
    return numbers;
}

double Recipe::Pitch(double usual) {
    const Sweep pitches = Pitches({usual});
    // Require is here to point the error at the written value. It finds one, because the usual
    // pitch alone gives a single point.
    if (pitches.points.size() > 1) throw ContentError(Require("pitch"), "this kind of sound takes a single pitch");
    return pitches.points.front();
}

Sweep Recipe::Pitches(std::vector<double> usual, std::string_view key) {
    Sweep sweep{.geometric = true};
    const Value* value = Find(key);
    if (!value) {
        for (const double pitch : usual) sweep.points.push_back(pitch * setting.detune);
        return sweep;
    }
    for (const Value& item : AsList(*value)) {
        const auto note = NoteNumber(item.AsText());
        // A named note ignores the detune: A4 stays at 440 whatever the variant. Hertz are checked
        // as written and multiplied afterwards, so the result may lie a little outside the range.
        sweep.points.push_back(note ? NotePitch(*note) : Within(item, key, kLowestPitch, 20000) * setting.detune);
    }
    return sweep;
}

double Recipe::Length(double usual) {
    lasting = true;
    const double length = Seconds("length", setting.loop > 0 ? setting.loop : usual);
    fillsLoop = setting.loop > 0 && length >= setting.loop;
    // A loop of 8 seconds gives 8.25, and one of 0.4 gives 0.5, since the overlap is at most a
    // quarter of the loop.
    return fillsLoop ? setting.loop + LoopOverlap(setting.loop) : length;
}

double Recipe::Fitted(double frequency) const {
    // At 1.3 Hz a loop of 2.5 seconds holds 3.25 turns, which become 3 and give 1.2 Hz. At least
    // one turn is kept, as a frequency of 0 would break callers that divide by it.
    return setting.loop > 0 ? std::max(1.0, std::round(frequency * setting.loop)) / setting.loop : frequency;
}

void Recipe::RejectUnknownKeys() const {
    for (const auto& [key, value] : written.Entries()) {
        if (asked.contains(key) || value.IsNull()) continue;
        throw ContentError(value, fmt::format("unknown key '{}'; this sound takes: {}", key, fmt::join(asked, ", ")));
    }
}

double LoopOverlap(double loop) {
    return std::min(0.25, loop / 4);
}

std::optional<int> NoteNumber(std::string_view name) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    if (name.back() < '0' || name.back() > '8') return std::nullopt;
    // The dots in the scale hold the places of the black keys, so the index is the semitones above
    // C. A4 is 12 * 5 + 9 = 69.
    const int natural = 12 * (name.back() - '0' + 1) + static_cast<int>(kScale.find(name[0]));
    if (name.size() == 2) return natural;
    if (name[1] == '#') return natural + 1;
    if (name[1] == 'b') return natural - 1;
    return std::nullopt;
}

double NotePitch(double noteNumber) {
    return 440 * std::exp2((noteNumber - 69) / 12);
}

Blocks::Table& Blocks::All() {
    // Blocks in other source files enter themselves while the program starts, in no fixed order. A
    // static inside the function exists by the first call.
    static Table all;
    return all;
}

} // namespace dawdle::bake::sound
