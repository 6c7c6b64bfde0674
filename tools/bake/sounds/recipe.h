#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>

#include "bake/sounds/signal.h"
#include "engine/core/value.h"

namespace dawdle::bake::sound {

inline constexpr double kLongestSound = 180;

/// What a layer takes over from the recipe around it.
struct Setting {
    double detune = 1; ///< a variant's factor on every pitch that is given in hertz
    double loop = 0;   ///< seconds round; 0 for a sound that plays once
    double tempo = 100;
};

/// One layer of a recipe as a block reads it. It checks each number and notices the keys that nothing asked for.
class Recipe {
public:
    Recipe(const Value& written, Setting setting, std::uint64_t seed)
        : written(written), setting(setting), dice(seed) {}

    /// Null when the key is left out.
    const Value* Find(std::string_view key);
    const Value& Require(std::string_view key);
    double Number(std::string_view key, double usual, double low, double high);
    double Share(std::string_view key, double usual) { return Number(key, usual, 0, 1); }
    double Seconds(std::string_view key, double usual) { return Number(key, usual, 0.001, kLongestSound); }
    bool Flag(std::string_view key);
    /// A number or a list of them.
    std::vector<double> Numbers(std::string_view key, std::vector<double> usual, double low, double high);
    /// Hertz or a note's name.
    double Pitch(double usual);
    /// One pitch, or a list to glide through.
    Sweep Pitches(std::vector<double> usual, std::string_view key = "pitch");
    /// Events a second, or a list to move through.
    Sweep Rates(double usual) { return {Numbers("rate", {usual}, 0.1, 20000), true}; }
    /// The seconds that a lasting sound is to be made for. In a loop it goes all the way round unless told otherwise.
    double Length(double usual);
    /// The nearest frequency that fits the loop a whole number of times.
    double Fitted(double frequency) const;

    /// The entry of `choices` that the key names.
    template <class T>
    const T& Choice(std::string_view key, const std::string& usual, const std::map<std::string, T>& choices) {
        const Value* name = Find(key);
        const auto found = choices.find(name ? name->AsText() : usual);
        if (found != choices.end()) return found->second;
        std::vector<std::string> names;
        for (const auto& choice : choices) names.push_back(choice.first);
        throw ContentError(name ? *name : written, fmt::format("'{}' must be one of: {}", key, fmt::join(names, ", ")));
    }

    void RejectUnknownKeys() const;

    const Value& written;
    Setting setting;
    Dice dice;
    bool lasting = false;   ///< the block asked for its `Length`
    bool fillsLoop = false; ///< and got the loop's, with an overlap to blend

private:
    std::set<std::string, std::less<>> asked;
};

/// How far a sound that fills a loop runs on beyond it.
double LoopOverlap(double loop);
/// "A4" is 69, "C#5" 73 and "Bb3" 58.
std::optional<int> NoteNumber(std::string_view name);
double NotePitch(double noteNumber);

/// The kinds of sound that `is:` can name. Declare a group of them as a constant.
struct Blocks {
    using Table = std::map<std::string, std::function<Samples(Recipe&)>>;

    Blocks(std::initializer_list<Table::value_type> blocks) { All().insert(blocks); }
    static Table& All();
};

} // namespace dawdle::bake::sound
