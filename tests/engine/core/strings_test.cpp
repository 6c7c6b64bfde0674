#include "engine/core/strings.h"

#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(Strings, Utf8IsDecodedAndEachFaultySequenceReadsAsOneReplacement) {
    const struct {
        std::string_view text;
        std::u32string characters;
    } cases[]{
        {"a\n", U"a\n"},
        {"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80", U"é中😀"},
        {"\xe4\xb8", U"?"},                          // cut short at the end
        {"\xe4\xb8z", U"?z"},                        // cut short by another character
        {"\x80\xbf", U"??"},                         // stray continuation bytes
        {"\xf8\x88\x80\x80\x80", U"?"},              // longer than any character
        {"\xc0\xaf\xe0\x80\xaf", U"??"},             // longer than it needs to be
        {"\xed\xa0\x80", U"?"},                      // half of a UTF-16 pair
        {"\xf4\x90\x80\x80\xf7\xbf\xbf\xbf", U"??"}, // past the last character
        {"\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
    };
    for (const auto& [text, characters] : cases) EXPECT_EQ(DecodeUtf8(text, U'?'), characters) << text;
    EXPECT_EQ(DecodeUtf8("\xe4"), U"\uFFFD");
}

} // namespace
} // namespace dawdle::test
