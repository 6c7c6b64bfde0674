#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace dawdle {

/// Why a text is not JSON, and where.
struct JsonFault {
    std::string message;
    int line = 0;
    int column = 0;
};

/// Reads JSON from anywhere, however hostile: nothing for a text that is malformed or nested too deeply.
std::optional<Value> ValueFromJson(std::string_view text, JsonFault* fault = nullptr);
/// Compact JSON; bytes that are not UTF-8 are replaced.
std::string ValueToJson(const Value& value);
/// A number, or a text that spells one, as a 32-bit integer; nothing for anything else or outside the range.
std::optional<int> ValueToInt(const Value& value);

} // namespace dawdle
