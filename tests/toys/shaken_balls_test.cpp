/*
 * Tests two toys: a tilting table of billiard balls and a cup that a ball has to drop into. For
 * the table it checks that the rails follow the screen's shape, that the balls spawn between them
 * and that tilting moves them. For the cup it uses a real fall once and otherwise calls
 * OnTriggerEnter directly. A score starts a short pause in which further entries do not count, and
 * after it the cup has moved and the ball is back at its start.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/input/inject.h"
#include "engine/physics2d/body2d.h"
#include "support/support.h"
#include "toys/shaken_balls.h"

namespace dawdle::test {
namespace {

// Has to match the radius written into the template ball in Table, since the edge checks add it to
// the ball centres.
constexpr float kBallRadius = 0.25f;

// The table as the toy has it: rails whose inner faces are at their objects' x, and balls spawned about -3.49.
std::string Table(int balls, bool ghosts) {
    // Doubled braces come out of the formatter as single ones and the plain {} pairs are filled in
    // order: `ghosts` into isTrigger, then `balls` into numPalle. World gravity is zero, so only
    // the tilt can move a ball.
    return fmt::format(R"(
    PhysicsSettings2D: {{gravity: [0, 0]}}
    children:
      - {{name: cam, position: [-3.51, 0, -10], Camera: {{orthographicSize: 12.15}}}}
      - {{name: left, BoxCollider2D: {{size: [2, 30], offset: [-1, 0]}}}}
      - {{name: right, BoxCollider2D: {{size: [2, 30], offset: [1, 0]}}}}
      - {{name: proto, active: false, Body2D: {{gravityScale: 0}}, CircleCollider2D: {{radius: 0.25, isTrigger: {}}}}}
      - name: table
        position: [-3.49, 0]
        PalleBiliardo: {{numPalle: {}, pallaTemplates: ["@/proto"], leftSide: "@/left", rightSide: "@/right", potenzaInclinazione: 5}})",
                       ghosts, balls);
}

TEST(Billiards, TheRailsFitTheScreenAndEveryBallStartsBetweenThem) {
    struct Case {
        int height;
        float left, right;
    };
    // 16:9 and 20:9 are the lines' own points.
    for (const auto [height, left, right] : {Case{1920, -9.71f, 2.69f}, Case{2400, -8.55f, 1.58f}}) {
        // Set before the table is spawned, so that the rails are worked out for this height.
        Screen::SetHeight(height);
        const auto root = Spawn(Table(300, true)); // overlapping balls that do not push each other apart
        Step();
        const auto table = root->Find("table")->Get<PalleBiliardo>();
        EXPECT_NEAR(table->minX, left, 1e-3f) << height;
        EXPECT_NEAR(table->maxX, right, 1e-3f) << height;
        EXPECT_NEAR(root->Find("left")->Position().x, left, 1e-3f);
        EXPECT_NEAR(root->Find("right")->Position().x, right, 1e-3f);
        ASSERT_EQ(table->palleRigid.size(), 300u);
        // Positions are scattered, so 300 balls serve as a sample. The radius is included, so the
        // whole ball has to clear the rail and not just its centre.
        for (const Ref<Body2D>& ball : table->palleRigid) {
            const Vec2 at = ball->Position();
            EXPECT_GT(at.x - kBallRadius, left) << height;
            EXPECT_LT(at.x + kBallRadius, right) << height;
            EXPECT_LT(std::abs(at.y), 4.5f);
        }
        Destroy(root);
        // Lets the old table go before the next one is spawned in the same place.
        Step();
    }
}

TEST(Billiards, ATallerScreenClosesTheRailsInYetLeavesRoomForTheBalls) {
    // Continues the straight line through the two points above. From 16:9 to 20:9 the left rail
    // moves 1.16 over a ratio change of 0.444, so a further 0.111 adds 0.29 and takes -8.55 to
    // -8.26.
    const auto [left, right] = PalleBiliardo::RailsFor(2.333f); // 21:9
    EXPECT_NEAR(left, -8.26f, 1e-3f);
    EXPECT_NEAR(right, 1.303f, 1e-3f);
    // The table's own x in the scene, about which the balls are spread by half of kSpread to
    // either side.
    constexpr float kHolder = -3.49f;
    EXPECT_GT(kHolder - PalleBiliardo::kSpread / 2 - kBallRadius, left);
    EXPECT_LT(kHolder + PalleBiliardo::kSpread / 2 + kBallRadius, right);
}

TEST(Billiards, OnlyATiltInTheScreensPlaneRollsTheBalls) {
    const auto root = Spawn(Table(1, false));
    Step();
    const auto table = root->Find("table")->Get<PalleBiliardo>();
    const auto ball = table->palleRigid.front();
    // Small readings of 0.12 must count as no tilt at all, so the inclination is exactly 0 and the
    // ball stays at rest.
    Inject::Tilt(Vec3{0.12f, -0.12f, -0.98f}); // lying flat
    StepSeconds(0.5f);
    EXPECT_EQ(ball->velocity, Vec2(0));
    EXPECT_EQ(table->inclinazione, Vec3(0));
    // 0.5 is past that dead zone and is multiplied by the power of 5 to give 2.5. The z reading of
    // -0.8 must not appear in the result.
    Inject::Tilt(Vec3{0.5f, 0, -0.8f});
    StepSeconds(0.2f);
    EXPECT_GT(ball->velocity.x, 0.1f);
    EXPECT_NEAR(ball->velocity.y, 0, 1e-4f);
    EXPECT_EQ(table->inclinazione, Vec3(2.5f, 0, 0));
}

// The trigger sits on a child of the cup and so travels with it from place to place. The cup
// starts at p0, which is index 0.
constexpr const char* kCup = R"(
    children:
      - {name: p0, position: [-1, 0, 0]}
      - {name: p1, position: [0, 0, 0], rotation: [0, 30, 0]}
      - {name: p2, position: [1, 0, 0]}
      - {name: start, position: [0, 3, 0]}
      - {name: count, Text: {text: "0"}}
      - name: cup
        position: [-1, 0, 0]
        children:
          - name: mouth
            BoxCollider3D: {size: [0.6, 0.3, 1], isTrigger: true}
            GestoreCestinismo: {scritta: "@/count", posizioni: ["@/p0", "@/p1", "@/p2"], bicchiere: "@/cup", pallina: "@/ball", posPallinaIniziale: "@/start"}
      - {name: ball, tag: Player, position: [-1, 1, 0], Body3D: {}, SphereCollider3D: {radius: 0.1}}
      - {name: stone, position: [5, 5, 0], Body3D: {}, SphereCollider3D: {radius: 0.1}})";

TEST(CupBall, OnlyTheBallScoresAndOnceUntilItIsBackAtTheStart) {
    const auto root = Spawn(kCup);
    const auto cup = root->Find("cup/mouth")->Get<GestoreCestinismo>();
    const auto ball = root->Find("ball");
    const auto stone = root->Find("stone");
    stone->SetPosition({-1, 1, 0}); // falls through the cup's mouth first
    ball->SetPosition({-1, 3, 0});
    ASSERT_TRUE(StepUntil([&] { return cup->buche == 1; }, 2)) << "the ball drops into the cup";
    EXPECT_EQ(root->Find("count")->Get<Text>()->text, "1");
    EXPECT_FALSE(cup->canScore);
    // A second entry before canScore returns, which must leave the count at 1.
    cup->OnTriggerEnter({.other = ball}); // still in the cup during the pause
    EXPECT_EQ(cup->buche, 1);
    ASSERT_TRUE(StepUntil([&] { return cup->canScore; }, 0.6f));
    // Despite the field's name, the place after 0 is simply 1.
    EXPECT_EQ(cup->posCasuale, 1);
    EXPECT_NEAR(Length(root->Find("cup")->Position() - Vec3(0, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(Length(ball->Position() - Vec3(0, 3, 0)), 0, 0.01f) << "back at the start, at rest";
    // Gravity keeps acting on the ball once it is back, so a little speed is allowed for.
    EXPECT_LT(Length(ball->Get<Body3D>()->velocity), 0.25f);
    // Scoring is open again at this point, so only the missing tag can keep the stone from
    // counting.
    cup->OnTriggerEnter({.other = stone});
    EXPECT_EQ(cup->buche, 1) << "only what is tagged Player scores";
}

TEST(CupBall, TheCupTakesItsPlacesInTurn) {
    const auto root = Spawn(kCup);
    const auto cup = root->Find("cup/mouth")->Get<GestoreCestinismo>();
    Step();
    for (const int place : {1, 2, 0, 1, 2}) {
        cup->OnTriggerEnter({.other = root->Find("ball")});
        // Outlasts the pause, so the next entry counts again. If one were swallowed, both the
        // place and the final total of 5 would be off.
        StepSeconds(0.55f);
        EXPECT_EQ(cup->posCasuale, place);
        EXPECT_NEAR(Length(root->Find("cup")->Position() - root->Find(fmt::format("p{}", place))->Position()), 0,
                    1e-4f);
    }
    EXPECT_EQ(cup->buche, 5);
}

} // namespace
} // namespace dawdle::test
