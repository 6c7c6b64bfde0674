/*
 * Evaluates a typed infix expression in doubles, with bitwise operators that work on whole
 * numbers. Text is split into tokens, reordered into postfix and then run on a stack of values.
 * Operators are shared constants that tokens point to, so they are told apart by address. Bad
 * syntax mostly comes back as an empty optional, which Calculate turns into kMalformed, while an
 * operator that cannot work on its operands throws. Nothing is kept between calls.
 */
#include "minigames/jianPan/expressions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace dawdle::calc {
namespace {

using Operands = std::span<const double>;
using enum OperatingDirection;

bool IsInteger(double value) {
    // The range test comes with the cast to int in mind, which is undefined outside it. NaN and
    // infinities fail here too; 3.0 passes, 2.5 and 3e9 do not.
    return value >= INT_MIN && value <= INT_MAX && value == std::trunc(value);
}

template <class Operation>
double Bitwise(std::string_view symbol, Operands x, Operation operation) {
    if (!std::ranges::all_of(x, IsInteger)) throw InvalidCastError(fmt::format("{} 运算符必须用于两个整数。", symbol));
    return operation(static_cast<int>(x[0]), static_cast<int>(x[1]));
}

double Complement(Operands x) {
    if (!IsInteger(x[0])) throw InvalidCastError("~ 运算符必须用于整数。.");
    return ~static_cast<int>(x[0]);
}
double ShiftLeft(Operands x) {
    // The mask keeps the count within 0 to 31, as C++ leaves other counts undefined for a 32-bit
    // int: 1 << 33 gives 2.
    return Bitwise("<<", x, [](int a, int b) { return a << (b & 31); });
}
double ShiftRight(Operands x) {
    return Bitwise(">>", x, [](int a, int b) { return a >> (b & 31); });
}
// Reached when a bracket is never closed: "(3" becomes the postfix 3 (, and the bracket, which
// takes no operands, is then run.
double Open(Operands) {
    throw InvalidOperationError("无法在左括号上执行运算。");
}
double Close(Operands) {
    throw InvalidOperationError("无法在右括号上执行运算。");
}

// clang-format off
constexpr OperatorBase
    OperatorOpenBracket{"(", "左括号", INT_MAX, None, 0, Open},
    OperatorCloseBracket{")", "右括号", 0, None, 2, Close},
    OperatorPositive{"+", "取正号", 15, RightToLeft, 1, [](Operands x) { return x[0]; }},
    OperatorNegative{"-", "取负号", 15, RightToLeft, 1, [](Operands x) { return -x[0]; }},
    OperatorBitReverse{"~", "按位取反", 15, RightToLeft, 1, Complement},
    OperatorPower{"^", "取幂", 14, RightToLeft, 2, [](Operands x) { return std::pow(x[0], x[1]); }},
    OperatorMultiply{"*", "乘号", 13, LeftToRight, 2, [](Operands x) { return x[0] * x[1]; }},
    OperatorDivide{"/", "除号", 13, LeftToRight, 2, [](Operands x) { return x[0] / x[1]; }},
    OperatorMod{"%", "取余", 13, LeftToRight, 2, [](Operands x) { return std::fmod(x[0], x[1]); }},
    OperatorPlus{"+", "加号", 12, LeftToRight, 2, [](Operands x) { return x[0] + x[1]; }},
    OperatorMinus{"-", "减号", 12, LeftToRight, 2, [](Operands x) { return x[0] - x[1]; }},
    OperatorBitShiftLeft{"<<", "左移", 11, LeftToRight, 2, ShiftLeft},
    OperatorBitShiftRight{">>", "右移", 11, LeftToRight, 2, ShiftRight},
    OperatorBitAnd{"AND", "按位与", 8, LeftToRight, 2, [](Operands x) { return Bitwise("AND", x, std::bit_and{}); }},
    OperatorBitXor{"XOR", "按位异或", 7, LeftToRight, 2, [](Operands x) { return Bitwise("XOR", x, std::bit_xor{}); }},
    OperatorBitOr{"OR", "按位或", 6, LeftToRight, 2, [](Operands x) { return Bitwise("OR", x, std::bit_or{}); }};
// clang-format on

constexpr std::array kUnary{&OperatorPositive, &OperatorNegative, &OperatorBitReverse};
// SplitExpression takes the first symbol that matches as it grows, so no symbol here may be the
// beginning of another.
constexpr std::array kBinary{&OperatorPower,  &OperatorMultiply, &OperatorDivide,       &OperatorMod,
                             &OperatorPlus,   &OperatorMinus,    &OperatorBitShiftLeft, &OperatorBitShiftRight,
                             &OperatorBitAnd, &OperatorBitXor,   &OperatorBitOr};

/// Null for a number.
const OperatorBase* OperatorOf(const IOperatorOrOperand& token) {
    const auto* found = std::get_if<const OperatorBase*>(&token);
    return found ? *found : nullptr;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.2.3" parses as 1.2 with a rest and is refused.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

/// Postfix order forgets where an operator stood, so "2(3-)" would otherwise pass for 2 - 3.
bool LacksRightOperand(const TokenList& tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const OperatorBase* op = OperatorOf(tokens[i]);
        // Brackets have no direction and need no operand to their right.
        if (!op || op->Direction == None) continue;
        if (i + 1 == tokens.size() || OperatorOf(tokens[i + 1]) == &OperatorCloseBracket) return true;
    }
    return false;
}

// Decides whether a waiting operator is output before the next one is stacked. Equal priority
// follows the direction: 2-3-1 is (2-3)-1, while 2^3^2 is 2^(3^2), or 512. Signs bind tighter than
// powers, so -2^2 gives 4.
bool GoesFirst(const OperatorBase& waiting, const OperatorBase& next) {
    // Its priority is the highest, so without this test the next operator would release it before
    // its closing bracket came.
    if (&waiting == &OperatorOpenBracket) return false;
    return waiting.Priority > next.Priority || (waiting.Priority == next.Priority && waiting.Direction == LeftToRight);
}

} // namespace

std::string OperandInfo::ToString() const {
    return fmt::format("操作数：{:.15G}", Value);
}

std::string OperatorBase::ToString() const {
    return fmt::format("运算符：{} [{}]", OperatorName, OperatorSymbol);
}

double OperatorBase::Calculate(Operands operands) const {
    // The operator functions index their operands unchecked and rely on this count.
    if (std::ssize(operands) != OperandCount) {
        throw OperandCountError(
            fmt::format("{} 运算符需要 {} 个操作数，但只找到 {} 个。", OperatorSymbol, OperandCount, operands.size()));
    }
    return OnCalculate(operands);
}

const OperatorBase* Expressions::TryGetOperator(std::string exp, const IOperatorOrOperand* leftItem) {
    for (char& c : exp) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (exp == "(") return &OperatorOpenBracket;
    if (exp == ")") return &OperatorCloseBracket;
    // What stands to the left tells a sign from an operation: after a number or a closing bracket
    // the operator is binary, otherwise unary. In 3--2 the first minus subtracts and the second
    // negates, giving 5.
    const bool binary = leftItem && (!OperatorOf(*leftItem) || OperatorOf(*leftItem) == &OperatorCloseBracket);
    using Choices = std::span<const OperatorBase* const>;
    for (const OperatorBase* op : binary ? Choices(kBinary) : Choices(kUnary)) {
        if (op->OperatorSymbol == exp) return op;
    }
    return nullptr;
}

std::optional<TokenList> Expressions::SplitExpression(std::string_view expression) {
    constexpr std::size_t kLongestSymbol = 3;
    TokenList tokens;
    std::string number, symbol;
    // The added space flushes a number at the very end through the same path as the others.
    for (const char c : std::string(expression) + ' ') {
        if ((c >= '0' && c <= '9') || c == '.') {
            // A digit cannot follow an unfinished symbol, as in "A5".
            if (!symbol.empty()) return {};
            number += c;
            continue;
        }
        if (!number.empty()) {
            const auto value = ParseNumber(number);
            if (!value) return {};
            tokens.emplace_back(OperandInfo{*value});
            number.clear();
        }
        // A space ends a number but not a symbol: "< <" still reads as a shift, while "1 2" gives
        // two numbers, which Calculate refuses.
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        symbol += c;
        if (symbol.size() > kLongestSymbol) return {};
        if (const OperatorBase* op = TryGetOperator(symbol, tokens.empty() ? nullptr : &tokens.back())) {
            tokens.emplace_back(op);
            symbol.clear();
        }
    }
    if (!symbol.empty()) return {};
    return tokens;
}

// Numbers go straight to the output and operators wait until a weaker one, a closing bracket or
// the end releases them: 2+3*4 becomes 2 3 4 * +.
std::optional<TokenList> Expressions::ConvertInfixToPostfix(std::string_view expression) {
    const auto tokens = SplitExpression(expression);
    if (!tokens || LacksRightOperand(*tokens)) return {};
    TokenList output;
    std::vector<const OperatorBase*> waiting;
    const auto release = [&] {
        output.emplace_back(waiting.back());
        waiting.pop_back();
    };
    for (const auto& token : *tokens) {
        const OperatorBase* op = OperatorOf(token);
        if (!op) {
            output.push_back(token);
        } else if (op == &OperatorCloseBracket) {
            while (!waiting.empty() && waiting.back() != &OperatorOpenBracket) release();
            // A closing bracket without its opening one.
            if (waiting.empty()) return {};
            waiting.pop_back();
        } else {
            while (!waiting.empty() && GoesFirst(*waiting.back(), *op)) release();
            waiting.push_back(op);
        }
    }
    while (!waiting.empty()) release();
    return output;
}

std::array<double, 2> Expressions::Calculate(std::string_view expression) {
    const auto postfix = ConvertInfixToPostfix(expression);
    if (!postfix) return {0, kMalformed};
    std::vector<double> stack;
    for (const auto& token : *postfix) {
        const OperatorBase* op = OperatorOf(token);
        if (!op) {
            stack.push_back(std::get<OperandInfo>(token).Value);
            continue;
        }
        // Catches "()+3", where the plus is binary but finds a single value.
        if (std::ssize(stack) < op->OperandCount) return {0, kMalformed};
        // The span views the stack itself, so the value must be computed before the resize.
        // Operands keep their order: for 7-2, x[0] is 7.
        const double value = op->Calculate(Operands(stack).last(op->OperandCount));
        stack.resize(stack.size() - op->OperandCount);
        stack.push_back(value);
    }
    // An empty expression leaves nothing here, and "2(3)" leaves two values, since no
    // multiplication is implied.
    if (stack.size() != 1) return {0, kMalformed};
    return {stack.front(), 0};
}

std::string FormatResult(double value) {
    constexpr double kFiveDecimals = 1e5, kAlreadyWhole = 1e16;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Rounds away binary noise: 0.1+0.2 becomes 30000 after scaling and prints as 0.3. From 1e16
    // on, doubles have no fraction left to round.
    if (std::abs(value) < kAlreadyWhole) value = std::nearbyint(value * kFiveDecimals) / kFiveDecimals;
    // The comparison also catches negative zero, which a tiny negative value rounds to and which
    // would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

} // namespace dawdle::calc
