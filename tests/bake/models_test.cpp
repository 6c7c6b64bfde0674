/*
 * Builds meshes from short YAML texts and checks what can be measured on the result: bounds,
 * vertex colours, triangle normals, blend shape offsets and the pixels of a portrait. Model makes
 * a job and a library for a single call, so the tests share no mesh state. The expected numbers
 * follow from the sizes and positions written in the YAML.
 */
#include <gmock/gmock.h>

#include "bake/models/model.h"
#include "bake/models/portrait.h"
#include "support/support.h"

namespace dawdle::bake {
namespace {

Mesh Model(const std::string& yaml) {
    BakeJob job(test::SourceFolder() + "/content", "common/test.models.yaml", yaml);
    ModelLibrary library(job);
    return BuildModel(job.Document(), library);
}

TEST(Models, PartsArePlacedCopiedAndColoured) {
    const Mesh mesh = Model(R"(
color: blue
parts:
  - {model: sphere, position: [3, 0, 0], mirror: x, color: coral}
  - {box: 1, position: [0, 2, 4], around: 2}
)");
    // The sphere reaches 0.5 from its centre, so at x 3 and mirrored to -3 it spans -3.5 to 3.5.
    // The box at z 4 and its copy on the far side give z 4.5 and -4.5, and its top lies at 2 +
    // 0.5.
    EXPECT_LT(Distance(mesh.LocalBounds().Min(), {-3.5f, -0.5f, -4.5f}), 0.02f);
    EXPECT_LT(Distance(mesh.LocalBounds().Max(), {3.5f, 2.5f, 4.5f}), 0.02f);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Height tells the parts apart: the sphere ends at y 0.5 and the box starts at 1.5.
        ASSERT_EQ(mesh.colors[i], Color::Parse(mesh.positions[i].y < 1 ? "coral" : "blue"));
    }
    ASSERT_FALSE(mesh.coarser.empty());
    EXPECT_LT(mesh.coarser.back().indices.size(), mesh.indices.size() / 3);
}

TEST(Models, ABlendShapeBendsAStraightWallOnlyWithinItsReach) {
    const Mesh mesh = Model("{cylinder: [1, 4], shapes: {reach: [0, 1, 0], scale: [0.5, 1, 0.5]}}");
    float most = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const float moved = Length(mesh.blendShapes.at(0).positions[i]);
        if (std::abs(mesh.positions[i].y) > 1) ASSERT_LT(moved, 1e-5f);
        most = std::max(most, moved);
    }
    // A wall point 1 away from the axis, scaled by 0.5, moves 0.5. If the wall had vertices at its
    // ends alone, the greatest move would be 0, so this also asks for vertices within the reach.
    EXPECT_NEAR(most, 0.5f, 0.02f);
}

TEST(Models, AnOpenSideLeavesOutWhatLooksThatWayAndKeepsTheRest) {
    // How many triangles look along the axis by more than a hair, or do not.
    const auto facing = [](const Mesh& mesh, int axis, float sign) {
        int looking = 0, notLooking = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]];
            const Vec3 normal = Normalized(Cross(b - a, mesh.positions[mesh.indices[i + 2]] - a));
            // The conditional yields the counter itself, so ++ raises one of the two. A triangle
            // seen edge-on, with a component of 0.0005 say, counts as not looking.
            ++(normal[axis] * sign > 1e-3f ? looking : notLooking);
        }
        return std::pair{looking, notLooking};
    };
    const Mesh whole = Model("{box: [1, 0.3, 2], round: 0.1}");
    const Mesh open = Model("{box: [1, 0.3, 2], round: 0.1, open: down}");
    ASSERT_TRUE(open.IsValid());
    EXPECT_GT(facing(whole, 1, -1).first, 0);
    // The second count must not change: a triangle that looks sideways or upwards may not go with
    // the bottom.
    EXPECT_EQ(facing(open, 1, -1), std::pair(0, facing(whole, 1, -1).second));
    EXPECT_LT(open.positions.size(), whole.positions.size());
    EXPECT_EQ(open.LocalBounds().Max(), whole.LocalBounds().Max());

    // The sides are the shape's own, turned and mirrored with it.
    const Mesh turned = Model("{cylinder: [0.5, 1], round: 0.1, open: [up, down], rotation: [0, 0, 90], mirror: x}");
    ASSERT_TRUE(turned.IsValid());
    // A quarter turn about z lays the cylinder along x, so its open ends now look along axis 0.
    // The curved wall still looks along y.
    EXPECT_EQ(facing(turned, 0, 1).first + facing(turned, 0, -1).first, 0);
    EXPECT_GT(facing(turned, 1, 1).first, 0);
}

TEST(Models, AFaultNamesItsLine) {
    for (const char* fault :
         {"{box: 1, sphere: 1}", "{box: 1, colour: teal}", "{model: nowhere}", "{lathe: [[1, 0]]}"}) {
        EXPECT_THAT([&] { Model(std::string("- {box: 1}\n- ") + fault); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("test.models.yaml:2")));
    }
}

TEST(Models, APortraitShowsTheNearerPartLitFromTheUpperLeft) {
    const Mesh mesh = Model("[{sphere: 1, color: '#c02020'}, {box: [3, 3, 0.1], position: [0, 0, 9], color: blue}]");
    const auto pixels = DrawPortrait(mesh, {.size = {60, 60}, .view = {0, 0}});
    // Pixels lie row by row, 60 to a row, with row 0 at the bottom: the lit upper left is (22,
    // 38).
    const auto at = [&](int x, int y) { return pixels[y * 60 + x]; };
    EXPECT_EQ(at(1, 1).a, 0);
    EXPECT_GT(at(9, 50).b, at(9, 50).r);
    EXPECT_GT(at(30, 30).r, at(30, 30).b);
    EXPECT_GT(at(22, 38).r, at(38, 22).r + 40);
}

} // namespace
} // namespace dawdle::bake
