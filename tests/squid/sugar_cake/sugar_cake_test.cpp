#include "squid/sugar_cake/sugar_cake.h"

#include "engine/content/resources.h"
#include "squid/common/run.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

// Three pieces that break at a quarter, a half and three quarters of the outline; the second has a crack piece.
Ref<SugarCakeMainController> Cake() {
    const auto cake = Spawn(R"(
SugarCakeMainController: {m_PerList: [0.25, 0.5, 0.75], m_FragmentObjList: ["@a", "@b", "@c"]}
children:
  - {name: a, SugerCakeSmallController: {m_SeparatePosition: [1, 0, 0]}}
  - {name: b, SugerCakeSmallController: {m_SeparatePosition: [0, 0, 1], m_BabyFragmentObj: "@crack"}}
  - {name: c, SugerCakeSmallController: {m_SeparatePosition: [-1, 0, 0]}}
  - {name: crack, SugerCakeSmallController: {m_SeparatePosition: [0, 0, -1]}}
)");
    Step();
    return cake->Get<SugarCakeMainController>();
}

TEST(SugarCake, PiecesBreakOneACallInTheirOrderOnceTheNeedleHasReachedThem) {
    const auto cake = Cake();
    const struct {
        double fraction;
        bool breaks;
        int last;
    } calls[] = {{0.1, false, -1}, {0.25, true, 0}, {0.3, false, 0}, {1, true, 1}, {1, true, 2}, {1, false, 2}};
    for (const auto& [fraction, breaks, last] : calls) {
        EXPECT_EQ(cake->onFragmentFunc(fraction, true), breaks) << fraction;
        EXPECT_EQ(cake->m_logBeforIndex, last) << fraction;
    }
    EXPECT_EQ(cake->BrokenCount(), 3);
    EXPECT_EQ(cake->m_ctrlDic.at(2)->ID, 2);
}

TEST(SugarCake, ABrokenPieceComesToRestBesideTheCakeAndAFailureBreaksTheCrackInstead) {
    const auto cake = Cake();
    int done = 0;
    cake->onFragmentFunc(0.3, true, [&] { ++done; });
    cake->onFragmentFunc(0.6, false, [&] { ++done; });
    StepSeconds(0.5f);
    EXPECT_EQ(done, 2);
    const auto at = [&](std::string_view name) { return cake->object->Find(name)->LocalPosition(); };
    EXPECT_EQ(at("a"), Vec3(1, -0.4f, 0));
    EXPECT_EQ(at("b"), Vec3(0));
    EXPECT_EQ(at("crack"), Vec3(0, -0.4f, -1));
    // Without a crack piece a failure breaks nothing that can be seen.
    cake->onFragmentFunc(0.8, false, [&] { ++done; });
    StepSeconds(0.5f);
    EXPECT_EQ(at("c"), Vec3(0));
    EXPECT_EQ(done, 2);
}

TEST(SugarCake, TheClockShowsWholeSecondsAndTheShuffleNeverDrawsTheLastPlace) {
    EXPECT_EQ(Level_02_Controller::RemainingText(9.5f), "00:09");
    EXPECT_EQ(Level_02_Controller::RemainingText(10.2f), "00:10");
    EXPECT_EQ(Level_02_Controller::RemainingText(61), "00:61");

    const auto a = Spawn("name: a"), b = Spawn("name: b");
    std::vector<Ref<Object>> one{a}, two{a, b};
    Level_02_Controller::onRandomList(one);
    EXPECT_EQ(one, std::vector<Ref<Object>>{a});
    // With two, the first stays put and the second always swaps with it.
    for (int round = 0; round < 5; ++round) {
        two = {a, b};
        Level_02_Controller::onRandomList(two);
        EXPECT_EQ(two, (std::vector<Ref<Object>>{b, a}));
    }
}

// A run hands the level its difficulty and its callbacks as the menu does, and its display shows while the level waits.
TEST(SugarCake, ARunCanStartItAtAnyDifficulty) {
    const auto run = Instantiate(Resources::Template("squid/common/run/display"))->Get<SquidGameController>();
    Step();
    run->onSetComnonUIState(false, false); // as the level before left it
    const auto game = Instantiate(Resources::Template("squid_assetbundle/Games/squid_enterGame_tangBing"))
                          ->Get<Level_02_Controller>();
    game->StartParty(9, {}, {});
    EXPECT_EQ(game->t_CurrentDifficultyIndex, 5);
    EXPECT_EQ(game->m_TotalTime, 41);
    EXPECT_EQ(game->m_TotalEngraveTime, 6);
    EXPECT_TRUE(FindObject("Canvas/UI")->ActiveInHierarchy());
    EXPECT_TRUE(FindObject("Round")->ActiveInHierarchy());
}

} // namespace
} // namespace dawdle::test
