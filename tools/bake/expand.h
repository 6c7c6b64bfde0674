#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/value.h"

// Variables, arithmetic and repetition in content files; docs/templates.md shows the notation.
namespace dawdle::bake {

using Variables = std::map<std::string, Value, std::less<>>;

/// An expression's value: numbers, 'texts', variables, list[index], vector.x, + - * / %, comparisons, && || !, ?:,
/// pi, sin and cos (degrees), sqrt, abs, floor, ceil, round, min, max, pow, mix(a, b, t), size(list), and
/// rand(a, ...), which is between 0 and 1 and the same for the same arguments. Throws `std::invalid_argument`.
Value EvaluateValue(std::string_view expression, const Variables& variables);
double Evaluate(std::string_view expression, const Variables& variables);

/// Replaces each `$name` and `$(expression)` in a text; `$$` is a dollar sign.
std::string Interpolate(std::string_view text, const Variables& variables);
/// The same through a whole tree, which also unrolls `repeat:` and drops what has a false `if:`.
Value Expand(const Value& value, const Variables& variables);
/// Expands a document with the variables of its `params:`, which `given` may override.
Value ExpandDocument(Value document, const Value& given = {});

} // namespace dawdle::bake
