/*
 * Checks the revive screen and the handling of a game that cannot start, both in a booted box. A
 * lost game opens the screen with a countdown; a video watched to its end revives the game named
 * in the menu.
 */
#include "engine/core/time.h"
#include "shell/booted_box.h"
#include "squid/common/revive_screen.h"

namespace dawdle::test {
namespace {

// Takes a game's place and counts how often it is revived.
class CountingGame : public Component, public RevivableGame {
public:
    int revivals = 0;
    void FuHuo() override { ++revivals; }
};

TEST(SquidScreens, OnlyAWholeVideoRevivesAndOnlyTheRunningGame) {
    Edition::Set("publisher.config", R"({"first_show_ad_time": 999})");
    BootBox("android-overseas");
    const auto screen = squicGame_fuHuoUI::Instance();
    const auto bridge = Object::Create("bridge")->Add<CountingGame>();
    const auto cake = Object::Create("cake")->Add<CountingGame>();
    // Both games are registered, so only the name given to the menu can decide which one is
    // revived.
    screen->bridgeGame = bridge.get();
    screen->level_02_Controller = cake.get();
    Menu().curSquicGameName = "boLiQiao";
    Menu().onSmallGameLoseCB(0);
    StepSeconds(2.5f);
    EXPECT_EQ(screen->remainTime, 3);

    Tap("revive");
    Tap("sdkVideo/BtnClose");
    // Closing the video early restarts the countdown at 5 and leaves the game paused and
    // unrevived.
    EXPECT_EQ(screen->remainTime, 5);
    EXPECT_EQ(bridge->revivals, 0);
    EXPECT_EQ(Time::Scale(), 0);

    StepSeconds(4);
    Tap("revive");
    ASSERT_TRUE(StepUntil([&] { return bridge->revivals == 1; }));
    EXPECT_EQ(cake->revivals, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FindObject("failPanel"));
}

TEST(SquidScreens, AnEmptyTableFailsTheGameEachTime) {
    ExpectError("Map_level3");
    ProvideText("squid_assetbundle/Config/Map_level3", "<table/>");
    BootBox();
    Menu().loadAndEnterGame("squid_enterGame_baHe");
    Step(2);
    Tap("failPanel/again");
    EXPECT_TRUE(FindObject("failPanel"));
    EXPECT_FALSE(newUI_mainUI::game);
    // Still one child after the second try, so failed starts do not pile up.
    EXPECT_EQ(FindObject("ModelPar")->ChildCount(), 1);
}

} // namespace
} // namespace dawdle::test
