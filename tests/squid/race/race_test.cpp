/*
 * Drives the race, its runner, the computer racers and the obstacles by calling their triggers,
 * contacts and updates directly and then stepping the engine. Tests of the whole race mostly go
 * through a fixture that starts course 1 and counts win and loss reports. A loss report is also
 * how a revival is offered, so a race can go on after it. Obstacles are spawned alone with a
 * chosen difficulty, and the material modes need no scene.
 */
#include "squid/race/race.h"

#include <stdexcept>

#include "engine/content/resources.h"
#include "squid/race/ai_racer.h"
#include "squid/race/obstacle.h"
#include "squid/race/rendering_mode.h"
#include "squid/race/runner.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

/// A race on the first course, with its results counted.
struct Race {
    Ref<kuPao_SumControl> control;
    Ref<kuPao_player> runner;
    int wins = 0, losses = 0;

    // The callbacks hold this object's address, so a Race has to stay where it was built.
    explicit Race(int difficulty = 0) {
        // The course counter is static and carries over from one race to the next, so it is set
        // back to 1 before the game is built.
        kuPao_SumControl::curMap = 1;
        control =
            Instantiate(Resources::Template("squid_assetbundle/Games/squid_enterGame_kuPao"))->Get<kuPao_SumControl>();
        control->StartParty(difficulty, [this](int) { ++wins; }, [this](int) { ++losses; });
        runner = control->kuPao_Player_1;
        Step();
    }
    ~Race() { DestroyNow(control->object); }

    Ref<Object> Map(int number) const { return control->maps[number - 1]; }
};

TEST(Race, EachDifficultySetsTheClockAndHowManySectionsOfTheCourseShow) {
    struct Case {
        int difficulty;
        const char* clock;
        int sections;
    };
    for (const Case& expected : {Case{0, "01:16", 1}, Case{1, "01:13", 1}, Case{2, "01:10", 2}, Case{3, "01:06", 2},
                                 Case{4, "01:03", 3}, Case{5, "01:00", 3}, Case{7, "00:50", 1}, Case{-1, "00:50", 1}}) {
        // Difficulty 2 gives 70 seconds, shown as 01:10, with sections 1 and 2 active and 3
        // hidden. 7 and -1 lie outside 0 to 5, and both get 50 seconds and one section.
        const Race race(expected.difficulty);
        EXPECT_EQ(race.control->remainText->text, expected.clock) << expected.difficulty;
        EXPECT_EQ(race.control->remainTime, race.control->sumTime);
        for (int section = 1; section <= 3; ++section) {
            EXPECT_EQ(race.Map(1)->Find(fmt::format("Level_{}", section))->ActiveSelf(), section <= expected.sections)
                << expected.difficulty << " " << section;
        }
    }
}

TEST(Race, EachRaceTakesTheNextOfTheThreeCourses) {
    kuPao_SumControl::curMap = 1;
    std::vector<int> used;
    // Four races, as the fourth shows the counter going from 3 back to 1.
    for (int race = 0; race < 4; ++race) {
        const auto control =
            Instantiate(Resources::Template("squid_assetbundle/Games/squid_enterGame_kuPao"))->Get<kuPao_SumControl>();
        control->StartParty(0, {}, {});
        used.push_back(control->curruntMap);
        for (int map = 1; map <= 3; ++map) EXPECT_EQ(control->maps[map - 1]->ActiveSelf(), map == control->curruntMap);
        DestroyNow(control->object);
    }
    EXPECT_EQ(used, (std::vector{1, 2, 3, 1}));
}

TEST(Race, TheClockStandsStillOnceTheRunnerIsDeadOrHasWon) {
    const Race race;
    // The clock runs while this is set. Difficulty 0 starts it at 76, so a second later it reads
    // about 75.
    race.control->isGameing = true;
    StepSeconds(1);
    const float running = race.control->remainTime;
    EXPECT_NEAR(running, 75, 0.05);
    race.runner->isDie = true;
    StepSeconds(1);
    EXPECT_EQ(race.control->remainTime, running);
    // Cleared first, so that the win alone has to hold the clock.
    race.runner->isDie = false;
    race.runner->isWin = true;
    StepSeconds(1);
    EXPECT_EQ(race.control->remainTime, running);
}

TEST(Race, ADeathWithThreeSecondsLeftOrLessOffersNoRevival) {
    Race race;
    // The bound itself is refused: 3 offers nothing and 3.1 does. The offer shows as a loss report
    // made within the call.
    race.control->remainTime = 3;
    race.runner->OpenFuHuoUI();
    EXPECT_EQ(race.losses, 0);
    race.control->remainTime = 3.1f;
    race.runner->OpenFuHuoUI();
    EXPECT_EQ(race.losses, 1);
}

TEST(Race, DraggingSteersTheRunnerAgainstTheDragAsSeenFromBehind) {
    const Race race;
    const auto& runner = race.runner;
    // An upward drag runs toward -z, down the course, and a drag to the right toward -x, both at
    // speed 2.3.
    runner->Steer({0, 300});
    EXPECT_EQ(runner->rb->velocity, Vec3(0, 0, -2.3f));
    EXPECT_NEAR(runner->playerModel->Euler().y, 180, 0.01);
    runner->Steer({300, 0});
    EXPECT_EQ(runner->rb->velocity, Vec3(-2.3f, 0, 0));
    EXPECT_NEAR(runner->playerModel->Euler().y, 270, 0.01);

    // Against a wall it does not go on along an axis that it went along before.
    runner->isWall = true;
    // The run before was toward -x, so the x part of this diagonal is stopped. The z part stays at
    // its diagonal share, 2.3 / sqrt(2) = 1.63, and is not raised to full speed.
    runner->Steer({300, 300});
    EXPECT_NEAR(runner->rb->velocity.z, -1.63f, 0.01);
    EXPECT_EQ(runner->rb->velocity.x, 0);
    // Now z is the axis already gone along and x points the other way, so the two swap roles. The
    // outcome depends on the call before, so the order of these drags matters.
    runner->Steer({-300, 300});
    EXPECT_NEAR(runner->rb->velocity.x, 1.63f, 0.01);
    EXPECT_EQ(runner->rb->velocity.z, 0);
}

TEST(Race, AFallRevivesAtThePointOfItsNumberAndASecondDeathChangesNothing) {
    const Race race;
    const auto& runner = race.runner;
    runner->EnterTrigger("FallTriger_3");
    EXPECT_TRUE(runner->isDie);
    EXPECT_FALSE(race.control->isGameing);
    EXPECT_EQ(race.control->fuHuoPoint, race.control->fuHuoPoints_fall[2]);
    EXPECT_EQ(runner->gravity, 1);
    EXPECT_EQ(runner->playerModel->LocalPosition(), Vec3(0, -8.09f, 0));
    // The runner is already dead, so neither another fall zone nor the lava may move the revival
    // point.
    runner->EnterTrigger("FallTriger_1");
    runner->EnterTrigger("ground_yanJiang_triger");
    EXPECT_EQ(race.control->fuHuoPoint, race.control->fuHuoPoints_fall[2]);
    StepSeconds(2);
    EXPECT_EQ(race.losses, 0); // only the stones, or the lava, end a fall
}

TEST(Race, AfterABlowTheRunnerIsRevivedAtTheNearerOfTheTwoClosestPointsBehindIt) {
    struct Case {
        float x, z, revivedAt;
    };
    // On its first stretch the first course has points at (0, 0), (2.6, -4), (2.6, -8) and (0, -10.6).
    for (const Case& expected : {Case{2.6f, -5, -4}, Case{2.6f, -9, -8}, Case{0, -1, 0}, Case{0, -11, -8}}) {
        Race race;
        // The course runs toward -z, so a point behind the runner has the greater z. From (2.6,
        // -5) that leaves the points at 0 and -4, and -4 is nearer. From (0, -11) the point at
        // -10.6, only 0.4 away, is passed over and -8 is taken.
        race.runner->object->SetPosition({expected.x, 0, expected.z});
        race.runner->SetFuHuoPointOnObstacle();
        EXPECT_EQ(race.control->fuHuoPoint->Position().z, expected.revivedAt) << expected.z;
    }
}

TEST(Race, ARevivalPutsTheRunnerBackWithTheClockAsItStood) {
    Race race;
    race.control->isGameing = true;
    race.runner->EnterTrigger("canControlTriger_1");
    StepSeconds(0.2f);
    // Put in once the race is running, so the exact comparison further down shows that no time is
    // taken off between the blow and the report.
    race.control->remainTime = 40;
    race.runner->object->SetPosition({0.4f, 0, -7});
    Contact3D blow;
    blow.other = Object::Create("bar");
    blow.other->tag = "kuPao_obstacle";
    race.runner->OnContactEnter(blow);
    EXPECT_TRUE(race.runner->isDie && !race.runner->canControl);
    ASSERT_TRUE(StepUntil([&] { return race.losses == 1; }, 8));
    EXPECT_EQ(race.control->remainTime, 40);

    // The revival undoes the death within the call itself, before any step: control, place,
    // gravity and a dynamic body are back at once.
    race.control->FuHuo();
    EXPECT_TRUE(race.control->isGameing && race.runner->canControl && !race.runner->isDie);
    EXPECT_EQ(race.runner->object->Position(), race.control->fuHuoPoint->Position());
    EXPECT_EQ(race.runner->gravity, 10);
    EXPECT_TRUE(race.runner->rb->IsDynamic());
    StepSeconds(0.5f);
    EXPECT_NEAR(race.control->remainTime, 39.5f, 0.05);

    // A zone that gave control back once never does again.
    race.runner->canControl = false;
    // Zone 1 was used at the start of this test and zone 2 is fresh, so only the second gives
    // control back.
    race.runner->EnterTrigger("canControlTriger_1");
    StepSeconds(0.2f);
    EXPECT_FALSE(race.runner->canControl);
    race.runner->EnterTrigger("canControlTriger_2");
    StepSeconds(0.2f);
    EXPECT_TRUE(race.runner->canControl);
    DestroyNow(blow.other);
}

TEST(Race, TheFinishWinsOnce) {
    Race race;
    race.runner->EnterTrigger("lineEnd");
    // The runner has already won here, so this crossing must not lead to a second report. The six
    // seconds waited below leave time for one to turn up.
    race.runner->EnterTrigger("lineEnd");
    EXPECT_TRUE(race.runner->isWin);
    EXPECT_FALSE(race.control->kuPao_gameUI->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return race.wins == 1; }, 8));
    StepSeconds(6);
    EXPECT_EQ(race.wins, 1);
}

TEST(RaceRacers, AComputerRacerFallsAndStaysWhereItLands) {
    const Race race;
    const auto racer = race.control->ais[0]->Get<kuPao_ai>();
    ASSERT_TRUE(racer->playerModel && racer->animator);
    racer->canControl = true;
    racer->EnterTrigger("FallTriger_2");
    EXPECT_FALSE(racer->canControl);
    EXPECT_EQ(racer->playerModel->LocalPosition(), Vec3(0, -13.33f, 0));
    EXPECT_EQ(racer->animator->State(), "Falling");
    EXPECT_EQ(racer->gravity, 1);

    Contact3D landing;
    landing.other = Object::Create("ground_stone");
    // Touching the stone ends the fall. The body turns kinematic, so forces and gravity no longer
    // move the racer from there.
    racer->OnContactEnter(landing);
    EXPECT_EQ(racer->ai_State, ai_state::dieIdle);
    EXPECT_TRUE(racer->xueObj->ActiveSelf());
    EXPECT_TRUE(racer->rb->IsKinematic());
    DestroyNow(landing.other);
}

TEST(RaceRacers, AComputerRacerStuckAtAWallMirrorsItsSwerve) {
    const Race race;
    const auto racer = race.control->ais[0]->Get<kuPao_ai>();
    // A kinematic body is not pushed along by physics, which keeps the racer in place as a wall
    // would.
    racer->rb->SetKinematic(true);
    racer->ai_State = ai_state::gamaing_randMove;
    racer->canControl = true;
    Step();
    const float swerve = racer->t_normalized.x;
    // Zero equals its own negative, so the last check would prove nothing for it.
    ASSERT_NE(swerve, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(racer->t_normalized.x, -swerve);
}

// The difficulty is set right after spawning and before the caller's first step.
Ref<kuPao_Obstacle> NewObstacle(const std::string& yaml, int difficulty) {
    const auto obstacle = Spawn(yaml, "squid/race")->Get<kuPao_Obstacle>();
    obstacle->hardLevel = difficulty;
    return obstacle;
}

TEST(RaceObstacles, TheHammerSwingsBetweenItsTwoAngles) {
    const auto hammer = NewObstacle("use: hammer", 0);
    Step();
    float low = 360, high = 0;
    for (int frame = 0; frame < 200; ++frame) {
        hammer->Step(1 / 60.f);
        // Brought into 0 to 360, as an angle given as -65 would otherwise not compare with 295.
        const float z = Repeat(hammer->chuiZiTou->LocalEuler().z, 360);
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_NEAR(low, 295, 1.5);
    EXPECT_NEAR(high, 358, 1.5);
}

TEST(RaceObstacles, SpikesSinkAndArmsGrowOnlyFromTheFourthDifficulty) {
    for (const int difficulty : {3, 4}) {
        const auto spikes = NewObstacle("use: spikes", difficulty);
        Step();
        const float raised = spikes->object->Position().y;
        StepSeconds(3.05f);
        EXPECT_NEAR(spikes->object->Position().y, raised - (difficulty >= 4 ? 0.3f : 0), 0.01f) << difficulty;
        DestroyNow(spikes->object);
    }
    for (const int index : {1, 0}) {
        const auto arm = NewObstacle(fmt::format("{{use: arm, with: {{index: {}}}}}", index), 5);
        Step();
        // Even at difficulty 5 the arm with index 0 keeps its size, while index 1 doubles along y.
        EXPECT_EQ(arm->luoShuan_chiZi->LocalScale(), index ? Vec3(1, 2, 1) : Vec3(1)) << index;
        DestroyNow(arm->object);
    }
}

TEST(RaceObstacles, EachArmSwingsWithinItsRange) {
    struct Case {
        int index;
        float start, low, high; ///< the angles about x that it keeps between
    };
    // Each start is the middle of its range: (92 + 268) / 2 = 180 for index 0, which has the full
    // swing. Index 1 keeps to the upper half of that swing and -1 to the lower.
    for (const Case& expected : {Case{0, 180, 92, 268}, Case{1, 225, 182, 268}, Case{-1, 135, 92, 178}}) {
        const auto arm =
            NewObstacle(fmt::format("{{use: arm, with: {{index: {}, start: {}}}}}", expected.index, expected.start), 0);
        Step();
        float low = 360, high = 0;
        for (int frame = 0; frame < 400; ++frame) {
            arm->Step(1 / 60.f);
            // The tilt as a turn about x, unfolded from how the engine reports it.
            const Vec3 up = arm->luoShuan_chiZi->LocalRotation() * kUp;
            // A turn by t about x takes up to (0, cos t, sin t). For 225 that is (0, -0.71,
            // -0.71), atan2 gives -135, and Repeat brings it back to 225.
            const float tilt = Repeat(std::atan2(up.z, up.y) * kRadToDeg, 360);
            low = std::min(low, tilt);
            high = std::max(high, tilt);
        }
        EXPECT_NEAR(low, expected.low, 2.5) << expected.index;
        EXPECT_NEAR(high, expected.high, 2.5) << expected.index;
        DestroyNow(arm->object);
    }
}

TEST(RaceRenderingModes, EachModeSetsItsBlendingAndKeywords) {
    using Mode = StreetKuPao_Tool_Static::RenderingMode;
    Material material;
    EXPECT_EQ(StreetKuPao_Tool_Static::GetRenderingMode(&material), Mode::Opaque);
    // The first name holds both words and has to come out as Transparent, so that word wins over
    // Fade.
    for (const auto& [shader, mode] : {std::pair{"Legacy/Transparent Fade", Mode::Transparent},
                                       std::pair{"Glass Fade", Mode::Fade}, std::pair{"Leaves Cutout", Mode::Cutout}}) {
        material.shader = shader;
        EXPECT_EQ(StreetKuPao_Tool_Static::GetRenderingMode(&material), mode) << shader;
    }
    StreetKuPao_Tool_Static::SetRenderingMode(&material, Mode::Fade);
    EXPECT_EQ(material.numbers["_Mode"], 2);
    EXPECT_EQ(material.numbers["_SrcBlend"], 5);
    EXPECT_EQ(material.numbers["_DstBlend"], 10);
    EXPECT_EQ(material.numbers["_ZWrite"], 0);
    EXPECT_EQ(material.numbers["renderQueue"], 3000);
    EXPECT_EQ(material.keywords, std::vector<std::string>{"_ALPHABLEND_ON"});
    // The material was Fade until now. The comparison is with the whole list, so the earlier
    // keyword has to be gone.
    StreetKuPao_Tool_Static::SetRenderingMode(&material, Mode::Cutout);
    EXPECT_EQ(material.keywords, std::vector<std::string>{"_ALPHATEST_ON"});
    EXPECT_EQ(material.numbers["renderQueue"], 2450);
    EXPECT_THROW(StreetKuPao_Tool_Static::GetRenderingMode(nullptr), std::invalid_argument);
    EXPECT_THROW(StreetKuPao_Tool_Static::SetRenderingMode(nullptr, Mode::Opaque), std::invalid_argument);
}

} // namespace
} // namespace dawdle::test
