/*
 * Checks DecodeUtf8 against the small encoder below: the characters it returns must be valid, no
 * more numerous than the input's bytes, and encode back to the input.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/core/strings.h"

using namespace dawdle;

namespace {

// Writes the shortest form of each character. U+20AC falls in the three-byte case: 0xE0 with 2,
// 0x80 with 2 and 0x80 with 0x2C give E2 82 AC.
std::string Encoded(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            text += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                     static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return text;
}

} // namespace

// Every character read is one that UTF-8 can hold, and text without a replacement is the text read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::u32string characters = DecodeUtf8(text, 0);
    if (characters.size() > text.size()) std::abort();
    for (const char32_t c : characters) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) std::abort();
    }
    // Zero is the replacement passed to DecodeUtf8, so a zero in the result may stand for bad
    // bytes or for a real zero byte, and the comparison is skipped for both.
    if (characters.find(char32_t{0}) == characters.npos && Encoded(characters) != text) std::abort();
    return 0;
}
