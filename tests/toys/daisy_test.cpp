/*
 * Grows small two-petal daisies from inline scenes and plucks them with simulated fingers. A
 * plucked petal is given gravity and falls into a trigger far below, after which its flag in the
 * flower's visibili is false. Once no petal is left in sight, the flower resets its count and
 * grows back from a smaller scale. The touches are aimed at screen points worked out from the
 * petals' world positions.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/fingers.h"
#include "support/support.h"
#include "toys/daisy.h"

namespace dawdle::test {
namespace {

// Two petals side by side over a catcher far below; each unit is 192 logical pixels.
constexpr const char* kDaisy = R"(
    children:
      - {use: camera2d}
      - {name: catcher, position: [0, -40], BoxCollider2D: {size: [40, 2], isTrigger: true}}
      - name: flower
        GestoreMargherita: {petali: ["@petals/left", "@petals/right"], containerPetali: "@petals", colori: ["#ff0000", "#00ff00"], suono: common/boing}
        children:
          - name: petals
            children:
              - name: left
                position: [-1, 1]
                Sprite: {size: 0.8}
                BoxCollider2D: {size: 0.8}
                Body2D: {gravityScale: 0}
                PetaloMargherita: {indice: 0, gestoreMargherita: "@/flower", gravita: 3}
              - name: right
                position: [1, 1]
                Sprite: {size: 0.8}
                BoxCollider2D: {size: 0.8}
                Body2D: {gravityScale: 0}
                PetaloMargherita: {indice: 1, gestoreMargherita: "@/flower", gravita: 3})";

Vec2 OnScreen(const Ref<Object>& object) {
    return Vec2(Camera::Main()->WorldToScreen(object->Position()));
}

TEST(Daisy, OnlyATouchThatStartsOnAPetalPlucksIt) {
    const auto root = Spawn(kDaisy);
    const auto flower = root->Find("flower")->Get<GestoreMargherita>();
    const auto left = root->FindDeep("left"), right = root->FindDeep("right");
    Step();
    // Both points are taken before the first touch, because a plucked petal moves away from its
    // place.
    const Vec2 leftAt = OnScreen(left), rightAt = OnScreen(right);

    // Sliding from one petal across the other plucks only the first.
    PressAt(leftAt);
    SlideTo(rightAt, 5);
    LiftFinger();
    EXPECT_EQ(flower->strappati, 1);
    // The petal's own gravita of 3 becomes its body's gravityScale when it is plucked. The
    // untouched petal keeps 0 and so stays exactly where it was, which the last check relies on.
    EXPECT_EQ(left->Get<Body2D>()->gravityScale, 3);
    EXPECT_EQ(left->Get<Sprite>()->sortingOrder, -1);
    EXPECT_EQ(right->Get<Body2D>()->gravityScale, 0);
    StepSeconds(1);
    EXPECT_LT(left->Position().y, 0) << "it falls";
    EXPECT_EQ(right->Position(), Vec3(1, 1, 0));
}

TEST(Daisy, ANewFlowerGrowsOnceEveryPetalHasFallenOutOfSight) {
    const auto root = Spawn(kDaisy);
    const auto flower = root->Find("flower")->Get<GestoreMargherita>();
    const auto left = root->FindDeep("left"), right = root->FindDeep("right"), petals = root->FindDeep("petals");
    Step();
    TapAt(OnScreen(left));
    EXPECT_TRUE(StepUntil([&] { return !flower->visibili[0]; }, 10));
    EXPECT_EQ(petals->LocalScale(), Vec3(1)) << "one petal left: no new flower yet";

    // The regrowth waits for the last petal's flag to drop, so a container scale below 1 is the
    // sign to wait for; the count is back at 0 by then.
    TapAt(OnScreen(right));
    EXPECT_TRUE(StepUntil([&] { return petals->LocalScale().x < 1; }, 10));
    EXPECT_EQ(flower->strappati, 0);
    // Regrowth leaves each petal under petals, weightless and with a sorting order of 1 or 2,
    // where plucking had set -1.
    for (const auto& petal : {left, right}) {
        EXPECT_EQ(petal->Parent(), petals);
        EXPECT_EQ(petal->Get<Body2D>()->gravityScale, 0);
        EXPECT_GE(petal->Get<Sprite>()->sortingOrder, 1);
        EXPECT_LE(petal->Get<Sprite>()->sortingOrder, 2);
    }
    // Which of the two colori comes up is left open; the petals only have to share it.
    EXPECT_EQ(left->Get<Sprite>()->color, right->Get<Sprite>()->color) << "one colour";
    StepSeconds(0.6f);
    EXPECT_EQ(petals->LocalScale(), Vec3(1));
    // The petals are measured in world space, so they match their first places only once the
    // container's scale is back at 1.
    EXPECT_NEAR(Length(left->Position() - Vec3(-1, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(Length(right->Position() - Vec3(1, 1, 0)), 0, 1e-4f);

    // And it can be plucked again.
    TapAt(OnScreen(right));
    EXPECT_EQ(flower->strappati, 1);
}

TEST(Daisy, PetalsThatPassThroughEachOtherAreNotLostToEachOther) {
    // The toy's petals are triggers that overlap round the heart: only the catcher takes them out of sight.
    const auto root = Spawn(R"(
        children:
          - {use: camera2d}
          - {name: catcher, position: [0, -40], BoxCollider2D: {size: [40, 2], isTrigger: true}}
          - name: flower
            GestoreMargherita: {petali: ["@petals/upper", "@petals/lower"], containerPetali: "@petals", suono: common/boing}
            children:
              - name: petals
                children:
                  - name: upper
                    position: [0, 1.5]
                    Sprite: {size: 0.8}
                    BoxCollider2D: {size: [0.4, 1.2], isTrigger: true}
                    Body2D: {gravityScale: 0}
                    PetaloMargherita: {indice: 0, gestoreMargherita: "@/flower", gravita: 3}
                  - name: lower
                    position: [0, 0.9]
                    Sprite: {size: 0.8}
                    BoxCollider2D: {size: [0.4, 1.2], isTrigger: true}
                    Body2D: {gravityScale: 0}
                    PetaloMargherita: {indice: 1, gestoreMargherita: "@/flower", gravita: 3})");
    const auto flower = root->Find("flower")->Get<GestoreMargherita>();
    // Gives the overlapping triggers time to report each other before the flags are read.
    StepSeconds(0.2f);
    EXPECT_TRUE(flower->visibili[0] && flower->visibili[1]) << "overlapping from the start";
    // The colliders are 1.2 high, so upper spans 0.9 to 2.1 and lower 0.3 to 1.5. 80 pixels up is
    // 80 / 192 = 0.42 units, which puts the tap at about 1.92, on upper alone.
    TapAt(OnScreen(root->FindDeep("upper")) + Vec2(0, 80));
    EXPECT_EQ(flower->strappati, 1);
    EXPECT_TRUE(StepUntil([&] { return !flower->visibili[0]; }, 10))
        << "the plucked one falls through into the catcher";
    EXPECT_TRUE(flower->visibili[1]) << "the one it fell through is still on the flower";
}

} // namespace
} // namespace dawdle::test
