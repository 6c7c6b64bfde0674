/*
 * Checks how a fruit is cut by swipes, using the real game template with one fruit pinned at the
 * world's origin. The fixture waits for the game to throw a fruit, takes away its motion, and then
 * turns world points into screen points for the touch helpers. Results are read from the pieces
 * under the fruit, from its cut count and from the angle kept by the game. Every swipe stills the
 * pieces first, so what moves afterwards was moved by that swipe.
 */
#include "minigames/yinLiao/fruit.h"

#include "engine/content/resources.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "engine/sprites/polygon.h"
#include "minigames/yinLiao/fruit_game.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

/// The game with a watermelon that hangs still in the middle of the screen.
class FruitCutting : public testing::Test {
protected:
    void SetUp() override {
        game = Instantiate(Resources::Template("Games/ab3_enterGame_yinLiao"))->Get<enterGame_qieShuiGuo>();
        game->pefabs.resize(1);
        // The fruit comes some time after the game starts. A fatal failure here keeps the test
        // body from running with an empty fruit.
        ASSERT_TRUE(StepUntil([] { return bool(FindComponent<CutSprite>()); }));
        fruit = FindComponent<CutSprite>();
        fruit->pieceGravity = 0;
        fruit->cutObject->SetPosition(kZero);
        fruit->cutObject->SetEuler(kZero);
        Still();
    }

    std::vector<Ref<Sliceable>> Pieces(Inactive inactive = Inactive::Skip) const {
        return fruit->object->GetAllInChildren<Sliceable>(inactive);
    }

    void Still() const {
        // Covers active pieces alone, since Pieces() skips hidden ones by default.
        for (const auto& piece : Pieces()) {
            const auto body = piece->object->Get<Body2D>();
            body->velocity = {};
            body->angularVelocity = body->gravityScale = 0;
        }
    }

    /// Between two points of the world, within one frame.
    void Swipe(Vec2 from, Vec2 to) const {
        Still();
        PressAt(Camera::Main()->WorldToScreen({from, 0}));
        SlideTo(Camera::Main()->WorldToScreen({to, 0}));
    }

    float Area() const {
        float area = 0;
        // Hidden slivers count too, otherwise a cut that hides one would seem to lose fruit. The
        // areas are signed, so the sum holds only while all pieces wind the same way round.
        for (const auto& piece : Pieces(Inactive::Include)) {
            area += SignedArea(piece->object->Get<PolygonCollider2D>()->points);
        }
        return area;
    }

    Ref<enterGame_qieShuiGuo> game;
    Ref<CutSprite> fruit;
};

TEST(FruitScatter, IsStrongerTheMoreItGoesUp) {
    // Between the samples the strength grows by 4 for 45 degrees: 10 diagonally down, 14 level, 18
    // diagonally up, 22 straight up. Straight down would give 6 by that rule but stays at 10, the
    // floor.
    const std::pair<Vec2, float> cases[] = {{{0, -1}, 10}, {{1, -1}, 10}, {{1, 0}, 14}, {{-1, 1}, 18}, {{0, 1}, 22}};
    for (const auto& [way, strength] : cases) EXPECT_NEAR(CutSprite::ScatterStrength(way), strength, 0.01f);
}

TEST_F(FruitCutting, CutsLoseNoFruitAndOnlyTheFirstThreeFling) {
    const float whole = Area();
    for (int cut = 1; cut <= 4; ++cut) {
        // The strokes lie at 40, 80, 120 and 160 degrees through the centre, so no two run along
        // the same line and each one crosses the fruit.
        const Vec2 reach = Rotated({2.5f, 0}, cut * 40);
        Swipe(-reach, reach);
        EXPECT_EQ(fruit->cutCount, cut);
        EXPECT_NEAR(Area(), whole, 0.001f);
        const bool flung = std::ranges::any_of(
            Pieces(), [](const auto& piece) { return Length(piece->object->template Get<Body2D>()->velocity) > 1; });
        EXPECT_EQ(flung, cut <= 3) << cut;
        Still();
        LiftFinger();
    }
}

TEST_F(FruitCutting, ASliverIsHiddenAndANickCutsNothing) {
    // The stroke ends at the centre, inside the fruit, and so never comes out on the far side.
    Swipe({-2.5f, 0}, {0, 0});
    LiftFinger();
    EXPECT_EQ(fruit->cutCount, 0);
    // This chord near the rim does cut: two pieces exist afterwards, but the smaller is inactive,
    // so the default search finds one.
    Swipe({-2.5f, 1.02f}, {2.5f, 1.02f});
    EXPECT_EQ(Pieces(Inactive::Include).size(), 2u);
    EXPECT_EQ(Pieces().size(), 1u);
}

TEST_F(FruitCutting, ARestingFingerCutsNothingThatFliesPast) {
    PressAt(Camera::Main()->WorldToScreen({0, 1.5f, 0}));
    // Still() has taken the gravity away, so 0.6 seconds at speed 6 is about 3.6 units, which
    // carries the fruit past the finger at 1.5.
    fruit->cutObject->Get<Body2D>()->velocity = {0, 6};
    StepSeconds(0.6f);
    EXPECT_EQ(fruit->cutCount, 0);
}

TEST_F(FruitCutting, ASwipeHasTheSameAngleEitherWay) {
    for (const float way : {1.f, -1.f}) {
        // Cleared in both rounds, so that the second cannot pass on the value left by the first.
        game->angle = 0;
        // The first round goes up and to the left, the second down and to the right along the same
        // line. Directions of 135 and -45 degrees must both be stored as 135.
        Swipe(Vec2(0, -3), Vec2(0, -3) + Vec2(-1, 1) * way);
        LiftFinger();
        EXPECT_NEAR(game->angle, 135, 0.1f);
    }
}

TEST_F(FruitCutting, AWaveWithTooFewMarkersIsDropped) {
    ExpectError("Insufficient birth points");
    // Done after SetUp has seen a fruit, so the markers run short for a later wave and not for the
    // first.
    game->birthPoints.resize(1);
    StepSeconds(4.2f);
    EXPECT_FALSE(FindComponent<CutSprite>());
    EXPECT_EQ(game->curWavaNum, 2);
}

} // namespace
} // namespace dawdle::test
