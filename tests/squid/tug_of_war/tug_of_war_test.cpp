/*
 * Plays the tug of war game through its own calls and reads its fields back. Apart from the clock
 * check, the tests begin with NewGame, which instantiates the game's real template, so the objects
 * they look up by name come with it. Play begins with the first OnClickAddPower, which is why
 * tests of a running game call it before they look at anything that depends on play.
 */
#include "squid/tug_of_war/tug_of_war.h"

#include "engine/content/resources.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Ref<BHManController> NewGame() {
    return Instantiate(Resources::Template("squid_assetbundle/Games/squid_enterGame_baHe"))->Get<BHManController>();
}

TEST(TugOfWar, TheClockCutsOffHundredths) {
    EXPECT_EQ(BHManController::ClockText(39.5f), "39:50");
    EXPECT_EQ(BHManController::ClockText(5.25f), "05:25");
    EXPECT_EQ(BHManController::ClockText(0.099f), "00:09");
}

TEST(TugOfWar, BothEndsOfEveryBandAreInside) {
    const auto game = NewGame();
    // The band is 50 wide and both its ends count as inside, so with low at 10 the powers 10 and
    // 60 pass while 9 and 61 fail.
    for (int low = 1; low <= 50; ++low) {
        game->_SafeAreaPower = {low, low + 50};
        for (const int power : {low - 1, low, low + 50, low + 51}) {
            // With low at 50 the upper neighbour would be 101, beyond the range of power.
            if (power > 100) continue;
            // OnChangePower takes a difference, so the current power is subtracted to land on an
            // exact value.
            game->OnChangePower(power - game->_CurPower, false);
            EXPECT_EQ(game->CheckIsInSafeArea(), power == low || power == low + 50) << low << " " << power;
        }
    }
}

TEST(TugOfWar, TheRowSetsTheDrainTheMovesOfTheBandAndTheGold) {
    // Equal bounds for the gold leave nothing to chance, so the reward can be compared with 17
    // exactly.
    OrrinFramework::LoadConfigData::_Map_level3Manager.Fill({{
        .level_speed = 0.9f,
        .level_range = 2,
        .level_frequency = 1,
        .level_time = 30,
        .level_gold_min = 17,
        .level_gold_max = 17,
        .level_distance = 1,
    }});
    const auto game = NewGame();
    int gold = 0;
    game->OnInitData(5, [&](int won) { gold = won; }, {});
    game->OnClickAddPower();
    // Far more than the bar can hold. Reading 90 ten frames later fits a cap of 100 and a loss of
    // one per frame.
    game->OnChangePower(500, false);
    Step(10);
    EXPECT_NEAR(game->_CurPower, 90, 0.001);
    // The condition also plays: before each frame it puts the power back in the middle of the
    // band, 25 above its lower end, so the player stays inside wherever the band moves.
    ASSERT_TRUE(StepUntil(
        [&] {
            game->OnChangePower(game->_SafeAreaPower[0] + 25 - game->_CurPower, false);
            return gold != 0;
        },
        13));
    EXPECT_EQ(gold, 17);
    EXPECT_EQ(game->_SafeAreaUpdateCount, 2);
}

TEST(TugOfWar, TheTeamsStandOnAlternateSidesOfTheRope) {
    const auto game = NewGame();
    const auto side = [](std::string_view name) { return FindObject(name)->LocalPosition().z; };
    EXPECT_EQ(Vec3(side("self1"), side("self2"), side("enemy1")), Vec3(0.4f, -0.4f, -0.4f));
    game->OnClickAddPower();
    EXPECT_EQ(Vec3(side("self1"), side("self2"), side("enemy2")), Vec3(0.22f, -0.22f, 0.22f));
}

TEST(TugOfWar, TheFinishZoneLooksOnlyOnceGivenTheGameAndWhilePlayRuns) {
    const auto game = NewGame();
    const auto zone = FindObject("terminus")->Get<BHTerminusTrigger>();
    const auto puller = Object::Create("walker");
    puller->Add<BHPlayeController>();
    const Contact3D entry{.other = puller};

    zone->OnTriggerEnter(entry); // the game never introduces itself
    game->OnClickAddPower();
    zone->OnTriggerEnter(entry);
    EXPECT_FALSE(zone->lastEntered);

    const auto other = NewGame();
    zone->Init(other);
    zone->OnTriggerEnter(entry);
    EXPECT_FALSE(zone->lastEntered) << "before play";
    other->OnClickAddPower();
    // An object without the player component goes first, and must not keep the walker from being
    // recorded after it.
    zone->OnTriggerEnter({.other = Object::Create("rock")});
    zone->OnTriggerEnter(entry);
    EXPECT_EQ(zone->lastEntered, puller->Get<BHPlayeController>());
}

TEST(TugOfWar, TheUnusedMenuClosesOnAnyOfItsButtons) {
    NewGame();
    // The menu starts inactive, so a lookup has to include inactive objects to find it.
    const auto menu = FindObject("diffMenu", Inactive::Include);
    EXPECT_FALSE(menu->ActiveSelf());
    menu->SetActive(true);
    ASSERT_TRUE(BHController::Ins());
    FindObject("diffMenu/normal")->Get<Button>()->onClick.Raise();
    EXPECT_FALSE(menu->ActiveSelf());
    BHController::Ins()->OnSetMenuState(true);
    EXPECT_TRUE(menu->ActiveSelf());
}

} // namespace
} // namespace dawdle::test
