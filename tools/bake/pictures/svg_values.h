#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The small languages inside a drawing's attributes. Faults are thrown as std::invalid_argument.
namespace dawdle::bake::svg {

using Scope = std::map<std::string, std::string, std::less<>>;

/// A picture's own random numbers, the same at every bake.
class Dice {
public:
    explicit Dice(std::string_view seed);
    float Between(float low, float high);

private:
    std::mt19937 bits;
};

/// `name` or `name(first, second)`.
struct Call {
    std::string name;
    std::vector<std::string> arguments;

    static Call Parse(std::string_view text);
};

/// Splits at white space (or at `separator`), but not inside brackets.
std::vector<std::string> Words(std::string_view text, char separator = ' ');
/// Takes the next number off the front, past any spaces and commas.
std::optional<float> TakeNumber(std::string_view& text);
/// All of the text must be numbers, between `fewest` and `most` of them.
std::vector<float> Numbers(std::string_view text, std::size_t fewest, std::size_t most);
std::string Written(double number);

/// Replaces `$name`, `${name}` and `$(expression)`, in which `random(low, high)` throws the dice.
std::string Substitute(std::string_view text, const Scope& scope, Dice& dice);

/// A hex or palette colour, or `light`, `dark`, `mix` or `fade` of such; empty for anything else.
std::optional<Color> ReadColor(std::string_view text);
std::string Written(const Color& color);

} // namespace dawdle::bake::svg
