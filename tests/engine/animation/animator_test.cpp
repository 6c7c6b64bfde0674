/*
 * Checks how the animator turns clips written as text into poses, field values and method calls.
 * Animated spawns a probe object with an animator and a few named joints, whose rest pose the
 * expected numbers build on. Tests then step frames, or jump with PlayFrom, and read the joints
 * and the probe. The step counts assume 60 frames a second, and a clip without a length lasts one
 * second.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_clip.h"
#include "support/support.h"

namespace dawdle::test {

/// Fields of each kind for tracks to set, and methods for events to call.
class AnimationProbe : public Component {
public:
    // The rest value, which must come back when no track sets the field any more.
    float level = 7;
    Color color;
    std::vector<float> weights;
    Asset<SoundClip> sound;
    std::string heard;

    void Hear(const std::string& what) { heard += what; }
    // Destroys the object at once, while the animator is still sending events.
    void Vanish() { DestroyNow(object); }
};

// Tracks and events find fields and methods by the names registered here. A field missing from the
// list is refused like the misspelt levl further down.
REGISTER_COMPONENT(AnimationProbe, level, color, weights, sound, Hear, Vanish);

namespace {

constexpr float kClose = 1e-3f;

// Spawns left at (-1, 2, 0) with scale 2 and rotation 10, and right at (1, 2, 0). The foot rests
// at zero, so its position shows the value of a track directly.
Ref<Animator> Animated(const std::string& animator) {
    return Spawn("AnimationProbe: {sound: tick}\nAnimator: " + animator + R"(
children:
  - {name: left, position: [-1, 2, 0], scale: 2, rotation: 10, children: [{name: foot}]}
  - {name: right, position: [1, 2, 0]})")
        ->Get<Animator>();
}

Ref<Object> Joint(Ref<Animator> animator, std::string_view name) {
    return animator->object->FindDeep(name);
}

TEST(Animator, KeysAndWavesGiveTheirValues) {
    const struct {
        const char *keys, *clip;
        // Listed keys are spread evenly: [0, 4, 0] at 0.625 is a quarter of the way from 4 back to
        // 0, which gives 3. Without an ease, 0.25 is smoothed to 3 * 0.0625 - 2 * 0.015625 =
        // 0.15625, and times 4 that is 0.625. A looping clip is linear instead and blends from its
        // last key back to the first.
        float progress, expected;
    } cases[] = {{"3", "", 0.7, 3},
                 {"[0, 4, 0]", "ease: linear", 0.625, 3},
                 {"[0, 4]", "", 0.25, 0.625},
                 {"[0, 4, 4, 0]", "", 0.5, 4},
                 {"[0, 4]", "", 3, 4},
                 {"[0, 4]", "loop: true", 1.25, 1},
                 {"[1, 2, 3, 4]", "ease: step", 0.8, 4},
                 {"{0.5: 1, 50%: 3, ease: linear}", "length: 2", 0.375, 2},
                 {"{0: 0, 1 inQuad: 4}", "", 0.5, 1},
                 {"{0: 0, 0.5: 4}", "loop: true, ease: linear", 0.75, 2},
                 {"{swing: 2, around: 1, cycles: 2, phase: 0.25}", "", 0.25, -1},
                 {"{bounce: 2, cycles: 2}", "", 0.75, 2}};
    for (const auto& [keys, clip, progress, expected] : cases) {
        const auto animator = Animated(fmt::format("{{clip: {{tracks: {{foot: {{x: {}}}}}, {}}}}}", keys, clip));
        animator->PlayFrom("clip", progress);
        EXPECT_NEAR(Joint(animator, "foot")->LocalPosition().x, expected, kClose) << keys << " " << clip;
    }
}

TEST(Animator, TransformsStartFromTheRestPoseUnlessAbsolute) {
    for (const bool absolute : {false, true}) {
        const auto animator = Animated(
            fmt::format("{{clip: {{absolute: {}, tracks: {{left: {{y: 1, rotation: 20, scale: 3}}}}}}}}", absolute));
        const auto left = Joint(animator, "left");
        Step();
        // No track sets x, so the next step must leave the 5 alone.
        left->SetLocalX(5);
        Step();
        // Relative tracks add to position and rotation and multiply the scale: 2 + 1 = 3, 10 + 20
        // = 30 and 2 * 3 = 6. Absolute ones replace the rest pose.
        EXPECT_EQ(left->LocalPosition(), Vec3(5, absolute ? 1 : 3, 0)) << "x is the game's";
        EXPECT_NEAR(left->LocalEuler().z, absolute ? 20 : 30, kClose);
        EXPECT_EQ(left->LocalScale(), Vec3(absolute ? 3 : 6));
    }
}

TEST(Animator, AWalkNeedsOneSideAndARunBuildsOnIt) {
    const auto animator = Animated(R"({clip: {amount: 2, tracks: {foot: {z: 1}}, like:
        {loop: true, tracks: {left: {y: {swing: 1}, x: 0.25, alternate: right}, foot: {z: 9}}}}})");
    // A quarter into the loop the swing is at its peak of 1, and the amount doubles it, so left
    // rises from 2 to 4 and right, half a round apart, sinks to 0. The shift of 0.25 becomes 0.5
    // and is mirrored for right. The clip's own z of 1 wins over the 9 beneath it and is not
    // doubled.
    animator->PlayFrom("clip", 0.25f);
    EXPECT_LT(Distance(Joint(animator, "left")->LocalPosition(), {-0.5, 4, 0}), kClose);
    EXPECT_LT(Distance(Joint(animator, "right")->LocalPosition(), {0.5, 0, 0}), kClose);
    EXPECT_EQ(Joint(animator, "foot")->LocalPosition().z, 1);
}

TEST(Animator, FieldsBlendOrHoldAndGoBackToRest) {
    const auto animator =
        Animated(R"({animations: {start: a, states: {rest: ~, a: {tracks: {right: {active: [true, false]},
        .: {AnimationProbe.level: [0, 2], AnimationProbe.alpha: [1, 0], AnimationProbe.weights: [[0, 0], [100, 50]],
            AnimationProbe.sound: [win, fail, back]}}}}}})");
    const auto probe = animator->object->Get<AnimationProbe>();
    // Half of the one second clip. Numbers, colours and lists blend, while a sound cannot and
    // holds the second of its three names.
    Step(30);
    EXPECT_NEAR(probe->level, 1, kClose);
    EXPECT_NEAR(probe->color.a, 0.5, kClose);
    EXPECT_NEAR(probe->weights.at(1), 25, kClose);
    EXPECT_EQ(probe->sound.Name(), "fail");
    Step();
    EXPECT_FALSE(Joint(animator, "right")->ActiveSelf());

    // The state rest has no tracks, so what a has set must return to the spawned values.
    animator->Play("rest");
    Step();
    EXPECT_EQ(probe->level, 7);
    EXPECT_EQ(probe->color, kWhite);
    EXPECT_EQ(probe->sound.Name(), "tick");
    EXPECT_TRUE(Joint(animator, "right")->ActiveSelf());

    // At the end of a the right joint is switched off; deactivating the animator's object has to
    // undo that.
    animator->PlayFrom("a", 1);
    animator->object->SetActive(false);
    animator->object->SetActive(true);
    EXPECT_TRUE(Joint(animator, "right")->ActiveInHierarchy());
    animator->PlayFrom("a", 1);
    Destroy(animator->object);
    Step();
}

constexpr const char* kStates = R"({animations: {start: idle, fade: 0.2, next: {hop: idle}, flags: {fly: up}, states: {
    idle: {loop: true}, up: {length: 0.5, tracks: {foot: {y: 4}}}, hop: {length: 0.5}}}})";

TEST(Animator, StatesRunFadeAndFollowEachOther) {
    const auto animator = Animated(kStates);
    animator->Play("up");
    EXPECT_EQ(animator->StateLength(), 0.5f);
    // The fade of 0.2 seconds takes 12 frames, so after 6 the foot is half way to 4.
    Step(6);
    EXPECT_NEAR(Joint(animator, "foot")->LocalPosition().y, 2, kClose) << "half way through the fade";
    // Neither call may restart the state: 6 + 23 = 29 frames are one short of its 0.5 seconds, and
    // the next step completes them.
    animator->Play("up");
    animator->Play("unknown");
    Step(23);
    EXPECT_FALSE(animator->Finished("up"));
    Step();
    EXPECT_TRUE(animator->Finished("up"));
    // At double speed 15 frames cover another 0.5 seconds, so the progress runs on past the end
    // from 1 to 2.
    animator->speed = 2;
    Step(15);
    EXPECT_NEAR(animator->Progress(), 2, kClose);

    animator->Play("hop");
    Step(16);
    EXPECT_EQ(animator->State(), "idle");
    EXPECT_EQ(Joint(animator, "foot")->LocalPosition().y, 0);
    // Flags switch the state within the call, without a step in between.
    animator->SetFlag("fly", true);
    EXPECT_EQ(animator->State(), "up");
    animator->SetFlag("fly", false);
    EXPECT_EQ(animator->State(), "idle");
}

TEST(Animator, FreezesWhenDisabledAndRewindsWhenDeactivated) {
    const auto animator = Animated(kStates);
    const auto foot = Joint(animator, "foot");
    Time::SetScale(0);
    animator->Play("up");
    Step(3);
    EXPECT_EQ(animator->Progress(), 0);
    animator->realTime = true;
    // Real time ignores the scale of 0. The fade gets half way, holds there while the animator is
    // disabled and finishes with 6 more frames.
    Step(6);
    animator->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(foot->LocalPosition().y, 2, kClose);
    animator->SetEnabled(true);
    Step(6);
    EXPECT_NEAR(foot->LocalPosition().y, 4, kClose);

    animator->object->SetActive(false);
    animator->object->SetActive(true);
    EXPECT_EQ(animator->State(), "idle");
    EXPECT_EQ(foot->LocalPosition().y, 0);
}

TEST(Animator, SwappingTheSetKeepsTheRestPose) {
    const auto animator = Animated("{animations: {start: a, states: {a: {tracks: {left: {y: 1}, right: {y: 1}}}}}}");
    Step();
    // The second object only supplies its parsed set. The new track builds on the rest height, 2 +
    // 5 = 7, not on the 3 reached by then, and right, which has no track any more, returns to 2.
    animator->animations = Animated("{animations: {start: b, states: {b: {tracks: {left: {y: 5}}}}}}")->animations;
    Step();
    EXPECT_EQ(animator->State(), "b");
    EXPECT_EQ(Joint(animator, "left")->LocalPosition().y, 7);
    EXPECT_EQ(Joint(animator, "right")->LocalPosition().y, 2);
}

TEST(Animator, EventsComeOnceARoundInOrder) {
    const std::string events = R"(length: 0.5, events: {0: {target: "@.", call: Hear, arg: a},
        100%: {target: "@.", call: Hear, arg: c}, 0.2: {target: "@.", call: Hear, arg: b}})";
    const auto held = Animated("{clip: {" + events + "}}"), looped = Animated("{clip: {loop: true, " + events + "}}");
    // At speed 90 one frame covers 1.5 seconds and so passes the whole clip, yet each event must
    // come once and by time, though c is written before b.
    const auto hasty = Animated("{speed: 90, clip: {" + events + "}}");
    const auto doomed = Animated("{clip: {events: {0.1: Vanish, 0.101: Vanish}}}");
    // 55 frames are one round of 30 and 25 more, which is past b at 0.2 seconds but short of c.
    Step(55);
    EXPECT_EQ(held->object->Get<AnimationProbe>()->heard, "abc");
    EXPECT_EQ(hasty->object->Get<AnimationProbe>()->heard, "abc");
    EXPECT_EQ(looped->object->Get<AnimationProbe>()->heard, "abcab");
    // The second Vanish is due a millisecond after the first and must not be called on the
    // destroyed object.
    EXPECT_FALSE(doomed);
}

TEST(Animator, FaultyClipsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"{clip: {tracks: {foot: {spin: 1}}}}", "'spin'"},
        {"{clip: {tracks: {.: {AnimationProbe.levl: 1}}}}", "'levl'"},
        {"{clip: {tracks: {.: {AnimationProbe.sound: [nothing]}}}}", "nothing"},
        {"{clip: {tracks: {foot: {position: [1, 2]}}}}", "lists"},
        {"{clip: {tracks: {foot: {x: {2: 1}}}}}", "outside the clip"},
        {"{animations: {start: b, states: {a: ~}}}", "no state 'b'"}};
    for (const auto& [animator, told] : cases) {
        // The fault must show while the object is being spawned, and the message has to contain
        // the given text.
        EXPECT_THAT([&] { Animated(animator); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(told)));
    }
}

} // namespace
} // namespace dawdle::test
