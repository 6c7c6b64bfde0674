/*
 * Checks the rules of the red light game. The clock text, the step along a wall and the obstacle
 * draw are called on their own, with no level. The other tests open the real game at a chosen
 * difficulty, and two of them set its state fields by hand to bring one rule into play. The
 * obstacle and crowd tests check bounds and counts, not exact places.
 */
#include "engine/content/resources.h"
#include "engine/device/settings.h"
#include "squid/red_light/field_layout.h"
#include "squid/red_light/wooden_man.h"
#include "support/support.h"

namespace dawdle {
namespace {

Ref<WoodenManController> OpenRace(int difficulty) {
    const auto original = Resources::Template("squid_assetbundle/Games/squid_enterGame_muTouRen");
    const auto game = Instantiate(original)->Get<WoodenManController>();
    game->onInitData(difficulty, {}, {});
    test::Step();
    return game;
}

TEST(RedLight, TheClockCutsOffAtHundredths) {
    // 9.507 is cut to 50 hundredths and not rounded to 51. 12.04f is stored just below 12.04 and
    // must still read 04. Time below zero reads as zero.
    const std::pair<float, const char*> cases[] = {
        {40, "40:00"}, {9.507f, "09:50"}, {12.04f, "12:04"}, {0.999f, "00:99"}, {-0.01f, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(WoodenManController::ClockText(seconds), text);
}

TEST(RedLight, AWallStopsOnlyTheAxesThatKeepPushing) {
    PlayerController racer;
    racer.m_logbeformoveVec = {1, 0, -1};
    EXPECT_EQ(racer.StepAlong({1, 0, -1}), Vec3(1, 0, -1));
    racer.isWall = true;
    EXPECT_EQ(racer.StepAlong({1, 0, -1}), kZero);
    // The logged move went +x and -z. Here z turns round, so it passes and x alone is stopped.
    EXPECT_EQ(racer.StepAlong({1, 0, 1}), Vec3(0, 0, 1));
    EXPECT_EQ(racer.StepAlong({-1, 0, -1}), Vec3(-1, 0, 0));
}

TEST(RedLight, ObstaclesKeepApartAndGiveUpOnAFullField) {
    // Each draw adds the place it finds to this list and answers false once it finds none.
    std::vector<Vec3> taken;
    while (RedLightField::DrawObstaclePlace(-400, 0, taken)) ASSERT_LT(taken.size(), 100u);
    EXPECT_GT(taken.size(), 15u);
    for (const Vec3& place : taken) {
        EXPECT_TRUE(place.z >= -300 && place.z <= 0 && (place.z < -130 || std::abs(place.x) > 25));
        // The count takes in the place itself, so 1 means no other lies within 60.
        EXPECT_EQ(std::ranges::count_if(taken, [&](Vec3 other) { return Distance(place, other) <= 60; }), 1);
    }
}

TEST(RedLight, TheCrowdLeavesThePlayerALaneAndAFigureOfItsOwn) {
    Settings::SetInt("playerModelID", 77);
    const auto game = OpenRace(9);
    EXPECT_EQ(game->t_CurrentDifficultyIndex, 5);
    EXPECT_TRUE(game->playerModelPar->Find("PAA_8"));
    const auto crowd = FindComponents<ZR::EnemyAICtrl>();
    ASSERT_EQ(crowd.size(), 39u);
    for (const auto& racer : crowd) {
        EXPECT_NE(racer->modelId, 8);
        EXPECT_GT(std::abs(racer->object->Position().x), 15);
        EXPECT_TRUE(racer->moveSpeed >= 10 && racer->moveSpeed <= 50);
    }
}

TEST(RedLight, OnlyRunnersAreShotAndNoTurretFiresTwiceInARow) {
    const auto game = OpenRace(0);
    const auto crowd = FindComponents<ZR::EnemyAICtrl>();
    const auto turrets = FindComponents<ZR::BatteryController>();
    game->m_IsStartGame = true;
    game->IsSafeState = false;
    Ref<ZR::BatteryController> last;
    for (int shot = 0; shot < 15; ++shot) {
        crowd[shot]->m_CurrentRoleState = EOLESTATE::RUNING;
        test::Step(3);
        EXPECT_TRUE(crowd[shot]->isDied);
        const auto firing = std::ranges::find_if(turrets, [](const auto& each) { return each->drawSpring; });
        ASSERT_NE(firing, turrets.end());
        // The exchange yields the turret of the previous shot, null for the first, while storing
        // the current one.
        EXPECT_NE(std::exchange(last, *firing), *firing);
        test::StepSeconds(0.55f);
        EXPECT_TRUE(last->object->GetInChildren<Line>()->points.empty());
    }
    // 40 racers, the crowd of 39 and the player, less the 15 shot.
    EXPECT_EQ(game->m_CurrentRemainRoleCount, 25);
}

TEST(RedLight, TreesFadeWhileTheyHideTheRacerOrTheDoll) {
    const auto game = OpenRace(1);
    const auto player = game->object->Find("Player");
    const auto tree = player->Get<PlayerController>()->allTrees.front();
    game->object->GetInChildren<CameraMove>()->InitCameraData();
    game->m_IsStartGame = true;
    const std::pair<Vec3, bool> cases[] = {
        {{10, 0, -50}, true}, {{25, 0, -50}, false}, {{0, 0, 100}, true}, {{60, 0, 100}, false}};
    // One tree is moved through all four places, so it also has to turn solid again after it has
    // faded.
    for (const auto& [place, faded] : cases) {
        tree->SetPosition(player->ToWorld(place));
        test::Step(2);
        EXPECT_EQ(tree->Get<MeshRenderer>()->Tint().a < 1, faded) << place.x << ", " << place.z;
    }
}

} // namespace
} // namespace dawdle
