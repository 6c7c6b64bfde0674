/*
 * Stages sprites, anchors and stretchers before a sprite camera and checks where they land and how
 * large they become. At 96 pixels a unit the usual view is 11.25 by 20 units, and most expected
 * numbers follow from that. Later cases look beneath placement, at vertices, UVs and drawn pixels.
 * Many components do their work on a frame, so a Step() stands between a change and its check.
 */
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "stage.h"
#include "ui/widgets/anchors.h"
#include "ui/widgets/orientation.h"
#include "ui/widgets/planes.h"
#include "ui/widgets/sprite_extensions.h"

namespace dawdle {
namespace {

using namespace test;

void ExpectNear(Vec2 found, Vec2 wanted, std::string_view what = "") {
    EXPECT_LT(Distance(found, wanted), 0.01f) << what << " gave " << found.x << ", " << found.y;
}

TEST(SpriteCameras, KeepTheDesignsWidthAndCanCountFromTheBottomLeft) {
    // The taller screen is 2400 / 96 = 25 units high at the same width, so the top anchor stands
    // at 12.5. The child stays at 10, where a view of 1920 pixels would end.
    Screen::SetHeight(2400);
    const Ref<Object> it = Staged(R"(CameraAnchor: {camera: "@cam", point: top},
                                     children: [{AnchorPosition: {Kit2dCam: "@cam", anchor: "@it"}}])");
    ExpectNear(it->Position(), {0, 12.5f});
    ExpectNear(it->Child(0)->Position(), {0, 10});
    // The world's origin moves to the corner, so pixel (96, 192) becomes (1, 2), and the anchored
    // object follows to the top of the screen.
    FindComponent<SpriteCamera>()->origin = CameraOrigin::BottomLeft;
    Step();
    ExpectNear(Camera::Main()->ScreenToWorld(Vec2(96, 192)), {1, 2});
    ExpectNear(Camera::Main()->WorldToScreen(it->Position()), {540, 2400});
}

TEST(Stretchers, FillTheView) {
    // BGStretch covers the view with a square by taking the longer side, 20, for both.
    // Kit2dStretch scales a 1 by 4 sprite by 11.25, which makes it 45 high. The sliced 5 by 2
    // sprite grows by 2.25 to the view's width, and its height goes with it to 4.5.
    const std::pair<std::string, Vec2> cases[] = {
        {R"(Sprite: {image: ui/disc}, scale: 3, Stretcher: {cam: "@cam"})", {11.25f, 20}},
        {R"(Sprite: {image: ui/disc}, BGStretch: {cam: "@cam"})", {20, 20}},
        {R"(Sprite: {size: [1, 4]}, Kit2dStretch: {cam: "@cam"})", {11.25f, 45}},
        {R"(Sprite: {mode: sliced, size: [5, 2]}, Stretcher: {cam: "@cam", side: horizontal})", {11.25f, 4.5f}},
        {R"(Sprite: {mode: sliced, size: [5, 2]}, Stretcher: {cam: "@cam", side: virtical})", {5, 20}},
        {R"(Sprite: {mode: tiled, size: [5, 2]}, Stretcher: {cam: "@cam", side: virtical, rateMaintain: false})",
         {5, 2}},
    };
    for (const auto& [yaml, size] : cases) {
        const Ref<Object> it = Staged(yaml);
        Step();
        ExpectNear(it->Get<Sprite>()->WorldBounds().size, size, yaml);
    }
}

TEST(FitWidth, ShrinksOnlyWhereTheViewIsNarrower) {
    // The view is 11.25 wide: a width of 22.5 halves the scale of 2, while a width of 10 already
    // fits and changes nothing.
    const std::pair<std::string, float> cases[] = {
        {R"(scale: 2, FitWidth: {width: 22.5})", 1},
        {R"(scale: 2, FitWidth: {width: 10})", 2},
    };
    for (const auto& [yaml, scale] : cases) {
        const Ref<Object> it = Staged(yaml);
        Step();
        ExpectNear(Vec2(it->LocalScale()), Vec2(scale), yaml);
    }
}

TEST(Anchors, FollowTheAspectWithinTheirRange) {
    Screen::SetHeight(2160);
    // The view is now 11.25 by 22.5. Left with right scales x by 0.75, 2 to 1.5; top with bottom
    // scales y by the inverse, 3 to 4. Left alone shifts x and leaves y.
    const std::pair<std::string, Vec2> cases[] = {
        {"anchor: {left: true}", {2 + 11.25f / 6, 3}},
        {"anchor: {left: true, right: true}", {1.5f, 3}},
        {"anchor: {left: true, bottom: true}", {2, 3 - 11.25f / 3}},
        {"anchor: {top: true, bottom: true}", {2, 4}},
        {"anchor: {left: true}, range: {min: 0.5}", {2, 3}},
    };
    for (const auto& [fields, place] : cases) {
        ExpectNear(Staged("position: [2, 3], GUIAnchor2: {viewCamera: '@cam', " + fields + "}")->Position(), place,
                   fields);
    }
}

TEST(Orientation, ListenersHearOnlyOnceTheDisplayHasTurned) {
    const Ref<Object> it = Staged("OrientationObserver: {}, BannerAnchor: {}");
    int heard = 0;
    OrientationObserver::onChange.Subscribe(it, [&](ScreenOrientation) { ++heard; });
    // The device turns first and the display follows later. In between, the orientation and the
    // design size are already the new ones, with both landscapes read as LandscapeLeft, but the
    // event is held back.
    Device::Rotation().orientation = ScreenOrientation::LandscapeRight;
    Step(5);
    EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(FindComponent<SpriteCamera>()->designSize, Vec2(960, 640));
    Device::Rotation().wide = true;
    Step();
    EXPECT_EQ(heard, 0);
    Step(5);
    EXPECT_EQ(heard, 1);
}

TEST(ProgressSprites, ShowTheLeftOrTheRightOfThePicture) {
    const Ref<Kit2dProgress> bar = Kit2dProgress::AddComponent(Object::Create("bar"), "common/ui", "disc");
    bar->size = {4, 1};
    bar->Percent = 25;
    const SpriteDefinition quad = bar->Definition();
    // The full bar is 4 by 1 scaled by 2, from -4 to 4. A quarter of it is 2 wide and ends at -2,
    // with its top at 1.
    EXPECT_EQ(bar->GetVertices(quad.positions, Vec3(2))[3], Vec3(-2, 1, 0));
    // The quad shows the last quarter of the picture, from u 0.75; with IsLeftDraw it shows the
    // first, up to 0.25.
    EXPECT_EQ(bar->SetUvs(quad.uvs, false)[2], Vec2(0.75f, 1));
    bar->IsLeftDraw = true;
    EXPECT_EQ(bar->SetUvs(quad.uvs, false)[1], Vec2(0.25f, 0));

    bar->SetSpriteName("card");
    ExpectError("there is no picture nothing");
    bar->SetSpriteName("nothing");
    EXPECT_EQ(bar->SpriteName(), "card");
    ExpectError("Unable to find sprite named nothing in sprite collection common/ui");
    EXPECT_FALSE(Kit2dProgress::AddComponent(bar->object, "common/ui", "nothing"));
}

TEST(ShapedSprites, BordersKeepTheirSizeAndAScaleOfZeroBuildsNothing) {
    const Ref<Object> it = Staged("scale: [4, 0, 1], Sprite: {size: 2}, Kit2dSpriteExpand: {uvRate: [0.5, 0, 0.5, 1]}");
    Step();
    EXPECT_FALSE(it->Get<Sprite>()->shape);
    it->SetLocalScale({4, 1, 1});
    // The new scale needs a Commit to rebuild the grid. The sprite is now 8 by 2, and its border
    // stays 0.2 units, so the inner corner is at 4 - 0.2 = 3.8. The uvRate picks the right half of
    // the picture: 0.5 + 0.5 * 0.9 = 0.95.
    it->Get<Kit2dSpriteExpand>()->Commit();
    const Mesh& grid = *it->Get<Sprite>()->shape;
    ExpectNear(it->ToWorld(grid.positions[6]), {3.8f, -0.8f});
    ExpectNear(grid.uvs[6], {0.95f, 0.1f});
}

TEST(ShapedSprites, DiscsAndRingsCloseOnThemselves) {
    // With 36 segments a disc has 36 + 1 vertices and 36 * 3 indices, a ring 36 * 2 and 36 * 6. No
    // vertex is repeated where the circle closes.
    for (const auto& [hole, vertices, indices] : {std::tuple("0", 37u, 108u), std::tuple("0.5", 72u, 216u)}) {
        const Ref<Object> it = Staged(fmt::format("PlaneRoundSpotObject: {{innerRadius: {}}}", hole));
        Step();
        const Mesh& mesh = *it->Get<Sprite>()->shape;
        EXPECT_EQ(mesh.positions.size(), vertices);
        EXPECT_EQ(mesh.indices.size(), indices);
        EXPECT_TRUE(mesh.IsValid());
    }
}

TEST(ScreenCameras, DrawOnlyTheirOwnBranchAndCanLetFramesLinger) {
    Display display{{.offscreen = true}};
    const Ref<Object> it =
        Staged("Sprite: {size: 30, color: '#ff0000'}, children: [{Sprite: {size: 1, color: '#ffffff'}}]");
    // Each call draws one new frame, so the number of calls decides how far a lingering picture
    // has faded.
    const auto redAt = [&](int x) {
        display.Draw();
        return display.Capture().At(x, 480).r;
    };
    Camera& camera = *Camera::Main();
    camera.background = kBlack;
    camera.only = it->Child(0);
    camera.object->Add<ClearFlagsImageEffect>();
    EXPECT_EQ(redAt(100), 0);
    EXPECT_EQ(redAt(270), 255);
    it->Child(0)->SetActive(false);
    // One frame after the white square went, 204 of 255 remains, four fifths of its brightness.
    EXPECT_NEAR(redAt(270), 204, 2);
}

} // namespace
} // namespace dawdle
