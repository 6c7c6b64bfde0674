#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

/// The forms in which the services store and log things; they are the same in every locale.
namespace dawdle::StoredText {

/// "2025-06-15 12:00:00", with `separator` inside the date.
std::string DateTime(Calendar::Instant time, char separator = '-');
std::string DateTime(Calendar::LocalInstant time, char separator = '-');
/// "2025-06-15".
std::string Date(Calendar::Instant time);
// Nothing for any text that `DateTime` would not write.
std::optional<Calendar::Instant> ReadDateTime(std::string_view text, char separator = '-');
std::optional<Calendar::LocalInstant> ReadLocalDateTime(std::string_view text, char separator = '-');

/// "2025-06-15 12:00:00 GMT", URL-escaped, as the servers take it.
std::string EscapedGmt(Calendar::Instant time);

inline const char* Flag(bool flag) {
    return flag ? "True" : "False";
}

} // namespace dawdle::StoredText
