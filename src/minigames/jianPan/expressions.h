#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dawdle::calc {

/// A fault that leaves an expression without any result.
class EvaluationError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// A bracket was asked to calculate.
class InvalidOperationError : public EvaluationError {
    using EvaluationError::EvaluationError;
};
/// A bitwise operator met something other than a 32-bit integer.
class InvalidCastError : public EvaluationError {
    using EvaluationError::EvaluationError;
};
/// An operator got the wrong number of operands.
class OperandCountError : public EvaluationError {
    using EvaluationError::EvaluationError;
};

enum class OperatingDirection { LeftToRight, RightToLeft, None };

/// A number in an expression.
struct OperandInfo {
    double Value = 0;
    std::string ToString() const;
};

/// An operator or a bracket. They have no state, so each of the sixteen is one constant.
struct OperatorBase {
    std::string_view OperatorSymbol, OperatorName;
    int Priority = 0; ///< a larger one binds more tightly
    OperatingDirection Direction = OperatingDirection::None;
    int OperandCount = 0;
    double (*OnCalculate)(std::span<const double> operands) = nullptr;

    double Calculate(std::span<const double> operands) const;
    std::string ToString() const;
};

using IOperatorOrOperand = std::variant<OperandInfo, const OperatorBase*>;
using TokenList = std::vector<IOperatorOrOperand>;

/// Evaluates infix arithmetic.
class Expressions {
public:
    static constexpr int kMalformed = -1;

    /// {value, 0}, or {0, kMalformed}. Throws an `EvaluationError` for an unclosed bracket or a bitwise fraction.
    static std::array<double, 2> Calculate(std::string_view expression);
    // These give nothing for a malformed text.
    static std::optional<TokenList> ConvertInfixToPostfix(std::string_view expression);
    static std::optional<TokenList> SplitExpression(std::string_view expression);
    /// The token on the left, null at the start, tells a sign from a sum.
    static const OperatorBase* TryGetOperator(std::string exp, const IOperatorOrOperand* leftItem);
};

/// Rounded to five decimals, with at most fifteen digits: "0.33333", "1E+15", "Infinity".
std::string FormatResult(double value);

} // namespace dawdle::calc
