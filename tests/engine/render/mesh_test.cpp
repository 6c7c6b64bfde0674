/*
 * Tests meshes first as data, by measuring, encoding and blending shapes, and then as pictures, by
 * drawing small offscreen frames and reading pixels back. The drawing tests share the scene of
 * MeshDrawing, spawn their things into it from text and probe it through At, which takes world
 * coordinates on the floor and draws a new frame per call. Colours are mostly compared with wide
 * margins, but pictures that should be the same must agree exactly.
 */
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "support/support.h"

namespace dawdle {
namespace {

using namespace test;

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    // A triangle and the origin span a tetrahedron with a signed volume. Over a closed surface the
    // parts outside the shape cancel, and triangles facing inwards make the sum negative.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift leaves a closed surface's sum unchanged. Without it, a gap or a reversed face
        // in a plane through the origin would add nothing to the sum and go unseen.
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]] + Vec3(1, 2, 3); };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Mesh, ShapesAreClosedAndFaceOutwards) {
    using namespace shapes;
    const Path square{{-2, -2}, {-2, 2}, {2, 2}, {2, -2}};
    Mesh mirrored = Sphere(1);
    // The negative scale turns the triangles inside out unless Transform also reverses their
    // winding; the expected volume is positive, twice that of the unit sphere.
    mirrored.Transform(glm::scale(Mat4(1), {-2, 1, 1}));
    // Some volumes show what the arguments mean. A box of side 2 rounded by 1 is a unit sphere.
    // Capsule(1, 4) counts its caps in the height: 2 pi for the middle plus 4 pi / 3 for both
    // ends. The sweep of length 2 comes to the same, so its ends are round too.
    const std::pair<Mesh, float> cases[] = {
        {Box({1, 2, 3}), 6},
        {Box({2, 2, 2}, 1), 4 * kPi / 3},
        {mirrored, 8 * kPi / 3},
        {Capsule(1, 4), 10 * kPi / 3},
        {Cylinder(1, 1, 2, 0.05f), 2 * kPi},
        {Cylinder(1, 0, 3, 0.02f), kPi},
        {Torus(2, 0.5f), kPi * kPi},
        {Extrusion(square, std::vector<Path>{Circle({0.5f, 0}, 1)}, 1, 0.05f, 0.06f), 16 - kPi},
        {Sweep(std::vector<Vec3>{{0, 0, 0}, {0, 0, 2}}, {1}), 10 * kPi / 3},
    };
    for (const auto& [mesh, volume] : cases) {
        EXPECT_TRUE(mesh.IsValid());
        // Flat facets and rounded edges change the ideal volume a little, hence the two percent.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f);
    }
}

TEST(Mesh, DamagedBytesAreRefused) {
    Mesh mesh = shapes::Box(kOne);
    const Bytes bytes = mesh.Encode();
    EXPECT_EQ(Mesh::Decode(bytes).positions, mesh.positions);
    EXPECT_ANY_THROW(Mesh::Decode(bytes.substr(0, bytes.size() / 2)));
    // These bytes are complete, so only the index without a vertex can give them away. A throw
    // from Encode would pass as well.
    mesh.indices.back() = 1000;
    EXPECT_ANY_THROW(Mesh::Decode(mesh.Encode()));
}

TEST(Mesh, BlendShapesGoBeyondTheirWholeWeight) {
    auto mesh = std::make_shared<Mesh>(shapes::Box(kOne));
    // One whole weight, 100, lifts the vertices by one unit, so 250 must lift the bounds by 2.5
    // instead of stopping at 1.
    mesh->blendShapes.push_back({"rise", std::vector(mesh->positions.size(), kUp)});
    const auto renderer = Object::Create("box")->Add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetWeight(0, 250);
    // There is only one blend shape; a weight for an index beyond it must change nothing.
    renderer->SetWeight(7, 100);
    EXPECT_NEAR(renderer->WorldBounds().center.y, 2.5f, 1e-5);
    renderer->SetWeight(0, 0);
    EXPECT_NEAR(renderer->WorldBounds().center.y, 0, 1e-5);
}

TEST(Mesh, EdgesAreSmoothedAgainstASpriteBehind) {
    Display display({.width = 108, .height = 192, .offscreen = true});
    Spawn("{Camera: {background: '#00ff00'}, position: [0, 0, -10]}");
    Spawn("{Sprite: {size: [5, 8], color: '#0000ff'}, position: [0, 0, 5]}");
    Spawn("{MeshRenderer: {mesh: quad, material: unlit, color: '#ff0000'}, rotation: 20, scale: 3}");
    display.Draw();
    const auto pixels = display.Capture().pixels;
    EXPECT_GT(std::ranges::count_if(pixels, [](Pixel p) { return p.r > 40 && p.b > 40; }), 100);
    // An edge smoothed against the cleared background, before the sprite was in the picture, would
    // mix red with green.
    EXPECT_EQ(std::ranges::count_if(pixels, [](Pixel p) { return p.r > 40 && p.g > 40; }), 0);
}

/// Looks straight down on a white floor, ten pixels to the unit; shadows fall towards +x.
class MeshDrawing : public testing::Test {
protected:
    MeshDrawing() {
        // Twice 9.6 units over 192 pixels gives the ten pixels to the unit that At reckons with.
        Spawn("{Camera: {orthographicSize: 9.6}, position: [0, 20, 0], rotation: [90, 0, 0]}");
        // The light falls at 45 degrees, so a thing at height 3 has its shadow 3 further along x.
        Spawn("{Light: {}, rotation: [45, 90, 0]}");
        Spawn("{MeshRenderer: {mesh: plane, material: matte, castShadows: false}, scale: 40}");
    }
    // World x = 3, z = 0 is column 84, row 96; rows count downwards while z goes up the picture.
    // The draw matters to tests that depend on how many frames a thing has stood still.
    Pixel At(float x, float z) {
        display.Draw();
        return display.Capture().At(54 + RoundToInt(10 * x), 96 - RoundToInt(10 * z));
    }

    Display display{{.width = 108, .height = 192, .offscreen = true}};
};

TEST_F(MeshDrawing, ThingsHideAndShadowTheFloorAlsoWhenMirrored) {
    const auto ball = Spawn("{MeshRenderer: {mesh: sphere, color: '#ff2020'}, position: [0, 3, 0], scale: 2}");
    // A negative width mirrors the ball. If its winding were then taken the wrong way round, its
    // inside would be drawn and the lit side would change.
    for (const float width : {2.f, -2.f}) {
        ball->SetLocalScale({width, 2, 2});
        EXPECT_LT(At(0, 0).g, 100);
        // The light comes from -x, so that side of the ball is the brighter one.
        EXPECT_GT(At(-0.6f, 0).r, At(0.7f, 0).r + 30);
        EXPECT_LT(At(3, 0).r, At(-3, 0).r - 40);
        // Three units along z from the shadow's middle the floor is bare, and must be exactly as
        // bright as on the side towards the light.
        EXPECT_EQ(At(3, 3), At(-3, 0));
    }
}

TEST_F(MeshDrawing, ShadowsFollowWhatMovesAfterKeepingStillAndStayWhereNothingMoves) {
    const auto ball = [](float z) {
        return Spawn(fmt::format("{{MeshRenderer: {{mesh: sphere}}, position: [0, 3, {}], scale: 2}}", z));
    };
    ball(-6);
    ball(6);
    const auto moving = ball(-3);
    const int lit = At(-3, 0).r;
    // A round draws five frames, so the repeated places keep the ball still for some twenty frames
    // before it moves again. The last entry brings it back to where it once stood.
    for (const float z : {-3.f, -3.f, -3.f, -3.f, 0.f, 3.f, 3.f, 3.f, 3.f, -3.f}) {
        moving->SetLocalPosition({0, 3, z});
        EXPECT_LT(At(3, z).r, lit - 40) << z;
        for (const float still : {-6.f, 6.f}) EXPECT_LT(At(3, still).r, lit - 40) << z;
        for (const float left : {-3.f, 0.f, 3.f}) {
            // Looks for shadows left behind at the ball's other places; those within 2 of it are
            // skipped, as its own shadow may reach them.
            if (std::abs(left - z) > 2) EXPECT_GT(At(3, left).r, lit - 10) << z << " " << left;
        }
    }
}

TEST_F(MeshDrawing, AShadowMapRedrawnAroundWhatMovesIsTheOneDrawnWhole) {
    const auto balls = [](float moving) {
        std::vector<Ref<Object>> spawned;
        for (const Vec3& place : {Vec3(-6, 3, -6), Vec3(5, 2, 6), Vec3(0, 3, moving)}) {
            spawned.push_back(Spawn(fmt::format("{{MeshRenderer: {{mesh: sphere}}, position: [{}, {}, {}], scale: 2}}",
                                                place.x, place.y, place.z)));
        }
        return spawned;
    };
    auto drawn = balls(-4);
    // Steps, while the still balls' depths are kept, each taken before the ball counts as still again.
    for (const float z : {-4.f, -4.f, -4.f, -4.f, -3.5f, -2.5f, -2.5f, -1.f}) {
        drawn[2]->SetLocalPosition({0, 3, z});
        // Called only to draw one frame for this step; the pixel is not used.
        At(0, 0);
    }
    const auto inPart = display.Capture().pixels;
    for (const auto& ball : drawn) Destroy(ball);
    // The same scene spawned anew with the moving ball already at its last place, so its shadows
    // owe nothing to the steps before.
    balls(-1);
    At(0, 0);
    EXPECT_EQ(display.Capture().pixels, inPart);
}

TEST_F(MeshDrawing, CutOffAndDissolveHideBySharesAndOnlyForTheirOwnRenderer) {
    const auto strip = [](float z, const char* material) {
        return Spawn(fmt::format(
                         "{{MeshRenderer: {{mesh: plane, color: '#2020ff', material: {}}}, position: [0, 0.01, {}], "
                         "scale: [8, 1, 2]}}",
                         material, z))
            ->Get<MeshRenderer>();
    };
    // A quarter of a strip 8 wide is 2, taken from the +x end: the strip still shows at x = 1.5,
    // and the floor at 2.5. The next strip has the same material without the number and must stay
    // whole.
    strip(6, "cutoff")->properties.numbers["_CutOff"] = 0.25f;
    strip(3, "cutoff");
    strip(0, "dissolve")->properties.numbers["_Level"] = 1;
    strip(-3, "dissolve");
    EXPECT_LT(At(1.5f, 6).r, 100);
    EXPECT_GT(At(2.5f, 6).r, 200);
    EXPECT_LT(At(2.5f, 3).r, 100);
    EXPECT_GT(At(0, 0).r, 200);
    EXPECT_LT(At(0, -3).r, 100);
}

TEST_F(MeshDrawing, AScreenDoorShowsHalfOfWhatIsBehindButNotItsOwnFartherParts) {
    // A red sheet over a blue one, both half see-through: blending would show the blue through the red, a screen door
    // only the floor.
    for (const auto& [height, color] : {std::pair{2.f, "'#ff0000'"}, std::pair{1.f, "'#0000ff'"}}) {
        const auto sheet =
            Spawn(fmt::format("{{MeshRenderer: {{mesh: plane, material: unlit, color: {}, castShadows: false}}, "
                              "position: [0, {}, 0], scale: 4}}",
                              color, height));
        Material& material = sheet->Get<MeshRenderer>()->OwnMaterial();
        material.SetKeyword("SCREEN_DOOR", true);
        // With opaque blending the alpha of 0.5 can only act as the share of pixels drawn, not as
        // a mix of colours.
        material.blend = Blend::Opaque;
        material.color.a = 0.5f;
    }
    const Pixel floor = At(-3, -3);
    Vec3 mean{};
    // Averages a block of 6 by 6 neighbouring pixels, since a single one shows either the sheet or
    // the floor. A tenth of a unit is one pixel.
    for (int i = 0; i < 36; ++i) {
        const Color pixel = At(0.1f * (i % 6), 0.1f * (i / 6)).ToColor();
        mean += Vec3(pixel.r, pixel.g, pixel.b) * (255 / 36.f);
    }
    EXPECT_GT(mean.r, 230);
    EXPECT_NEAR(mean.g, floor.g / 2.f, 20);
    // Blue beyond half of the floor's would mean that the lower sheet shows through the gaps of
    // the upper one.
    EXPECT_NEAR(mean.b, floor.b / 2.f, 20);
}

TEST_F(MeshDrawing, TintedGlassSeenNearlyEdgeOnStillShowsWhatLiesBehind) {
    // A red pane at 150 of 255, turned 70 degrees from the view, as a low camera sees a bridge's glass: its sheen at
    // the edge may thicken it a little, not make it paint.
    const Pixel floor = At(0, 0);
    Spawn(
        "{MeshRenderer: {mesh: plane, material: {numbers: {gloss: 1.5, shininess: 110, rim: 0.6}}, "
        "color: '#ff1e1e96', castShadows: false}, position: [0, 2, 0], rotation: [70, 0, 0], scale: 4}");
    const Pixel pane = At(0, 0);
    EXPECT_GT(pane.r, pane.g + 60);
    // Plain blending at 150 of 255 lets 105 / 255, about 0.41, of the floor's green through, which
    // lies well between the two limits.
    EXPECT_GT(pane.g, floor.g / 4);
    EXPECT_LT(pane.g, floor.g * 3 / 4);
}

TEST_F(MeshDrawing, EveryCommonMaterialDrawsAndCopiesShareOneCall) {
    const auto ball = Spawn("{MeshRenderer: {mesh: sphere, color: '#ff2020'}, position: [0, 1, 0], scale: 2}");
    display.Draw();
    const int calls = display.DrawCalls();
    // The copies lie in view at z = -1 to -8, so an unchanged number of calls means they were
    // drawn together with the first ball.
    for (int i = 1; i < 9; ++i) Instantiate(ball)->SetLocalZ(static_cast<float>(-i));
    display.Draw();
    EXPECT_EQ(display.DrawCalls(), calls);

    ball->SetLocalZ(5);
    for (const char* name : {"plastic", "matte", "metal", "wood", "glass", "outfit", "unlit", "matcap", "glow"}) {
        ball->Get<MeshRenderer>()->material = Asset<Material>(std::string("common/") + name);
        // The renderer's red must come through in whichever material it wears. The ball was moved
        // to z = 5, clear of the copies.
        EXPECT_GT(At(0.2f, 4.8f).r, At(0.2f, 4.8f).b + 20) << name;
    }
}

} // namespace
} // namespace dawdle
