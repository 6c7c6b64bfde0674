/*
 * Steps tweens frame by frame at sixty frames a second and checks values, callbacks and lifetimes
 * at exact frames. Objects start out at zero unless a test places them, so the expected numbers
 * follow from duration, ease and frame count: Step(30) is half a second. Several tests compare
 * floats for equality on purpose, since a finished tween must leave the goal itself and not
 * something close to it.
 */
#include "engine/tween/tween.h"

#include "engine/audio/sound_source.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/support.h"

namespace dawdle {
namespace {

using test::Step;

TEST(Tweens, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Runs up to InOutBounce; an ease placed after it in the enum would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [i](int thousandths) { return Eased(static_cast<Ease>(i), thousandths / 1000.f); };
            // Neighbouring inputs lie a thousandth apart, so a difference above 0.05 is a jump and
            // not just a steep stretch.
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "ease " << i << " at " << step;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    // 0.58 is about where this ease overshoots the most, by a tenth.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    // The envelope 2^(-10 * 0.15) = 0.3536 at a crest of the wave, on top of 1.
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.15f, 1), 1.3536f, 1e-3f);
}

TEST(Tweens, EndExactlyOnTheGoalInTheLastFrame) {
    // Starting as far out as 10000 makes rounding show: adding up small moves would miss the goal
    // in the last digits.
    const Vec3 start{1e4f, -3.3f, 0.7f}, goal{0.1f, 0.2f, 0.3f};
    // All cases last half a second in total, such as 0.1 of delay plus 0.4, or five loops of 0.1.
    // Those that come back or only shake end on the start; the incremental one adds 2 per loop, 10
    // in all.
    const std::vector<std::pair<std::function<Tween(Ref<Object>)>, Vec3>> cases{
        {[&](auto o) { return Tween::Move(o, goal, 0.5f).Easing(Ease::OutElastic); }, goal},
        {[&](auto o) { return Tween::Jump(o, goal, 2, 3, 0.5f); }, goal},
        {[&](auto o) { return Tween::Path(o, {kUp, kLeft, goal}, 0.5f, PathKind::Smooth); }, goal},
        {[&](auto o) { return Tween::Move(o, goal, 0.4f).From().After(0.1f); }, start},
        {[&](auto o) { return Tween::Move(o, goal, 0.25f).Loops(2, LoopKind::Yoyo); }, start},
        {[&](auto o) { return Tween::PunchPosition(o, kOne, 0.5f); }, start},
        {[&](auto o) { return Tween::ShakePosition(o, kOne, 0.5f); }, start},
        {[&](auto o) { return Tween::MoveX(o, 2, 0.1f).Relative().Loops(5, LoopKind::Incremental); },
         start + kRight * 10.f},
    };
    for (const auto& [make, end] : cases) {
        const auto object = Object::Create("moved");
        object->SetPosition(start);
        const Tween tween = make(object);
        // After 28 frames the object must be away from its start, also in the cases that end
        // there. The tween still lives in frame 29 and ends in frame 30.
        Step(28);
        EXPECT_NE(object->Position(), start);
        Step();
        EXPECT_TRUE(tween.IsAlive());
        Step();
        EXPECT_FALSE(tween.IsAlive());
        EXPECT_EQ(object->Position(), end);
    }
}

TEST(Tweens, TurnTheShortWayUnlessToldOtherwise) {
    const auto shortest = Object::Create("a"), full = Object::Create("b"), tumbling = Object::Create("c");
    Tween::RotateZ(shortest, 270, 1).Easing(Ease::Linear);
    Tween::Rotate(full, {0, 0, 450}, 1, TurnKind::Full).Easing(Ease::Linear);
    Tween::RotateX(tumbling, 360, 1, TurnKind::Full).Easing(Ease::Linear);
    Step(30);
    // The short way to 270 is 90 degrees backwards; half of it is -45, read as 315.
    EXPECT_NEAR(shortest->Euler().z, 315, 0.01f);
    EXPECT_NEAR(full->Euler().z, 225, 0.01f);
    // Half a tumble about x leaves the object upside down with its right side unchanged. The axes
    // are compared because Euler angles can describe that pose in more than one way.
    EXPECT_NEAR(tumbling->Up().y, -1, 1e-4f);
    EXPECT_NEAR(tumbling->Right().x, 1, 1e-4f);
}

TEST(Tweens, DieSilentlyWithTargetOrOwner) {
    const auto target = Object::Create("target"), owner = Object::Create("owner"), other = Object::Create("other");
    const auto fail = [] { ADD_FAILURE() << "a dead tween called back"; };
    Tween::MoveX(target, 1, 0.2f).OnComplete(other, fail);
    // The target lives on here; the tween has to die with the owner of its callback.
    Tween::MoveX(other, 1, 0.2f).OnComplete(owner, fail);
    Tween::Sequence(owner).Append(Tween::MoveY(other, 1, 0.2f)).AppendCallback(fail);
    Delay(owner, 0.2f, fail);
    // The sequence counts as one, together with the tween inside it.
    EXPECT_EQ(Tween::LiveCount(), 4u);
    Step(2);
    DestroyNow(target);
    DestroyNow(owner);
    EXPECT_EQ(Tween::LiveCount(), 0u);
    const Vec3 stopped = other->Position();
    Step(30);
    EXPECT_EQ(other->Position(), stopped);
}

TEST(Tweens, NeverCompleteInTheCallThatMakesThem) {
    const auto owner = Object::Create("owner");
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        // Asks for another delay of zero from within the callback. If that one could finish in the
        // same frame, this would never end; instead there is one call per frame.
        Delay(owner, 0, again);
    };
    Delay(owner, 0, again);
    EXPECT_EQ(calls, 0);
    Step(3);
    EXPECT_EQ(calls, 3);
    const Tween endless = Tween::Timer(owner, 0).Loops(Tween::kForever);
    Tween::CompleteAll();
    // CompleteAll finishes the waiting delay but not the one its callback makes, and it leaves the
    // endless timer alone.
    EXPECT_EQ(calls, 4);
    Step();
    EXPECT_TRUE(endless.IsAlive());
}

TEST(Tweens, SequencesPlayInOrderAndLoop) {
    const auto object = Object::Create("object");
    std::string heard;
    const auto make = [&] {
        // One run lasts 0.5 + 0.25 + 0.25 = 1 second. The joined move starts with the first one,
        // so "b" comes at 0.25, and "c" falls into the pause at 0.6 although it is added last.
        return Tween::Sequence(object)
            .AppendCallback([&] { heard += "a"; })
            .Append(Tween::MoveX(object, 2, 0.5f).Easing(Ease::Linear))
            .Join(Tween::MoveY(object, 1, 0.25f).OnComplete(object, [&] { heard += "b"; }))
            .AppendInterval(0.25f)
            .Append(Tween::MoveX(object, 4, 0.25f))
            .AppendCallback([&] { heard += "d"; })
            .InsertCallback(0.6f, [&] { heard += "c"; });
    };
    const Tween twice = make().Loops(2).OnComplete(object, [&] { heard += "!"; });
    EXPECT_EQ(twice.Duration(), 1);
    // 1.25 seconds: one whole run and a quarter of the next, where x is halfway from 0 to 2 again.
    Step(75);
    EXPECT_EQ(heard, "abcdab");
    EXPECT_NEAR(object->Position().x, 1, 1e-4f);
    // Completing plays the callbacks still due, in order, before the sequence's own.
    twice.Complete();
    EXPECT_EQ(heard, "abcdabcd!");
    EXPECT_EQ(object->Position(), Vec3(4, 1, 0));

    heard.clear();
    object->SetPosition(kZero);
    make().Loops(4, LoopKind::Yoyo);
    // 1.75 seconds is 0.75 into the second run, which goes backwards and so stands where the first
    // did at 0.25.
    Step(105);
    EXPECT_NEAR(object->Position().x, 1, 1e-4f);
    Step(135);
    // Callbacks are heard in the two forward runs only, not on the way back.
    EXPECT_EQ(heard, "abcdabcd");
    EXPECT_EQ(object->Position(), kZero);
}

TEST(Tweens, FollowTheirClockAndControls) {
    const auto object = Object::Create("object");
    Time::SetScale(0);
    const Tween game = Tween::MoveX(object, 1, 0.1f).Id("slide");
    Tween::MoveY(object, 1, 0.1f).RealTime();
    Tween::MoveZ(object, 1, 0.1f).Clock(TweenClock::Physics);
    Step(10);
    // With time stopped, only the tween on real time has moved; the game and physics clocks both
    // stand still.
    EXPECT_EQ(object->Position(), kUp);
    Time::SetScale(1);
    Tween::PauseById("slide");
    Step(10);
    EXPECT_EQ(object->Position(), Vec3(0, 1, 1));
    // Completing by target reaches the paused tween too, after which its handle reads as false.
    Tween::CompleteOf(object);
    EXPECT_EQ(object->Position(), kOne);
    EXPECT_FALSE(game);
}

TEST(Tweens, PathsReportWaypointsAndFaceAhead) {
    const auto object = Object::Create("object");
    std::vector<int> passed;
    Tween::Path(object, {{3, 0, 0}, {3, 1, 0}}, 1, PathKind::Straight, PathFacing::Flat)
        .Easing(Ease::Linear)
        .OnWaypoint(object, [&](int index) { passed.push_back(index); });
    Step(30);
    // The path is 3 + 1 = 4 long, so half the time leads to x = 2. Sharing time equally between
    // waypoints would already be at x = 3.
    EXPECT_NEAR(object->Position().x, 2, 1e-4f);
    Step(30);
    // The start counts as waypoint 0, so two given points make three reports.
    EXPECT_EQ(passed, (std::vector{0, 1, 2}));
    EXPECT_NEAR(object->Euler().z, 90, 0.01f);
}

TEST(Tweens, ReachTheFieldsOfPicturesTextUiAndSound) {
    const auto object = Object::Create("object");
    const auto rect = object->Add<UiRect>();
    const auto sprite = object->Add<Sprite>();
    const auto text = object->Add<Text>();
    const auto image = object->Add<Image>();
    const auto group = object->Add<CanvasGroup>();
    const auto source = object->Add<SoundSource>();
    Tween::Tint(sprite, kBlack, 0.1f);
    // Fading touches alpha alone, whereas the tint above replaces the colour.
    Tween::Fade(text, 0.25f, 0.1f);
    Tween::Fade(group, 0.5f, 0.1f);
    Tween::Fill(image, 0.3f, 0.1f);
    Tween::Volume(source, 0, 0.1f);
    Tween::AnchorMoveX(rect, 30, 0.1f);
    Tween::AnchorMoveY(rect, -20, 0.1f);
    // Six frames are exactly 0.1 seconds, so the fields must hold their goals without any rounding
    // left.
    Step(6);
    EXPECT_EQ(sprite->color, kBlack);
    EXPECT_EQ(text->color.a, 0.25f);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(image->fillAmount, 0.3f);
    EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, -20));
}

TEST(Tweens, ARoutineCanAwaitOneThatIsKilled) {
    const auto object = Object::Create("object");
    int reached = 0;
    AppHost().StartRoutine([&]() -> Routine {
        co_await Tween::Scale(object, 2, 0.1f);
        reached = 1;
        co_await Tween::Scale(object, 3, 10);
        reached = 2;
    });
    Step(10);
    EXPECT_EQ(reached, 1);
    // The awaited tween has nearly ten seconds to go; killing it must wake the routine rather than
    // leave it waiting for good.
    Tween::KillOf(object);
    Step();
    EXPECT_EQ(reached, 2);
}

} // namespace
} // namespace dawdle
