/*
 * Checks what is particular to the 3D world: rays and overlaps against each collider, meshes as
 * ground and as bodies, springs, and explosions. Expected values follow from the sizes in the
 * spawned YAML, mostly along a single axis so that they can be worked out by hand.
 */
#include "engine/physics3d/physics3d.h"

#include "support/support.h"

namespace dawdle {
namespace {

using test::Spawn;
using test::StepSeconds;

/// A square from -1 to 1 that faces up.
Asset<Mesh> Sheet() {
    const auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles wind so that the cross product of their first two sides points along +y; the
    // other order would turn the sheet face down.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(Physics3DWorld, RaysMeetEachShapeFromOutsideOnly) {
    // Each number is 10 less the shape's reach towards the ray's start. The box of depth 4 gives
    // 10 - 2 = 8, and the sphere takes its largest scale, so 10 - 0.5 * 3 = 8.5.
    const std::pair<const char*, float> cases[]{
        {"BoxCollider3D: {size: [1, 1, 4]}", 8},
        {"{scale: [-2, 2, 0], BoxCollider3D: {}}", 10},
        {"{rotation: [0, 90, 0], BoxCollider3D: {size: [6, 1, 1]}}", 7},
        {"{scale: [1, 3, 1], SphereCollider3D: {}}", 8.5f},
        {"CapsuleCollider3D: {}", 9.5f},
        {"CapsuleCollider3D: {along: z, height: 4}", 8},
    };
    for (const auto& [yaml, distance] : cases) {
        SCOPED_TRACE(yaml);
        const auto object = Spawn(yaml);
        const auto hit = Physics3D::Raycast({{0, 0, -10}, kForward});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 1e-4f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
        // Starts inside the shape, or just behind the flat box, and must not report the far side.
        EXPECT_FALSE(Physics3D::Raycast({{0, 0, 0.1f}, kForward}));
        EXPECT_FALSE(Physics3D::Raycast({{0, 0, -10}, kForward}, distance - 0.01f));
        // The nearest point lies on the ray's axis, so a sphere around its start touches the shape
        // just beyond the ray's distance and misses it just short of that.
        EXPECT_EQ(Physics3D::OverlapSphere({0, 0, -10}, distance + 0.01f).size(), 1u);
        EXPECT_EQ(Physics3D::OverlapSphere({0, 0, -10}, distance - 0.01f).size(), 0u);
        // The next shape stands in the same place, so this one has to be gone first.
        DestroyNow(object);
    }
}

TEST(Physics3DWorld, AMeshGivesTextureCoordinatesAndCarriesBodies) {
    const auto ground = Spawn("{scale: 4, MeshCollider3D: {}}");
    ground->Get<MeshCollider3D>()->mesh = Sheet();
    const auto hit = Physics3D::Raycast({{2, 5, -1}, kDown});
    ASSERT_TRUE(hit);
    // At a scale of 4 the hit is at (0.5, -0.25) on the sheet, which gives u = 1.5 / 2 = 0.75 and
    // v = 0.75 / 2 = 0.375.
    EXPECT_LT(Distance(hit->uv, Vec2(0.75f, 0.375f)), 1e-5f);
    EXPECT_EQ(hit->normal, kUp);
    // The sheet is solid from its front only, so a ray from below passes through.
    EXPECT_FALSE(Physics3D::Raycast({{2, -5, -1}, kUp}));

    const auto figure = Spawn(R"(
position: [0, 1, 0]
Body3D: {freezeRotation: {x: true, y: true, z: true}}
children: [{position: [0, 1, 0], CapsuleCollider3D: {}}, {position: [1, 2, 0], BoxCollider3D: {}}]
)");
    const auto tile = Spawn("{position: [-2, 1, 0], Body3D: {}, MeshCollider3D: {}}");
    tile->Get<MeshCollider3D>()->mesh = Sheet();
    StepSeconds(3);
    EXPECT_LT(Length(figure->Position()), 0.03f);
    // The box hangs off to one side and would tip the figure; the frozen axes must hold it
    // exactly.
    EXPECT_EQ(figure->Rotation(), Quat());
    EXPECT_NEAR(tile->Position().y, 0, 0.05f);
}

TEST(Physics3DWorld, SpringsSettleWhereTheirStiffnessSays) {
    const auto game = Spawn(R"(
children:
  - {name: soft, Body3D: {}, SpringJoint3D: {spring: 10, damper: 4, maxDistance: 1}}
  - {name: stiff, position: [5, 0, 0], Body3D: {}, SpringJoint3D: {spring: 100000}}
  - {name: door, position: [9, 0, 0], Body3D: {angularVelocity: [0, 3, 0]}, BoxCollider3D: {}, HingeJoint3D: {axis: [0, 1, 0], spring: 5, damper: 1}}
)");
    test::Step(10);
    EXPECT_GT(DeltaAngle(0, game->Find("door")->Euler().y), 5);
    StepSeconds(6);
    // The first 1 of length is slack, then the spring stretches by 9.81 / 10 = 0.981.
    EXPECT_NEAR(game->Find("soft")->Position().y, -1.981f, 0.03f);
    // A stiffness this high must settle instead of shaking itself apart at the fixed step.
    EXPECT_NEAR(game->Find("stiff")->Position().y, 0, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, game->Find("door")->Euler().y), 0, 1);
}

TEST(Physics3DWorld, ExplosionsFadeWithDistanceAndRespectFreezes) {
    const auto blow = [](const char* yaml) {
        const auto body = Spawn(yaml)->Get<Body3D>();
        body->AddExplosion(10, kZero, 4, 0, ForceKind::Impulse);
        // Two frames last 0.033 s, enough for at least one physics step.
        test::Step(2);
        return body->velocity;
    };
    Physics3D::SetGravity(kZero);
    // The distance counts from the surface: the sphere's near side is at 1.5 - 0.5 = 1, so 10 * (1
    // - 1 / 4) = 7.5 is left. In the next case that side is at 4.5, out of range.
    EXPECT_NEAR(blow("{position: [1.5, 0, 0], Body3D: {}, SphereCollider3D: {}}").x, 7.5f, 1e-3f);
    EXPECT_EQ(blow("{position: [0, 5, 0], Body3D: {}, SphereCollider3D: {}}"), kZero);
    EXPECT_EQ(blow("{position: [0, 0, 2], Body3D: {freezePosition: {z: true}}, SphereCollider3D: {}}"), kZero);
}

} // namespace
} // namespace dawdle
