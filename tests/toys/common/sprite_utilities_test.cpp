/*
 * Checks three sprite helpers: a mesh built from an outline, a trail of copies behind a moving
 * sprite, and a picture that changes at a fixed period. The mesh is compared value by value, and
 * rebuilt through AssegnaVertici with other outlines. The other two depend on time, so their tests
 * look between steps.
 */
#include <gtest/gtest.h>

#include "engine/sprites/sprite.h"
#include "support/support.h"
#include "toys/common/sprite_utilities.h"

namespace dawdle::test {
namespace {

TEST(PlaneFromOutline, ASquareIsAFanRoundItsCentreSpanningTheTexture) {
    const auto plane = Spawn("{PlaneFromPoly: {mat: unlit, poly: [[9, 9, 2], [11, 9, 2], [11, 11, 2], [9, 11, 2]]}}")
                           ->Get<PlaneFromPoly>();
    // This reference is used again after each AssegnaVertici, so the mesh must be refilled in
    // place, not replaced.
    const Mesh& mesh = *plane->mesh;
    EXPECT_EQ(plane->rend->mesh, plane->mesh);
    // Points are relative to the centre (10, 10, 2): 9 - 10 = -1 across, and 0 - 2 = -2 in depth,
    // as the corners are flattened but the centre keeps its z.
    EXPECT_EQ(mesh.positions, (std::vector<Vec3>{{0, 0, 0}, {-1, -1, -2}, {1, -1, -2}, {1, 1, -2}, {-1, 1, -2}}));
    // Each triangle is the next corner, the centre, then this corner; the last one wraps round to
    // corner 1.
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{2, 0, 1, 3, 0, 2, 4, 0, 3, 1, 0, 4}));
    EXPECT_EQ(mesh.uvs, (std::vector<Vec2>{{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(plane->poly[0].z, 0); // the outline itself is flattened

    plane->AssegnaVertici({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    EXPECT_EQ(mesh.positions.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{2, 0, 1, 3, 0, 2, 1, 0, 3}));
    EXPECT_EQ(mesh.positions[0], Vec3(0));
    // The centre's height is (-1 - 1 + 1) / 3 = -1/3, so the top corner lies 4/3 above it.
    EXPECT_NEAR(mesh.positions[3].y, 1 + 1.f / 3, 1e-5f);

    // An outline with no height has no texture to span: it draws nothing rather than dividing by zero.
    plane->AssegnaVertici({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.indices.empty());
    EXPECT_TRUE(mesh.uvs.empty());
}

TEST(MotionBlur, CopiesFillOnlyAFrameInWhichTheSpriteMoved) {
    const auto root = Spawn(R"(
        children:
          - {name: puck, Sprite: {image: ui/disc, size: 1, sortingOrder: 3}, MotionBlurSprite: {samples: 5, tempoScia: 0.2}})");
    const auto puck = root->Find("puck");
    const auto blur = puck->Get<MotionBlurSprite>();
    ASSERT_EQ(blur->samplesSprite.size(), 5u);
    // The copies hang beside the puck, not under it, or they would be carried along with it.
    EXPECT_EQ(blur->spriteContainerObj->Parent(), root);
    const auto shown = [&] {
        int count = 0;
        for (const auto& copy : blur->samplesSprite) count += copy->Enabled() && copy->object->ActiveInHierarchy();
        return count;
    };
    Step(3);
    EXPECT_EQ(shown(), 0);

    puck->SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(shown(), 5);
    const auto& nearest = blur->samplesSprite[0];
    // Copy 0 lies just past where the puck came from and copy 4 closest to where it is now, 8
    // apart over four gaps of 2.
    EXPECT_NEAR(nearest->object->Position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(nearest->color.a, 0.01f, 1e-5f);
    EXPECT_NEAR(blur->samplesSprite[4]->object->Position().x, 8.1f, 1e-4f);
    EXPECT_EQ(nearest->sortingOrder, 2);
    // Each copy is drawn one layer further back: 3 - 1 = 2 for the first, 3 - 5 = -2 for the
    // fifth.
    EXPECT_EQ(blur->samplesSprite[4]->sortingOrder, -2);

    Step();
    EXPECT_EQ(shown(), 0);

    // A copy left to fade goes out; moving again brings it back at once.
    puck->SetPosition({12, 0, 0});
    Step();
    blur->Disattiva(2);
    // Longer than the fade of 0.2 seconds, after which the copy's object is switched off.
    StepSeconds(0.3f);
    EXPECT_FALSE(blur->samplesSprite[2]->object->ActiveSelf());
    puck->SetPosition({14, 0, 0});
    Step();
    EXPECT_EQ(shown(), 5);
}

TEST(SpriteSheetFlip, ShowsTheNextPictureEachPeriodRoundAndRound) {
    const auto sheet = Spawn(R"(
        Sprite: {image: ui/disc}
        SpriteSheet: {sprites: [ui/disc, ui/rounded, effects/soft, effects/ring], velocita: 0.5})");
    const auto sprite = sheet->Get<Sprite>();
    const auto frames = sheet->Get<SpriteSheet>()->sprites;
    std::vector<int> seen;
    for (int period = 0; period < 5; ++period) {
        // Looks in the middle of each period, away from the moment of change. The first look is
        // stored as -1 whatever is shown; the second, at 0.75 seconds, finds picture 1, and the
        // fifth, at 2.25, is back at 0.
        StepSeconds(0.25f);
        const auto at = std::ranges::find(frames, sprite->image);
        seen.push_back(period == 0 ? -1 : static_cast<int>(at - frames.begin()));
        StepSeconds(0.25f);
    }
    EXPECT_EQ(seen, (std::vector<int>{-1, 1, 2, 3, 0}));
}

} // namespace
} // namespace dawdle::test
