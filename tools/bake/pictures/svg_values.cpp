/*
 * Reads the small languages in attributes, mostly by eating a string_view from the front.
 * Substitute replaces variables and hands bracketed expressions to Calculate, which puts in values
 * and random numbers before Evaluate works out the result. ReadColor and NeededColor call each
 * other, so colour functions can be nested. Numbers go back to text through Written, rounded to
 * four decimals.
 */
#include "bake/pictures/svg_values.h"

#include <charconv>

#include "bake/expand.h"
#include "engine/core/strings.h"

namespace dawdle::bake::svg {
namespace {

constexpr float kUsualShade = 0.35f;

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view TakeName(std::string_view& text) {
    const auto name = text.substr(0, std::ranges::find_if_not(text, IsNameCharacter) - text.begin());
    text.remove_prefix(name.size());
    return name;
}

/// Takes a bracket and its partner off the front, and gives what is between.
std::string_view TakeBracketed(std::string_view& text, char open = '(', char close = ')') {
    // The text must begin with the opening bracket. `(a(b)c)d` gives `a(b)c` and leaves `d`.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == open) - (text[i] == close);
        if (depth > 0) continue;
        const auto inside = text.substr(1, i - 1);
        text.remove_prefix(i + 1);
        return inside;
    }
    throw std::invalid_argument(fmt::format("a bracket is left open in \"{}\"", text));
}

double Calculate(std::string_view text, const Scope& scope, Dice& dice) {
    std::string plain;
    while (!text.empty()) {
        if (!IsNameCharacter(text[0])) {
            if (text[0] != '$') plain += text[0];
            text.remove_prefix(1);
            continue;
        }
        const auto name = TakeName(text);
        const bool called = text.starts_with('(');
        if (called && name == "random") {
            const auto range = Words(TakeBracketed(text), ',');
            if (range.size() != 2) throw std::invalid_argument("random takes a low and a high number");
            const float low = Calculate(range[0], scope, dice), high = Calculate(range[1], scope, dice);
            plain += fmt::format("({})", Written(dice.Between(low, high)));
        } else if (const auto found = scope.find(name); !called && found != scope.end()) {
            // The brackets keep a value whole: with r = `1+2`, `r*2` becomes `(1+2)*2`, which is
            // 6.
            plain += fmt::format("({})", found->second);
        } else {
            // Numbers also land here, as digits are name characters, and so do function names,
            // which are left to Evaluate.
            plain += name;
        }
    }
    return Evaluate(plain, {});
}

Color NeededColor(const Call& call, std::size_t index) {
    const auto color = index < call.arguments.size() ? ReadColor(call.arguments[index]) : std::nullopt;
    if (!color) throw std::invalid_argument(fmt::format("argument {} of {} must be a colour", index + 1, call.name));
    return *color;
}

/// Deeper and a little cooler, as shade is, where mixing with black would turn muddy.
Color Darkened(const Color& color, float amount) {
    // At amount 1 white is multiplied by 0.54, 0.4 and 0.58, so green falls most and blue least.
    // At 0 nothing changes.
    const Vec3 deep =
        glm::pow(Vec3(color.ToVec4()), Vec3(1 + 1.4f * amount)) * (1.f - Vec3(0.46f, 0.6f, 0.42f) * amount);
    // The square keeps light shades near their own hue: at 0.35 the mix is only about a tenth.
    return Lerp(Color{deep.r, deep.g, deep.b, color.a}, Color::Hex(0x241C36, color.a), amount * amount * 0.8f);
}

} // namespace

Dice::Dice(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    bits.seed(sequence);
}

float Dice::Between(float low, float high) {
    // 24 bits fit a float exactly. std::uniform_real_distribution may give other numbers with
    // another standard library, whereas this sum on mt19937 does not depend on it.
    return low + (high - low) * static_cast<float>(bits() >> 8) / (1 << 24);
}

Call Call::Parse(std::string_view text) {
    text = Trim(text);
    Call call{std::string(text.substr(0, text.find('(')))};
    text.remove_prefix(call.name.size());
    if (!text.empty()) call.arguments = Words(TakeBracketed(text), ',');
    return call;
}

std::vector<std::string> Words(std::string_view text, char separator) {
    std::vector<std::string> words;
    int depth = 0;
    // Runs one step past the end to close the last word. Empty words are dropped, so `a,,b` gives
    // two and an argument cannot be left blank.
    for (std::size_t start = 0, i = 0; i <= text.size(); ++i) {
        if (i < text.size()) depth += (text[i] == '(') - (text[i] == ')');
        if (i < text.size() && (depth > 0 || text[i] != separator)) continue;
        if (const auto word = Trim(text.substr(start, i - start)); !word.empty()) words.emplace_back(word);
        start = i + 1;
    }
    return words;
}

std::optional<float> TakeNumber(std::string_view& text) {
    // from_chars takes no leading plus, so it is skipped like a space. Separators go even when no
    // number follows, which lets Numbers accept a trailing space.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n,+")));
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

std::vector<float> Numbers(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    std::string_view rest = text;
    while (const auto number = TakeNumber(rest)) numbers.push_back(*number);
    if (rest.empty() && numbers.size() >= fewest && numbers.size() <= most) return numbers;
    const auto count = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
    throw std::invalid_argument(fmt::format("expected {} numbers, not \"{}\"", count, text));
}

std::string Written(double number) {
    // Adding 0.0 turns -0 into 0: -0.00001 comes out as `0`, the text that the `if` attribute is
    // tested against.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::string Substitute(std::string_view text, const Scope& scope, Dice& dice) {
    std::string result;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            result += Written(Calculate(TakeBracketed(text), scope, dice));
            continue;
        }
        // Braces end a name early: `${w}0` with w = 4 gives 40, where `$w0` would look for `w0`. A
        // dollar with no name after it stays a dollar.
        const auto name = text.starts_with('{') ? TakeBracketed(text, '{', '}') : TakeName(text);
        const auto found = scope.find(name);
        if (!name.empty() && found == scope.end())
            throw std::invalid_argument(fmt::format("${} is not set here", name));
        result += name.empty() ? "$" : found->second;
    }
    return result += text;
}

std::optional<Color> ReadColor(std::string_view text) {
    if (!text.ends_with(')')) return Color::Parse(Trim(text));
    const Call call = Call::Parse(text);
    const auto amount = [&](std::size_t index, float usual) {
        return index < call.arguments.size() ? Numbers(call.arguments[index], 1, 1)[0] : usual;
    };
    if (call.name == "mix") return Lerp(NeededColor(call, 0), NeededColor(call, 1), amount(2, 0.5f));
    // Darkened needs an amount from 0 to 1: 2 would make its green factor 1 - 1.2, which is below
    // zero.
    if (call.name == "dark") return Darkened(NeededColor(call, 0), Clamp01(amount(1, kUsualShade)));
    if (call.name == "fade") return NeededColor(call, 0) * kWhite.WithAlpha(amount(1, 0));
    if (call.name != "light") return std::nullopt;
    const Color color = NeededColor(call, 0);
    return Lerp(color, Color::Hex(0xFFFDF4, color.a), amount(1, kUsualShade));
}

std::string Written(const Color& color) {
    // Clamped first, since 1.2 would become 306 and take three hex digits.
    const glm::ivec4 bytes = glm::round(glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace dawdle::bake::svg
