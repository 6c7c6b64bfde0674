/*
 * Works a two-flipper table with injected fingers and checks its scoring. A finger belongs to the
 * half of the screen where it came down, and each flipper stays up as long as a finger that
 * started on its half is still down. The motor speeds of the two hinges show the state of the
 * flippers. The other tests move the ball below the death line and call PrendiObiettivo directly.
 */
#include <gtest/gtest.h>

#include "engine/input/inject.h"
#include "engine/physics2d/joint2d.h"
#include "support/support.h"
#include "toys/pinball.h"

namespace dawdle::test {
namespace {

// Two flippers pinned to the world, a ball held far above the death line, and a target with two places.
constexpr const char* kTable = R"(
    children:
      - {name: cam, position: [0, 0, -10], Camera: {orthographicSize: 10}}
      - {name: left, Body2D: {gravityScale: 0}, BoxCollider2D: {size: [1, 0.2]}, HingeJoint2D: {useMotor: true}}
      - {name: right, position: [3, 0], Body2D: {gravityScale: 0}, BoxCollider2D: {size: [1, 0.2]}, HingeJoint2D: {useMotor: true}}
      - {name: ball, position: [0, 50], Body2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.25}}
      - {name: spawner, position: [0, 50]}
      - {name: death, position: [0, -20]}
      - {name: a, position: [-2, 5]}
      - {name: b, position: [2, 5]}
      - {name: target}
      - {name: score, Text: {text: "0"}}
      - name: table
        Pinball:
          braccioSx: "@/left"
          braccioDx: "@/right"
          potenzaAlzata: 1000
          potenzaRitorno: -600
          pallina: "@/ball"
          pallinaRigid: "@/ball"
          spawner: "@/spawner"
          lineaMorte: "@/death"
          obiettivo: "@/target"
          posizioniObiettivo: ["@/a", "@/b"]
          scrittaPunti: "@/score")";

// Holds both motor speeds so that one comparison covers the two flippers, including the one that
// should not have moved.
struct Flippers {
    float left, right;
    bool operator==(const Flippers&) const = default;
};

Flippers MotorsOf(Ref<Object> root) {
    return {root->Find("left")->Get<HingeJoint2D>()->motorSpeed, root->Find("right")->Get<HingeJoint2D>()->motorSpeed};
}

TEST(Pinball, EachFingerWorksTheFlipperOfTheHalfItPressedUntilItLifts) {
    const auto root = Spawn(kTable);
    Step();
    const auto table = root->Find("table")->Get<Pinball>();
    // The right flipper mirrors the left, so its signs are reversed: 1000 raises the left and
    // -1000 the right, while -600 and 600 let them fall.
    const Flippers down{-600, 600}, leftUp{1000, 600}, bothUp{1000, -1000};
    EXPECT_EQ(MotorsOf(root), down);

    Inject::TouchDown(1, {200, 900});
    Step(2);
    EXPECT_EQ(MotorsOf(root), leftUp);
    // It slides over to the right half and lifts there: the left flipper it raised falls, the right one never rose.
    Inject::TouchMove(1, {900, 900});
    Step(2);
    Inject::TouchDown(2, {950, 400}); // a second finger, which keeps the screen touched
    Step(2);
    EXPECT_EQ(MotorsOf(root), bothUp);
    // Finger 1 lifts over the right half, where finger 2 is holding. Going by the position of the
    // lift would drop the wrong flipper.
    Inject::TouchUp(1);
    Step(2);
    EXPECT_FALSE(table->toccoSx);
    EXPECT_TRUE(table->toccoDx);
    EXPECT_EQ(MotorsOf(root), (Flippers{-600, -1000}));
    // Two fingers on one half: that flipper stays up until both are gone.
    Inject::TouchDown(3, {900, 300});
    Step(2);
    // Finger 2 raised the right flipper, but finger 3 came down on the same half and must keep it
    // up.
    Inject::TouchUp(2);
    Step(2);
    EXPECT_TRUE(table->toccoDx);
    Inject::TouchUp(3);
    Step(2);
    EXPECT_EQ(MotorsOf(root), down);
}

TEST(Pinball, ADrainedBallCostsPointsButNeverBelowNothing) {
    const auto root = Spawn(kTable);
    Step();
    const auto table = root->Find("table")->Get<Pinball>();
    // With 5 points in hand the loss takes the score to exactly 0, so the penalty is at least 5
    // and the rest of it is dropped.
    table->AddPunti(5);
    // The line is at -20, so at -30 the ball is lost in the next step. It then reappears at the
    // spawner's height of 50, already moving upwards.
    root->Find("ball")->SetPosition({0, -30, 0});
    Step();
    EXPECT_EQ(table->punteggio, 0);
    EXPECT_EQ(root->Find("score")->Get<Text>()->text, "0");
    EXPECT_NEAR(root->Find("ball")->Position().y, 50, 0.1f) << "launched again";
    EXPECT_GT(root->Find("ball")->Get<Body2D>()->velocity.y, 20);
}

TEST(Pinball, TheTargetScoresTenAndNeverStaysWhereItWas) {
    const auto root = Spawn(kTable);
    Step();
    const auto table = root->Find("table")->Get<Pinball>();
    // With two places, a target that never stays put must alternate between them. An even draw
    // that could repeat would pass six hits only once in 64 runs.
    for (int hit = 1; hit <= 6; ++hit) {
        const int before = table->indiceObiettivo;
        table->PrendiObiettivo();
        EXPECT_NE(table->indiceObiettivo, before);
        // Index 0 is `a` and index 1 is `b`, so the target belongs at the one it was not at
        // before.
        EXPECT_EQ(root->Find("target")->Position(), root->Find(before == 0 ? "b" : "a")->Position());
        EXPECT_EQ(table->punteggio, hit * 10);
    }
}

} // namespace
} // namespace dawdle::test
