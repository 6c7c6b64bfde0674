#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle {

/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
// The whole text, less white space around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// The characters of UTF-8 text. A sequence that is cut short or malformed reads as one `replacement`.
std::u32string DecodeUtf8(std::string_view text, char32_t replacement = U'\uFFFD');

} // namespace dawdle
