/*
 * Splits, joins, trims, recases and replaces text, parses numbers and decodes UTF-8, all without
 * regard to the locale. Text that is no number gives an empty optional, and broken UTF-8 gives the
 * replacement character, so bad input shows in the result. `Trim` returns a view into its input,
 * which must outlive it.
 */
#include "engine/core/strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace dawdle {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus. "+5" becomes "5", while "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px", an empty text and a number out of range all fail.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Shifted(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        // Moves ASCII letters only: 'C' is 2 past 'A' and becomes 'c', 2 past 'a'. Bytes of longer
        // UTF-8 characters stay as they are.
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Tells the first piece by its address, so an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    // Blank text ends here, so the search from the back below always finds something.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return Shifted(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return Shifted(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so the text is returned unchanged. Replacements are not
    // searched again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text, char32_t replacement) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to
        // 4 for a longer character.
        const int length = std::countl_one(lead);
        // Keeps the lead byte's payload: 0xC3 has length 2 and gives 3, and a following 0xA9 makes
        // that 3 << 6 | 0x29 = 0xE9.
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(0, length - 1);
        // Stops before a byte that is no continuation, so that byte is read as the next lead.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        // The shortest form only, and only what Unicode holds: no halves of a UTF-16 pair, nothing past U+10FFFF.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // The length is checked before it indexes `kLeast`, which ends at 4. The bytes 0xC0 0x80
        // decode to 0, below the 0x80 that two bytes must reach, and are malformed.
        const bool malformed = missing > 0 || length == 1 || length > 4 || character < kLeast[length];
        const bool outside = character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF);
        characters += malformed || outside ? replacement : character;
    }
    return characters;
}

} // namespace dawdle
