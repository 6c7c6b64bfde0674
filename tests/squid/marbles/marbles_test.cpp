/*
 * Plays the marble level through its public methods and fields and compares the numbers it leaves
 * behind. The throw is checked as plain arithmetic on two screen points, with no level built. The
 * other tests instantiate the level, press its start button and read what the config row set up,
 * or put the scores in place by hand and wait for the report. Reports arrive through callbacks
 * that write to an Ending owned by the test. The config table is shared, so the test that fills it
 * puts the old rows back.
 */
#include "squid/marbles/level_four.h"

#include "engine/content/resources.h"
#include "engine/ui/button.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

// Gold starts at -1, so a report of 0 gold can be told from no report at all.
struct Ending {
    int wins = 0, losses = 0, gold = -1;
};

// The callbacks hold a reference to ending, so it must outlive the level.
Ref<LevelFour> NewLevel(int id, Ending& ending) {
    const auto level = Instantiate(Resources::Template("squid_assetbundle/Run/squid_level_04"))->Get<LevelFour>();
    level->StartGame(
        id,
        [&ending](int gold) {
            ++ending.wins;
            ending.gold = gold;
        },
        [&ending](int gold) {
            ++ending.losses;
            ending.gold = gold;
        });
    level->m_Bt_StartGame->Get<Button>()->Click();
    Step();
    return level;
}

// A set that was not built is null and counts as showing nothing.
int Shown(const Ref<Object>& set) {
    return set ? static_cast<int>(std::ranges::count_if(set->Children(), &Object::ActiveSelf)) : 0;
}

TEST(Marbles, AFlickThrowsOnlyPastTheLevelsThresholdAndIsCapped) {
    const float ratio = 15; // a level 40 back
    // At ratio 15 a drag of 37 is too short and one of 38 is enough, so the bound lies between
    // them.
    EXPECT_FALSE(LevelFour::ThrowImpulse({100, 100}, {100, 137}, ratio));
    const auto up = LevelFour::ThrowImpulse({100, 100}, {100, 138}, ratio);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->x, 0, 1e-6);
    EXPECT_NEAR(up->y, 0.12f * 38 * 0.135f, 1e-3);
    EXPECT_NEAR(up->z, 0.52f * 38 * 0.135f, 1e-3);
    // Across the screen: no height and nothing forward. A long flick is held at the level's cap.
    const auto across = LevelFour::ThrowImpulse({100, 100}, {2100, 100}, ratio);
    ASSERT_TRUE(across);
    EXPECT_EQ(*across, Vec3(0.4f * 75, 0, 0));
    // A level at 13 back or nearer can take no throw at all.
    EXPECT_FALSE(LevelFour::ThrowImpulse({0, 0}, {0, 5000}, -(-13.0f) - 25));
}

TEST(Marbles, TheRowSetsTheViewAndHowManyRivalMarblesEachSetShows) {
    struct Case {
        int level_number, outer, inner;
    };
    auto& table = OrrinFramework::LoadConfigData::_Map_level4Manager;
    const auto rows = table.Loaded().GetList();
    for (const Case c : {Case{0, 5, 0}, Case{2, 3, 2}, Case{5, 0, 5}}) {
        table.Fill({{1, 2, -40, c.level_number, 10, 12}, {2, 1, -44, c.level_number, 20, 30}});
        Ending ending;
        // An id with no row takes the row whose id is the number of rows.
        const auto level = NewLevel(9, ending);
        EXPECT_EQ(level->level_config.id, 2);
        EXPECT_EQ(Shown(level->out_glass), c.outer);
        EXPECT_EQ(Shown(level->in_glass), c.inner);
        EXPECT_EQ(level->in_glass != nullptr, c.level_number > 0);
        // 44 back less 25 gives 19, the same sum that turns 40 back into the ratio 15 above.
        EXPECT_EQ(level->force_ratio, 19);
        EXPECT_EQ(level->game_camera->LocalPosition(), Vec3(0, 15, -44));
        EXPECT_EQ(level->glass_ball->LocalPosition(), Vec3(0, 8, -39));
        EXPECT_EQ(level->ball_count, 5);
        ASSERT_TRUE(level->select_ball);
        Destroy(level->object);
        Step();
    }
    table.Fill(rows);
}

TEST(Marbles, ATieAfterTheLastMarbleIsALossWithNoGold) {
    struct Case {
        int player, rival, wins, losses;
    };
    for (const Case c : {Case{2, 2, 0, 1}, Case{3, 2, 1, 0}, Case{0, 1, 0, 1}}) {
        Ending ending;
        const auto level = NewLevel(1, ending);
        // With no marble in hand and none left, the camera move ends the game on the scores set
        // below.
        level->select_ball = nullptr;
        level->ball_count = 0;
        level->gbc->player_score = c.player;
        level->gbc->enemy_score = c.rival;
        level->StartRoutine(level->MoveCamera());
        StepSeconds(7.6f);
        EXPECT_EQ(ending.wins + ending.losses, 0) << "the result waits a second after the camera";
        StepSeconds(1.5f);
        EXPECT_EQ(ending.wins, c.wins);
        EXPECT_EQ(ending.losses, c.losses);
        if (c.wins)
            EXPECT_TRUE(ending.gold >= 20 && ending.gold <= 30) << ending.gold;
        else
            EXPECT_EQ(ending.gold, 0);
        EXPECT_FALSE(level->out_glass);
        EXPECT_FALSE(FindObject("out_glass(Clone)"));
        // One report only, whatever asks again.
        level->OnPlayerWin();
        StepSeconds(1.5f);
        EXPECT_EQ(ending.wins + ending.losses, 1);
        Destroy(level->object);
        Step();
    }
}

} // namespace
} // namespace dawdle::test
