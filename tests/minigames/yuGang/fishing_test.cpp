/*
 * Exercises the fishing game from its real template: fish that swim along numbered lanes, a net
 * cast by tapping, and bubbles that rise in waves. Taps are handed directly to the tapped object's
 * pointer handler, and their effects are read from the fish's speeds, the net's ready flag canBuYu
 * and the child counts. A cast ends in a catch or a miss by chance, so the tests recognise the
 * outcome by the speed it leaves on the fish. Time moves through the step helpers, which makes the
 * waiting times checkable.
 */
#include "minigames/yuGang/fishing.h"

#include "engine/content/resources.h"
#include "engine/core/screen.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

class Fishing : public testing::Test {
protected:
    void SetUp() override {
        game = Instantiate(Resources::Template("Games/ab1_enterGame_yuGang"))->Get<enterGame_buYu>();
        Step();
    }

    // Hidden fish are included, so one that was switched off but not destroyed would still show up
    // in the counts.
    std::vector<Ref<buYu_yu>> Fish() const { return game->fishs->GetAllInChildren<buYu_yu>(Inactive::Include); }

    /// Taps a fish, or the water, where it is.
    void Cast(Ref<Object> what) const {
        // Calling the handler directly skips the search for what lies under the finger, so
        // overlapping fish cannot take the tap.
        PointerEvent tap;
        tap.position = Vec2(what->Position());
        what->Get<buYu_IPoint>()->OnPointerDown(tap);
    }

    Ref<enterGame_buYu> game;
};

TEST_F(Fishing, ANewFishTakesItsLanesSideAndWay) {
    // A fish may start up to 4 percent of the screen's height above or below its lane: 40 units
    // where the height is 1000.
    const float spread = 0.04f * static_cast<float>(Screen::Height());
    // Lanes 3 and 5 run leftwards. Road 9 has no start point and stands for an unknown lane: its
    // fish is expected at the origin, heading right.
    const std::tuple<int, Ref<Object>, float> lanes[] = {{1, game->startPoint_1, 1},  {2, game->startPoint_2, 1},
                                                         {3, game->startPoint_3, -1}, {4, game->startPoint_4, 1},
                                                         {5, game->startPoint_5, -1}, {9, {}, 1}};
    for (const auto& [road, start, way] : lanes) {
        const Ref<Object> fish = game->BirthNewFish(road);
        const Vec3 at = fish->LocalPosition();
        const Vec3 lane = start ? start->LocalPosition() : kZero;
        EXPECT_EQ(at.x, lane.x) << road;
        EXPECT_LE(std::abs(at.y - lane.y), spread) << road;
        EXPECT_LT(std::abs(lane.x), 700) << road; // else it would be replaced at once, again and again
        EXPECT_EQ(fish->LocalScale().x, way) << road;
        const auto swimmer = fish->Get<buYu_yu>();
        EXPECT_EQ(swimmer->isWalkForRight, way > 0) << road;
        EXPECT_TRUE(swimmer->walkSpeed >= 1 && swimmer->walkSpeed <= 4) << road;
        // Removed at once, so that the extra fish do not pile up beside the game's own.
        DestroyNow(fish);
    }
}

TEST_F(Fishing, AFishMovesItsSpeedEachStepAndIsReplacedPastTheLanesEnd) {
    const auto fish = Fish().front();
    fish->walkSpeed = 2;
    const float x = fish->object->LocalPosition().x;
    StepSeconds(0.2f); // ten steps
    // Ten steps at speed 2 make 20 units; the tolerance of 2.01 leaves room for one step more or
    // less.
    EXPECT_NEAR(fish->object->LocalPosition().x, x + 20 * (fish->isWalkForRight ? 1 : -1), 2.01f);

    fish->object->SetLocalPosition({-760, 0, 0});
    // Read before stepping, because the fish and its component are gone afterwards.
    const int road = fish->road;
    Step();
    Step();
    EXPECT_FALSE(fish);
    EXPECT_EQ(Fish().size(), 5u);
    // The replacement takes over the same road, so the road is neither left empty nor filled
    // twice.
    EXPECT_EQ(std::ranges::count_if(Fish(), [&](const auto& f) { return f->road == road; }), 1);
}

TEST_F(Fishing, TheWaterMissesAndOneNetAtATime) {
    const auto fish = Fish();
    std::vector<float> speeds;
    for (const auto& f : fish) speeds.push_back(f->walkSpeed);
    Cast(game->water->object);
    EXPECT_FALSE(game->canBuYu);
    // If this cast counted, fish 0 would end with speed 0 for a catch or 5 for a miss. Fish start
    // with speeds of 1 to 4, so the comparison below would notice either.
    Cast(fish[0]->object); // while the net is out
    StepSeconds(1.15f);
    // The net stays out for more than 1.15 seconds and is back by 1.25.
    EXPECT_FALSE(game->canBuYu);
    for (std::size_t i = 0; i < fish.size(); ++i) EXPECT_EQ(fish[i]->walkSpeed, speeds[i]);
    StepSeconds(0.1f);
    EXPECT_TRUE(game->canBuYu);
}

TEST_F(Fishing, AMissScaresTheFishAndACatchTakesItAwayForGood) {
    int catches = 0, misses = 0;
    // Casts go on until three catches and two misses have been seen, with 30 as the limit so that
    // bad luck ends in a failure and not in an endless loop.
    for (int cast = 0; cast < 30 && (catches < 3 || misses < 2); ++cast) {
        const auto fish = Fish().front();
        // A speed of 1 differs from both outcomes, 0 and 5, and the middle of the lane keeps the
        // fish clear of the end, where it would be replaced for another reason.
        fish->walkSpeed = 1;
        fish->object->SetLocalPosition({0, fish->object->LocalPosition().y, 0});
        Cast(fish->object);
        Step();
        if (fish->walkSpeed == 0) {
            ++catches;
            ASSERT_TRUE(StepUntil([&] { return game->canBuYu; }, 1));
            Step(2);
            EXPECT_FALSE(fish); // not left behind, hidden
        } else {
            ++misses;
            EXPECT_EQ(fish->walkSpeed, 5);
            ASSERT_TRUE(StepUntil([&] { return game->canBuYu; }, 1.5f));
        }
        // Five again after either outcome: a miss keeps the fish, and a caught one has been
        // replaced by now.
        EXPECT_EQ(game->fishs->ChildCount(), 5);
    }
    EXPECT_GE(catches, 3);
    EXPECT_GE(misses, 2);
}

TEST_F(Fishing, AWaveBringsFourToSixBubblesTheFirstAtOnce) {
    StepSeconds(0.1f);
    EXPECT_EQ(game->paoPaoPar->ChildCount(), 1);
    StepSeconds(0.8f);
    EXPECT_EQ(game->paoPaoPar->ChildCount(), 1); // the second comes one to two seconds after the first
    StepSeconds(1.2f);
    EXPECT_GE(game->paoPaoPar->ChildCount(), 2);
    // This brings the total to 11.1 seconds. Six bubbles with five gaps of at most two seconds
    // need 10, so even the longest wave is complete.
    StepSeconds(9);
    const int wave = game->paoPaoPar->ChildCount();
    EXPECT_TRUE(wave >= 4 && wave <= 6) << wave;
}

} // namespace
} // namespace dawdle::test
