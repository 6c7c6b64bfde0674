/*
 * Reads an expression and computes it in the same pass, without building a tree. Calculator has a
 * method for each level of precedence, from Choice, the loosest, down to Atom, and each gets its
 * operands from a tighter one. They share `rest`, the text still unread, which shrinks as symbols
 * are taken. Since reading is computing, both branches of ?: and both sides of && and || are
 * evaluated, and an error in the one that does not count still throws.
 */
#include <bit>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/expand.h"

namespace dawdle::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// False are false itself, 0, null and the empty text; a list or map is true even when empty.
bool Truth(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    return value.IsNumber() ? value.AsNumber() != 0 : !value.IsNull() && !(value.IsText() && value.AsText().empty());
}

double Number(const Value& value) {
    // A truth value counts as 1 or 0, so "(i > 2) * 5" is 5 or 0.
    if (value.IsBool()) return value.AsBool();
    if (!value.IsNumber()) throw std::invalid_argument(value.ToString() + " is no number");
    return value.AsNumber();
}

double Scramble(const std::vector<Value>& arguments) {
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    for (const Value& argument : arguments) {
        // Each argument is mixed into what the earlier ones left, so their order matters.
        bits ^= std::bit_cast<std::uint64_t>(Number(argument));
        for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0xBF58476D1CE4E5B9ull;
    }
    // The upper 53 bits, as many as a double holds exactly, are divided by 2^53, so the result can
    // be 0 but stays below 1.
    return static_cast<double>(bits >> 11) / (1ull << 53);
}

Value CallFunction(std::string_view name, const std::vector<Value>& arguments) {
    const auto at = [&](std::size_t index) {
        // Missing arguments throw; those beyond what a function asks for are ignored.
        if (index >= arguments.size()) throw std::invalid_argument(fmt::format("{} needs more arguments", name));
        return Number(arguments[index]);
    };
    if (name == "sin") return std::sin(at(0) * kRadiansPerDegree);
    if (name == "cos") return std::cos(at(0) * kRadiansPerDegree);
    if (name == "sqrt") return std::sqrt(at(0));
    if (name == "abs") return std::abs(at(0));
    if (name == "floor") return std::floor(at(0));
    if (name == "ceil") return std::ceil(at(0));
    if (name == "round") return std::round(at(0));
    if (name == "min") return std::min(at(0), at(1));
    if (name == "max") return std::max(at(0), at(1));
    if (name == "pow") return std::pow(at(0), at(1));
    // mix(10, 20, 0.25) is 12.5; a t outside 0 to 1 goes on past the ends.
    if (name == "mix") return std::lerp(at(0), at(1), at(2));
    if (name == "rand") return Scramble(arguments);
    if (name == "size" && arguments.size() == 1) return arguments[0].Items().size();
    throw std::invalid_argument(fmt::format("unknown function \"{}\"", name));
}

/// A recursive-descent reader that computes as it goes.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : rest(text), variables(variables) {}

    Value Whole() {
        Value result = Choice();
        SkipSpace();
        // Whatever no level could take is left here, such as the second number of "2 3".
        if (!rest.empty()) throw std::invalid_argument(fmt::format("cannot read \"{}\"", rest));
        return result;
    }

private:
    Value Choice() {
        Value condition = Either();
        if (!Take("?")) return condition;
        // Both branches have to be read to get past them; the condition only picks the result.
        Value yes = Choice();
        Expect(":");
        Value no = Choice();
        return Truth(condition) ? yes : no;
    }

    // The new operand stands left of the C++ operator, because short-circuiting would otherwise
    // skip reading it and leave its text behind. Without "||" the operand passes through with its
    // own kind.
    Value Either() {
        Value result = Both();
        while (Take("||")) result = Truth(Both()) || Truth(result);
        return result;
    }

    // Reads the right side first for the same reason as Either.
    Value Both() {
        Value result = Comparison();
        while (Take("&&")) result = Truth(Comparison()) && Truth(result);
        return result;
    }

    // Takes one comparison at most, so "1 < 2 < 3" ends in an error about the unread "< 3".
    Value Comparison() {
        const Value left = Sum();
        const auto equals = [&](const Value& right) {
            // Unless both sides are numbers, their written forms are compared.
            return left.IsNumber() && right.IsNumber() ? Number(left) == Number(right)
                                                       : left.ToString() == right.ToString();
        };
        if (Take("==")) return equals(Sum());
        if (Take("!=")) return !equals(Sum());
        // The longer symbols are tried before "<" and ">", which would otherwise take their first
        // character and leave the "=".
        if (Take("<=")) return Number(left) <= Number(Sum());
        if (Take(">=")) return Number(left) >= Number(Sum());
        if (Take("<")) return Number(left) < Number(Sum());
        if (Take(">")) return Number(left) > Number(Sum());
        return left;
    }

    Value Sum() {
        for (Value result = Product();;) {
            if (Take("+")) {
                result = Number(result) + Number(Product());
            } else if (Take("-")) {
                // Working in a loop groups from the left: 7 - 2 - 1 is 4.
                result = Number(result) - Number(Product());
            } else {
                return result;
            }
        }
    }

    Value Product() {
        for (Value result = Unary();;) {
            if (Take("*")) {
                result = Number(result) * Number(Unary());
            } else if (Take("/")) {
                result = Number(result) / Number(Unary());
            } else if (Take("%")) {
                const double divisor = Number(Unary());
                // The result takes the sign of the divisor, so -1 % 4 is 3, which suits indices
                // that wrap around.
                result = Number(result) - divisor * std::floor(Number(result) / divisor);
            } else {
                return result;
            }
        }
    }

    Value Unary() {
        // The sign applies after any index or member, so "-a[0]" negates the item. Subtracting
        // from 0 also avoids a negative zero, which rand would tell from 0.
        if (Take("-")) return 0 - Number(Unary());
        if (Take("!")) return !Truth(Unary());
        for (Value result = Atom();;) {
            if (Take("[")) {
                result = Item(result, Number(Choice()));
                Expect("]");
            } else if (Take(".")) {
                const auto name = Name();
                // On a list, x to w mean the items 0 to 3. Another letter gives npos, a number so
                // large that Item refuses it.
                result = result.IsMap() ? result.At(name) : Item(result, std::string_view("xyzw").find(name));
            } else {
                return result;
            }
        }
    }

    Value Atom() {
        if (Take("(")) {
            Value inner = Choice();
            Expect(")");
            return inner;
        }
        if (Take("'")) {
            // Without a closing quote this takes all the rest, and Expect then reports the missing
            // one.
            const std::string text(rest.substr(0, rest.find('\'')));
            rest.remove_prefix(text.size());
            Expect("'");
            return text;
        }
        if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.')) {
            double number = 0;
            // The number ends where from_chars stops, so "1.5*x" leaves "*x". Spaces before it
            // were skipped by the calls to Take above.
            rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
            return number;
        }
        // The sign is optional inside an expression. Placeholders arrive with it, as "$name" or
        // "$(...)".
        if (Take("$") && rest.starts_with('(')) return Atom();
        const auto name = Name();
        if (Take("(")) {
            std::vector<Value> arguments;
            // At least one argument is read, so empty parentheses are an error.
            do arguments.push_back(Choice());
            while (Take(","));
            Expect(")");
            return CallFunction(name, arguments);
        }
        // Variables are looked up first, so one called "pi" hides the constant.
        if (const auto found = variables.find(name); found != variables.end()) return found->second;
        if (name == "pi") return std::numbers::pi;
        if (name == "true" || name == "false" || name == "null") return Value::Scalar(name);
        throw std::invalid_argument(fmt::format("unknown variable \"{}\"", name));
    }

    static Value Item(const Value& list, double index) {
        // Written as a negation so that NaN, which fails every comparison, is refused too. A
        // fraction is cut off below: 1.9 means item 1.
        if (!list.IsList() || !(index >= 0 && index < static_cast<double>(list.Items().size()))) {
            throw std::invalid_argument(list.ToString() + " has no such item");
        }
        return list.Items()[static_cast<std::size_t>(index)];
    }

    std::string_view Name() {
        std::size_t length = 0;
        while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
            ++length;
        if (length == 0) throw std::invalid_argument(fmt::format("expected a value at \"{}\"", rest));
        // Gives the start of the old text while `rest` moves on behind it.
        return std::exchange(rest, rest.substr(length)).substr(0, length);
    }

    void SkipSpace() {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest[0]))) rest.remove_prefix(1);
    }

    // When the symbol is not there, only spaces are consumed, so callers can try one symbol after
    // another.
    bool Take(std::string_view symbol) {
        SkipSpace();
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Take(symbol)) throw std::invalid_argument(fmt::format("\"{}\" is missing", symbol));
    }

    std::string_view rest;
    const Variables& variables;
};

} // namespace

Value EvaluateValue(std::string_view expression, const Variables& variables) {
    Value result = Calculator(expression, variables).Whole();
    // Only the final value is checked: 1/0 throws, but min(1/0, 5) is 5.
    if (result.IsNumber() && !std::isfinite(result.AsNumber())) {
        throw std::invalid_argument(fmt::format("\"{}\" has no finite value", expression));
    }
    return result;
}

double Evaluate(std::string_view expression, const Variables& variables) {
    return Number(EvaluateValue(expression, variables));
}

} // namespace dawdle::bake
