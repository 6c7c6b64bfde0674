/*
 * Plays scripts against the program's own list of games, so that a game is tested as soon as it is
 * listed. One test enters each game by its tile and leaves it again; the other checks that a run
 * can be repeated exactly.
 */
#include "drive/script.h"
#include "engine/core/openers.h"
#include "support/support.h"

// What has to hold for every game in the box, whichever games those are.
namespace dawdle::drive {
namespace {

std::vector<Line> Script(const std::string& place, const std::string& text) {
    std::vector<Line> lines;
    for (const auto& line : Split(text, '\n')) lines.push_back({place + ", " + line, std::string(Trim(line))});
    return lines;
}

std::vector<std::string> Games() {
    auto names = OpenableNames();
    std::erase_if(names, [](const auto& name) { return !Contains(name, "Games/"); });
    return names;
}

TEST(WholeBox, EveryGameHasADemoAndOpensFromItsTile) {
    const auto demos = FindDemos();
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(Games().empty());
    for (const auto& name : Games()) {
        EXPECT_TRUE(demos.contains(name)) << name;
        const bool onShelf = name.starts_with("Games/enterGame_");
        // A name like "Games/enterGame_xinFeng" starts from the shelf and gives
        // "enterGame_xinFeng" as both tile and root. A name without "enterGame_" makes substr
        // throw, which fails the test.
        const std::string steps = fmt::format(
            R"(open {menu}
            call mainUI_huaTiao.ScrollTo {tile}
            wait 0.2
            tap @{tile}
            wait until @{root}(Clone)
            wait 0.5
            tap @MyGameUI_Home
            wait until @{page} and not @{root}(Clone))",
            fmt::arg("menu", onShelf ? "shelf" : "menu"), fmt::arg("page", onShelf ? "ToyShelf" : "MainUI"),
            fmt::arg("tile", name.substr(name.find("enterGame_"))), fmt::arg("root", name.substr(name.rfind('/') + 1)));
        EXPECT_TRUE(PlayScript(Script(name, steps), {}));
    }
}

TEST(WholeBox, TheSameScriptAndSeedGiveTheSameStateTwice) {
    const auto run = [](int seed) {
        const auto script = Script("twice", "open enterGame_xinFeng\nshake\ndrag 540,700 300,1000\nwait 1\ntree 9");
        testing::internal::CaptureStdout();
        EXPECT_TRUE(PlayScript(script, {.seed = seed}));
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(run(1), run(1));
    // Without this, output that ignores the seed would pass the check above.
    EXPECT_NE(run(1), run(2));
}

} // namespace
} // namespace dawdle::drive
