/*
 * Checks whole-number draws against their half-open range and shows that a seed replays the draws
 * that follow it.
 */
#include "engine/core/random.h"

#include <set>

#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(Random, WholeNumbersReachTheStartButNotTheEndAndAnEmptyRangeGivesItsStart) {
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(RandomInt(1, 6));
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 4, 5}));
    EXPECT_EQ(RandomInt(4, 4), 4);
    EXPECT_EQ(RandomInt(4, 2), 4);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    SeedRandom(7);
    const int first = RandomInt(0, 1000);
    const float second = RandomFloat();
    // The replay has to ask for the same kinds of draw in the same order as the first run did.
    SeedRandom(7);
    EXPECT_EQ(RandomInt(0, 1000), first);
    EXPECT_EQ(RandomFloat(), second);
}

} // namespace
} // namespace dawdle::test
