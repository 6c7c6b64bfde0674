/*
 * Drives the shared touch and trail components with simulated fingers on small scenes written
 * inline, so no game template is needed.
 */
#include "minigames/parts/pointer_trails.h"
#include "minigames/parts/touch_parts.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

TEST(MiniGameParts, ADraggableStopsAtALimitWithoutSlidingAlongIt) {
    const auto canvas = Spawn(R"(
        use: ui/canvas
        children:
          - {name: limit, position: [200, 0]}
          - {name: tip}
          - name: card
            UiRect: {size: 200, touchable: true}
            Draggable: {maxPosX_obj: "@limit"}
            dianYin_IPoint: {tip: "@tip"}
            chiTang_IPoint: {})");
    const auto card = canvas->Find("card");
    Step();
    TapAt({560, 970});
    EXPECT_FALSE(canvas->Find("tip")->ActiveSelf());
    EXPECT_FALSE(card->Get<chiTang_IPoint>()->isFinish);

    PressAt({560, 970});
    SlideTo({660, 1000});
    SlideTo({900, 1400});
    LiftFinger();
    // The card starts at (540, 960) and the limit is at x = 740. The second slide would take it to
    // x = 880, so the whole move is refused and y stays at 990 too.
    EXPECT_EQ(card->Position(), Vec3(640, 990, 0));
    EXPECT_TRUE(card->Get<chiTang_IPoint>()->isFinish);
    // Once finished, a new press no longer starts it.
    PressAt({640, 990});
    EXPECT_FALSE(card->Get<chiTang_IPoint>()->canUpdate);
}

TEST(MiniGameParts, TheTrailFollowsAHeldFingerButNotTheJumpToIt) {
    Spawn(R"(children: [{use: camera2d}, {Trail: {}, fengLing_TrailRendererController: {trail: "@."}}])");
    const auto trail = FindComponent<Trail>();
    PressAt({540, 1152});
    // Emitting from the first frame would draw a streak from the trail's old position to the
    // finger.
    EXPECT_FALSE(trail->emitting);
    SlideTo({732, 1152}, 4);
    EXPECT_TRUE(trail->emitting);
    // 192 pixels make one world unit, so (732, 1152) lies one right of and one above the centre
    // (540, 960).
    EXPECT_LT(Distance(trail->object->Position(), Vec3(1, 1, -2)), 0.001f);
}

TEST(MiniGameParts, SpawnedTrailsRemoveThemselvesAndLeaveWithTheGame) {
    const auto game = Spawn(R"(
        children:
          - {use: camera2d}
          - {fengLing_TrailEffect: {camera: "@Main Camera", trailSpawnInterval: 0}})");
    FindComponent<fengLing_TrailEffect>()->trailTemplate = TemplateFrom("{Trail: {}, FadingTrail: {seconds: 0.5}}");
    StepSeconds(3);
    // One trail per frame, each living 0.5 s, leaves about 30 at 60 frames a second.
    EXPECT_NEAR(FindComponents<Trail>().size(), 31, 2);
    DestroyNow(game);
    EXPECT_FALSE(FindComponent<Trail>());
}

} // namespace
} // namespace dawdle::test
