/*
 * Exercises the drag components in small scenes built from text: a plain drag that glides on, one
 * that carries and throws a 3D body, springs for several fingers in 2D and 3D, and a drag held to
 * a band between two walls. Fingers are placed in logical pixels and results are read in world
 * units, with 192 pixels to the unit on the 1920-high view.
 */
#include "toys/input/drag.h"

#include "engine/physics2d/body2d.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

constexpr Vec2 kMiddle{540, 960};
constexpr Vec2 kUnitRight{192, 0};

Ref<Object> Thing(const std::string& components, const std::string& onRoot = "") {
    // onRoot takes what has to sit on the scene's root, such as the rigid-body draggers, while
    // components go on the thing itself.
    const auto root = Spawn(fmt::format("{}\nchildren: [{{use: camera2d}}, {{name: thing, {}}}]", onRoot, components));
    Step();
    return root->Find("thing");
}

TEST(ToyDrag, AThrowGlidesButAShortPressMovesNothing) {
    const auto thing = Thing("position: [1, 0], BoxCollider3D: {}, Drag: {SmoothTime: 0.3}");
    PressAt(kMiddle + kUnitRight);
    Step();
    LiftFinger();
    StepSeconds(0.5f);
    EXPECT_NEAR(thing->Position().x, 1, 1e-4);

    PressAt(kMiddle + kUnitRight);
    SlideTo(kMiddle, 20);
    EXPECT_NEAR(thing->Position().x, 0, 1e-3);
    LiftFinger();
    StepSeconds(0.5f);
    const float rest = thing->Position().x;
    EXPECT_LT(rest, -0.3f);
    Step(5);
    // Exact equality shows that the glide has ended and not merely slowed.
    EXPECT_EQ(thing->Position().x, rest);
}

TEST(ToyDrag, ACarriedBodyFallsAgainHoweverItsFingerGoes) {
    const auto body = Thing("BoxCollider3D: {}, Body3D: {}",
                            "DragRigidbody3D: {layerMask: all, velocitaLerp: 0.3, potenzaThrow: 50, maxThrowSpeed: 4}")
                          ->Get<Body3D>();
    // Three ways for the carrying finger to go: lifted, cancelled, or lifted after a second finger
    // has come down elsewhere.
    const std::function<void()> endings[] = {
        [] { Inject::TouchUp(0); },
        [] { Inject::TouchCancel(0); },
        [] {
            Inject::TouchDown(1, {100, 100});
            Step();
            Inject::TouchUp(0);
            Inject::TouchUp(1);
        },
    };
    for (const auto& end : endings) {
        // Each pass starts from rest at the origin, since the one before left the body flying to
        // the left.
        body->object->SetPosition(kZero);
        body->velocity = kZero;
        Inject::TouchDown(0, kMiddle);
        Inject::TouchMove(0, kMiddle + kUnitRight);
        StepSeconds(0.5f);
        EXPECT_NEAR(body->Position().x, 1, 0.02);
        EXPECT_FALSE(body->useGravity);
        // The finger flicks from one unit right of the middle to two units left, far enough for
        // the throw to meet maxThrowSpeed, hence the -4 below.
        Inject::TouchMove(0, kMiddle - kUnitRight * 2.f);
        Step();
        end();
        Step(2);
        EXPECT_TRUE(body->useGravity);
        EXPECT_NEAR(body->velocity.x, -4, 0.2);
    }
}

TEST(ToyDrag, SpringsPullAndTheLastFingerRestoresTheDrag) {
    // The body's name comes last in its string so that the settings appended after it, among them
    // the drag of 0.25, go to the body and not to the collider.
    for (const auto& [body, dragger] : {std::pair("BoxCollider2D: {}, Body2D", "MultiDragRigidbody2D"),
                                        std::pair("BoxCollider3D: {}, Body3D", "MultiDragRigidbody3D")}) {
        const auto thing =
            Thing(fmt::format("{}: {{useGravity: false, drag: 0.25}}", body),
                  fmt::format("{}: {{layerMask: all, distance: 0, frequency: 20, linearDrag: 6}}", dragger));
        Inject::TouchDown(0, kMiddle);
        Inject::TouchDown(1, kMiddle);
        Step();
        // With one finger still down the body keeps the linearDrag of 6; only the last lift brings
        // back its own 0.25.
        Inject::TouchUp(0);
        Inject::TouchMove(1, kMiddle + kUnitRight);
        StepSeconds(3);
        EXPECT_NEAR(thing->Position().x, 1, 0.5) << dragger;
        EXPECT_EQ(thing->Get<Body>()->drag, 6);
        Inject::TouchUp(1);
        Step(2);
        EXPECT_EQ(thing->Get<Body>()->drag, 0.25f);
        DestroyNow(thing->Root());
    }
}

TEST(ToyDrag, WithoutWallsTheBandIsAsWideAsTheView) {
    const auto thing = Thing("TrascinaOggetto: {}");
    PressAt({0, 960});
    // The thing rides one unit above the finger: x is (0 - 540) / 192 = -2.8125 and y is (960 -
    // 960) / 192 + 1 = 1.
    EXPECT_LT(Distance(thing->Position(), Vec3(-2.8125f, 1, 0)), 1e-3);
    SlideTo({810, 0});
    EXPECT_LT(Distance(thing->Position(), Vec3(1.40625f, -4, 0)), 1e-3);
}

TEST(ToyDrag, TheWallsGoToTheirPlacesForTheScreensShapeAndBoundTheBand) {
    // Where the template leaves them does not matter, except to the chalk, whose walls are the board's sides.
    const auto stage = [](std::string_view component) {
        const auto root = Spawn(fmt::format(R"(children: [{{use: camera2d}}, {{name: left, position: [-1, 3]}},
            {{name: right, position: [1, 3]}}, {{name: thing, {}: {{leftSideObj: "@left", rightSideObj: "@right"}}}}])",
                                            component));
        Step();
        return root;
    };
    // A taller screen of the same width shows a narrower view, so the walls stand closer, at 2.25
    // instead of 2.8. Only their x is changed.
    for (const auto [height, wallX] : {std::pair{1920, 2.8f}, {2400, 2.25f}}) {
        Screen::SetHeight(height);
        const auto root = stage("TrascinaOggetto");
        EXPECT_NEAR(root->Find("left")->Position().x, -wallX, 1e-4) << height;
        EXPECT_NEAR(root->Find("right")->Position().x, wallX, 1e-4) << height;
        EXPECT_EQ(root->Find("left")->Position().y, 3);
        PressAt({0, 0});
        EXPECT_NEAR(root->Find("thing")->Position().x, -wallX, 1e-3) << height;
        SlideTo({1080, 0});
        EXPECT_NEAR(root->Find("thing")->Position().x, wallX, 1e-3) << height;
        LiftFinger();
        Destroy(root);
        Step();
    }
    // The screen's height outlives the scenes, so it is put back for what follows.
    Screen::SetHeight(1920);

    const auto chalk = stage("TrascinaOggetto_FenBi");
    EXPECT_EQ(chalk->Find("left")->Position().x, -1);
    // xDis is the distance between the walls where the scene put them, 1 - (-1) = 2.
    EXPECT_EQ(chalk->Find("thing")->Get<TrascinaOggetto>()->xDis, 2);
}

} // namespace
} // namespace dawdle::test
