/*
 * Plays the dart game from its template with the aim frozen, so that the test decides where a dart
 * goes. AimAt moves the aim, Btn_Shoot or a flick of the finger throws, and canMove is true while
 * the dart flies. canShoot drops at the throw and comes back once the round is over, so the tests
 * wait for it before they throw again. Results are read from the balloons still active and from
 * the burst animation.
 */
#include "minigames/feiBiao/balloon_darts.h"

#include "engine/content/resources.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

/// The board with the aim held still where a test puts it.
class BalloonDarts : public testing::Test {
protected:
    void SetUp() override {
        game = Instantiate(Resources::Template("Games/ab1_enterGame_feiBiao"))->Get<enterGame_feiBiao>();
        Step();
        Hold();
    }

    // Zeroing speed alone would not last: the game takes new speeds from the range between
    // minSpeed and maxSpeed, so the range has to shrink to zero as well.
    void Hold() const {
        game->minSpeed = game->maxSpeed = game->speed = 0;
        game->time = game->timeDir;
    }

    void AimAt(Vec3 world) const {
        game->miaoZhun->SetPosition(world);
        Step(3);
    }

    int Shown() const {
        return static_cast<int>(
            std::ranges::count_if(game->qiQiuImgs, [](const auto& b) { return b->object->ActiveSelf(); }));
    }

    Vec3 BalloonAt(int index) const { return game->qiQiuImgs[index]->object->Find("body/hit")->Position(); }

    Ref<enterGame_feiBiao> game;
};

TEST(BurstColour, GoesByThePicturesName) {
    // The whole name has to match: "12" gives white, not the colour of "1".
    const std::pair<const char*, Color> cases[] = {{"1", {57 / 255.f, 47 / 255.f, 214 / 255.f, 1}},
                                                   {"4", {233 / 255.f, 76 / 255.f, 67 / 255.f, 1}},
                                                   {"7", {238 / 255.f, 71 / 255.f, 175 / 255.f, 1}},
                                                   {"8", {1, 1, 1, 1}},
                                                   {"", {1, 1, 1, 1}},
                                                   {"12", {1, 1, 1, 1}}};
    for (const auto& [name, colour] : cases) EXPECT_EQ(BurstColour(name), colour) << name;
}

TEST_F(BalloonDarts, OnlyAnUpwardFlickThrows) {
    const Vec2 from{540, 300};
    // Steps run at 60 a second and the screen is 1080 wide: 600 / 1080 = 0.56 in 6 / 60 s, against
    // 200 / 1080 = 0.19 in 60 / 60 s.
    const std::tuple<Vec2, int, bool> cases[] = {
        {{540, 900}, 6, true},   // 0.56 of the width in 0.1 s
        {{540, 500}, 60, false}, // 0.19 in a second
        {{540, 100}, 3, false},  // downwards
    };
    for (const auto& [to, frames, throws] : cases) {
        ASSERT_TRUE(StepUntil([&] { return game->canShoot; }, 3));
        PressAt(from);
        SlideTo(to, frames);
        LiftFinger();
        EXPECT_EQ(!game->canShoot, throws) << to.y;
        StepSeconds(1.6f);
    }
}

TEST_F(BalloonDarts, TheAimNeverLeavesItsBoundsAndTurnsAtTheirEdge) {
    game->minSpeed = 30;
    game->maxSpeed = 40;
    const Vec3 low{game->leftSide->Position().x, game->downSide->Position().y, 0};
    const Vec3 high{game->rightSide->Position().x, game->upSide->Position().y, 0};
    bool turned = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vec3 at = game->miaoZhun->Position();
        EXPECT_TRUE(at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y) << frame;
        // Exact comparison works because an aim that would pass a bound is put on the bound
        // itself.
        const bool onEdge = at.x == low.x || at.x == high.x || at.y == low.y || at.y == high.y;
        if (onEdge) {
            EXPECT_EQ(game->time, game->timeDir);
            turned = true;
        }
    }
    // Without this, an aim that never reached an edge would pass unnoticed.
    EXPECT_TRUE(turned);
}

TEST_F(BalloonDarts, TheFlightTakesHalfASecondAtTheFarthestAndLessNearer) {
    for (const float share : {1.f, 0.75f}) {
        const Vec3 rest = game->feiBiaoImgObjPar->Position();
        AimAt(Lerp(rest, game->maxFarFeiBiaoPoint->Position(), share));
        game->Btn_Shoot();
        // Flight time grows with the distance: at a share of 0.75 it is 0.375 s, so the dart still
        // flies at 0.325 s and has landed by 0.425 s.
        StepSeconds(0.5f * share - 0.05f);
        EXPECT_TRUE(game->canMove);
        StepSeconds(0.1f);
        EXPECT_FALSE(game->canMove);
        ASSERT_TRUE(StepUntil([&] { return game->canShoot; }, 2));
    }
}

TEST_F(BalloonDarts, AMissHidesNothingAndTheLastBurstRefillsTheBoard) {
    AimAt((BalloonAt(0) + BalloonAt(1)) / 2.f + Vec3(0, 150, 0)); // between two rows and two columns
    game->Btn_Shoot();
    ASSERT_TRUE(StepUntil([&] { return game->canShoot; }, 2));
    EXPECT_EQ(Shown(), 12);

    // Leaves balloon 0 as the last one, so that a single hit empties the board.
    for (int b = 1; b < 12; ++b) game->qiQiuImgs[b]->object->SetActive(false);
    AimAt(BalloonAt(0));
    game->Btn_Shoot();
    // The board is empty just between the burst and the refill, so this state has to be caught
    // before canShoot returns.
    ASSERT_TRUE(StepUntil([&] { return Shown() == 0; }, 1));
    EXPECT_TRUE(game->ani->ActiveSelf());
    const Color colour = BurstColour(game->qiQiuImgs[0]->image.Name());
    EXPECT_EQ(game->ani->GetAllInChildren<Image>()[0]->color, colour);
    ASSERT_TRUE(StepUntil([&] { return game->canShoot; }, 1.2f));
    EXPECT_EQ(Shown(), 12);
    EXPECT_FALSE(game->ani->ActiveSelf());
    EXPECT_EQ(game->feiBiaoImgObj->Parent(), game->feiBiaoImgObjPar);
}

} // namespace
} // namespace dawdle::test
