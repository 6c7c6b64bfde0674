/*
 * Checks Expressions::Calculate, which gives a value and a status, together with FormatResult,
 * which makes the display text. Status 0 marks a result and {0, -1} a refusal, while some input
 * throws instead.
 */
#include "minigames/jianPan/expressions.h"

#include <gtest/gtest.h>

namespace dawdle::calc {

TEST(Expressions, GivesTheResultsThatTheDisplayShows) {
    // A leading minus binds tighter than ^, so -2^2 is (-2)^2 = 4, and ^ groups from the right.
    // Shift counts wrap at 32: 36 becomes 4, and 1<<4 is 16.
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3", "7"},     {"(1+2)*3", "9"},      {"2^3^2", "512"}, {"-2^2", "4"},      {"2^-2", "0.25"},
        {"7-2-1", "4"},     {"-7%3", "-1"},        {"6 and 3", "2"}, {"6 XOR 3", "5"},   {"1 OR 2 AND 3", "3"},
        {"1<<36", "16"},    {"-16>>2", "-4"},      {"~0", "-1"},     {"2--3", "5"},      {".5+5.", "5.5"},
        {"2/3", "0.66667"}, {"-1/0", "-Infinity"}, {"0/0", "NaN"},   {"10^15", "1E+15"}, {"1/100000", "1E-05"},
        {"-0", "0"}};
    for (const auto& [text, shown] : cases) {
        const auto [value, status] = Expressions::Calculate(text);
        EXPECT_EQ(status, 0) << text;
        EXPECT_EQ(FormatResult(value), shown) << text;
    }
}

TEST(Expressions, RefusesMalformedText) {
    for (const char* text : {"", "*5", "1.2.3+1", ".", "2+3)", ")", "()", "2(3)", "2 3", "2A", "2(3-)", "2 3+", "2(-)"})
        EXPECT_EQ(Expressions::Calculate(text), (std::array<double, 2>{0, -1})) << text;
    EXPECT_THROW(Expressions::Calculate("(2+3"), InvalidOperationError);
    EXPECT_THROW(Expressions::Calculate("2.5 AND 1"), InvalidCastError);
    // One above the largest 32-bit signed integer.
    EXPECT_THROW(Expressions::Calculate("~2147483648"), InvalidCastError);
}

} // namespace dawdle::calc
