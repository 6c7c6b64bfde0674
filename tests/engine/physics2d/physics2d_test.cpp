/*
 * Checks what is particular to the 2D world: queries on moved shapes, a game measured in pixels,
 * joints, effectors and freezes, and degenerate input. Scenes are spawned from YAML text, stepped
 * for some time if they need it, and compared with values worked out by hand.
 */
#include "engine/physics2d/physics2d.h"

#include "support/support.h"

namespace dawdle {
namespace {

using test::Spawn;
using test::StepSeconds;

TEST(Physics2DWorld, QueriesSeeShapesWhereTheyAreNow) {
    const auto cup =
        Spawn("PolygonCollider2D: {points: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}");
    const auto disc = Spawn("{position: [0, 0, -1], layer: 4, CircleCollider2D: {radius: 1}}");
    const auto wire = Spawn("EdgeCollider2D: {points: [[20, -5], [20, 5]]}");
    cup->SetPosition({10, 0, 0});
    disc->SetPosition({10, 0, -1});
    // The cup now spans 10 to 13, and this point lies in its hollow. A hull around the points
    // would wrongly contain it. The walls are 0.5 away, so the circle of 0.6 below reaches them.
    EXPECT_FALSE(Physics2D::OverlapPoint({11.5f, 2}));
    EXPECT_EQ(Physics2D::OverlapCircle({11.5f, 2}, 0.6f)->object, cup);
    // Both shapes cover this point; the disc wins because its z of -1 is nearer than 0.
    EXPECT_EQ(Physics2D::OverlapPoint({10.2f, 0.2f})->object, disc);
    EXPECT_EQ(Physics2D::OverlapPoint({10.2f, 0.2f}, ~LayerMask::Only(4))->object, cup);
    EXPECT_EQ(Physics2D::Pick({{10.2f, 0.2f, -10}, kForward})->distance, 9);

    // The direction has length 2, yet distances stay in world units. The disc is met at 10 - 0.8 =
    // 9.2, where its normal is (-0.8, 0.6); the cup follows at 10 and the wire at 20.
    const auto hits = Physics2D::RaycastAll({0, 0.6f}, {2, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 9.2f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.y, 0.6f, 1e-4f);
    EXPECT_EQ(hits[1].normal, Vec2(-1, 0));
    EXPECT_EQ(hits[2].object, wire);
    disc->SetLocalScale(kZero);
    // The disc has no size left and the cup begins at 10, just beyond this ray.
    EXPECT_FALSE(Physics2D::Raycast({0, 0.6f}, {1, 0}, 9.9f));
}

TEST(Physics2DWorld, APixelScaleGameIsFastAndGivesGravityBack) {
    const auto game = Spawn(R"(
PhysicsSettings2D: {unitsPerMetre: 100, gravity: [0, -2000]}
children:
  - {name: cup, rotation: [0, 180, 0], PolygonCollider2D: {points: [[0, 0], [300, 0], [300, 300], [200, 300], [200, 100], [100, 100], [100, 300], [0, 300]]}}
  - {name: bean, position: [-150, 1900, 3], Body2D: {}, CircleCollider2D: {radius: 30}}
)");
    StepSeconds(2);
    // Turned by 180 degrees, the cup spans -300 to 0 with its hollow around -150. The bean hits at
    // about 2660 units a second and rests at 100 + 30 = 130, with its z untouched.
    EXPECT_LT(Distance(game->Find("bean")->Position(), Vec3(-150, 130, 3)), 2);
    DestroyNow(game);
    // The settings go with their object, and the default gravity returns.
    EXPECT_EQ(Physics2D::Gravity(), Physics2D::kDefaultGravity);
}

TEST(Physics2DWorld, JointsEffectorsAndFreezesHoldTheirBodies) {
    const auto game = Spawn(R"(
children:
  - {name: rod, position: [2, 0], Body2D: {drag: 2}, DistanceJoint2D: {}}
  - {name: spring, position: [10, -1], Body2D: {}, SpringJoint2D: {connectedAnchor: [10, 0], frequency: 1, dampingRatio: 1}}
  - {name: fan, position: [20, 0], BoxCollider2D: {size: 4, isTrigger: true}, AreaEffector2D: {forceMagnitude: 9.81}}
  - {name: leaf, position: [20, 0], Body2D: {}, CircleCollider2D: {}}
  - {name: bead, position: [30, 0], Body2D: {freezeY: true, velocity: [1, 1]}, CircleCollider2D: {}}
)");
    StepSeconds(8);
    // The joint keeps its starting length of 2 from the origin, and drag ends the swing.
    EXPECT_LT(Distance(game->Find("rod")->Position(), Vec3(0, -2, 0)), 0.02f);
    // A spring sags by g / (2 * pi * f)^2, which is 9.81 / 39.48 = 0.248 at a frequency of 1.
    EXPECT_NEAR(game->Find("spring")->Position().y, -1 - 9.81f / (4 * kPi * kPi), 0.02f);
    EXPECT_NEAR(game->Find("leaf")->Position().y, 0, 0.01f);
    // One unit a second for 8 s takes the bead from 30 to 38, while the frozen y ignores both
    // gravity and its starting speed.
    EXPECT_LT(Distance(game->Find("bead")->Position(), Vec3(38, 0, 0)), 0.05f);
}

TEST(Physics2DWorld, DegenerateShapesAndValuesAreHarmless) {
    const auto game = Spawn(R"(
children:
  - {Body2D: {mass: 0}, BoxCollider2D: {size: [1, 0]}}
  - {Body2D: {}, PolygonCollider2D: {points: [[0, 0], [1, 1], [2, 2], [2, 2]]}}
  - {Body2D: {}, EdgeCollider2D: {points: [[0, 0], [0, 0]]}}
  - {Body2D: {}, CircleCollider2D: {radius: 0.003, offset: [500, 0]}}
  - {name: shrinking, Body2D: {}, BoxCollider2D: {}}
)");
    const auto shrinking = game->Find("shrinking");
    for (int frame = 0; frame < 60; ++frame) {
        // Halves x and flips y every frame, so the box passes through mirrored and vanishingly
        // small sizes.
        shrinking->SetLocalScale(shrinking->LocalScale() * Vec3(0.5f, -0.9f, 1));
        shrinking->Get<Body2D>()->velocity.x = std::nanf("");
        test::Step();
    }
    for (const auto& child : game->Children()) EXPECT_TRUE(IsFinite(child->Position()));
}

} // namespace
} // namespace dawdle
