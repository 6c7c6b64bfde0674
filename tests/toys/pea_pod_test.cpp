/*
 * Pops peas with injected fingers and follows the pod through its renewal. Each Pisello reports to
 * the shared GestorePisello, which counts the pressed peas, and when the last one goes it slides
 * the pod out, resets the peas and brings it back. The second test calls Resetta directly, twice
 * in quick succession.
 */
#include <gtest/gtest.h>

#include "engine/device/device_calls.h"
#include "engine/render/camera.h"
#include "support/fingers.h"
#include "support/support.h"
#include "toys/pea_pod.h"

namespace dawdle::test {
namespace {

// Only pea `a` has a flying pea and a path for it. The other two leave those references unset and
// must pop just the same. The counter starts at 4, so the toy has to add to the number it finds.
constexpr const char* kPod = R"(
    children:
      - {use: camera2d}
      - {name: target, position: [0, 6]}
      - {name: counter, Text: {text: "4"}}
      - name: pod
        GestorePisello: {piselli: ["@a", "@b", "@c"], contatore: "@/counter"}
        children:
          - {name: a, position: [-1.5, 0], Sprite: {image: ui/disc, size: 0.8}, BoxCollider2D: {size: 0.8}, Pisello: {spritePremuto: ui/rounded, spriteAlzato: ui/disc, piselloBullet: "@../flying", traiettoriaBullet: "@/target", startPositionBullet: "@..", gestorePisello: "@.."}}
          - {name: b, position: [0, 0], Sprite: {image: ui/disc, size: 0.8}, BoxCollider2D: {size: 0.8}, Pisello: {spritePremuto: ui/rounded, spriteAlzato: ui/disc, gestorePisello: "@.."}}
          - {name: c, position: [1.5, 0], Sprite: {image: ui/disc, size: 0.8}, BoxCollider2D: {size: 0.8}, Pisello: {spritePremuto: ui/rounded, spriteAlzato: ui/disc, gestorePisello: "@.."}}
          - {name: flying, active: false})";

Vec2 OnScreen(const Ref<Object>& object) {
    // Injected fingers work in screen coordinates, so world positions go through the main camera,
    // which must exist by then.
    return Vec2(Camera::Main()->WorldToScreen(object->Position()));
}

TEST(PeaPod, ASlidePopsEveryPeaOnceAndAFullPodComesBack) {
    const auto root = Spawn(kPod);
    const auto pod = root->Find("pod");
    const auto manager = pod->Get<GestorePisello>();
    const auto pea = [&](std::string_view name) { return pod->Find(name)->Get<Pisello>(); };
    Step();
    const Vec2 from = OnScreen(pod->Find("a")), to = OnScreen(pod->Find("c"));

    PressAt(from);
    // `b` lies halfway between the ends and is never aimed at, so it pops only if the finger is
    // followed along its way.
    SlideTo(to, 12);
    LiftFinger();
    for (const auto name : {"a", "b", "c"}) EXPECT_TRUE(pea(name)->premuto) << name;
    EXPECT_EQ(DeviceCalls::Count("vibration"), 3);
    EXPECT_EQ(pod->Find("a")->Get<Sprite>()->image.Name(), Asset<Picture>("ui/rounded").Name());
    EXPECT_TRUE(pod->Find("flying")->ActiveSelf());
    TapAt(from);
    EXPECT_EQ(DeviceCalls::Count("vibration"), 3) << "popped peas stay popped";
    // The pod is counted as soon as its last pea pops, while the text is looked at after the pod
    // has returned.
    EXPECT_EQ(manager->baccelli, 1);

    StepSeconds(0.45f);
    EXPECT_LT(pod->Position().y, -5) << "the empty pod slides away";
    EXPECT_TRUE(pea("a")->premuto) << "its peas are not back while it leaves";
    // About 0.95 s after the last pop the renewal is over: the pod is in place, its peas are up
    // and the flying pea is hidden.
    StepSeconds(0.5f);
    EXPECT_EQ(root->Find("counter")->Get<Text>()->text, "5");
    EXPECT_NEAR(pod->Position().y, 0, 1e-4f);
    for (const auto name : {"a", "b", "c"}) EXPECT_FALSE(pea(name)->premuto) << name;
    EXPECT_FALSE(pod->Find("flying")->ActiveSelf());
    EXPECT_EQ(manager->premuti, 0);

    // A new tap shows that the renewed peas work again and that the count of pressed peas starts
    // from 0.
    TapAt(OnScreen(pod->Find("b")));
    EXPECT_TRUE(pea("b")->premuto);
    EXPECT_EQ(manager->premuti, 1);
}

TEST(PeaPod, AResetDuringARenewalCountsTwice) {
    const auto root = Spawn(kPod);
    const auto manager = root->Find("pod")->Get<GestorePisello>();
    manager->Resetta();
    Step(3);
    // Three steps in, the first renewal is still running. The second call must neither cancel its
    // point nor be ignored, so the counter goes from 4 to 6.
    manager->Resetta();
    StepSeconds(1.5f);
    EXPECT_EQ(root->Find("counter")->Get<Text>()->text, "6");
    EXPECT_EQ(manager->baccelli, 2);
}

} // namespace
} // namespace dawdle::test
