/*
 * Injects mouse, finger and key events and checks what a game sees of them frame by frame. Events
 * queue up between frames and are handed out so that a press and its release do not fall into one
 * frame. Phases turns the frames into a short text that the tests compare, and StepCounter watches
 * the same edges from physics steps, which do not come in every frame.
 */
#include "engine/input/input.h"

#include "engine/input/inject.h"
#include "support/support.h"

namespace dawdle {
namespace {

using test::Step;

/// Each finger of each of the next frames, as its id and the first letter of its phase.
std::string Phases(int frames) {
    std::vector<std::string> perFrame;
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        std::string& line = perFrame.emplace_back();
        for (const Touch& touch : Input::Touches()) {
            // The letter is picked by the phase's numeric value, so the string has to follow the
            // order of the enum.
            line += fmt::format("{}{}", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)]);
        }
    }
    // A frame without fingers adds an empty entry, so a text that ends in a space ends in an empty
    // frame.
    return Join(perFrame, " ");
}

/// Counts the pointer's edges as a physics step sees them.
class StepCounter : public Component {
public:
    int presses = 0;
    int releases = 0;

    void OnPhysicsStep() override {
        presses += Input::PointerPressed();
        releases += Input::PointerReleased();
    }
};

void Click() {
    Inject::MouseDown();
    Inject::MouseUp();
}

TEST(Input, StrokesBetweenTwoFramesAreSpreadOutNotLost) {
    Inject::MouseDown();
    Inject::MouseMove({50, 0});
    Inject::MouseUp();
    Click();
    // Five events take five frames: down, move, up, down, up. The sixth frame is empty.
    EXPECT_EQ(Phases(6), "0B 0M 0E 0B 0E ");

    Inject::KeyDown(Key::Escape);
    Inject::KeyUp(Key::Escape);
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape) && Input::KeyHeld(Key::Escape));
    Step();
    EXPECT_TRUE(Input::KeyReleased(Key::Escape) && !Input::KeyHeld(Key::Escape));
}

TEST(Input, ASwipeRunsFromWhereThePointerWentDownToWhereItIsLetGo) {
    Inject::MouseMove({100, 200});
    Inject::MouseDown();
    Inject::MouseMove({160, 180});
    Inject::MouseMove({400, 150});
    Inject::MouseUp();
    // This move comes after the release and must not shift where the swipe ended.
    Inject::MouseMove({900, 900});
    Step();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPressedAt(), Vec2(100, 200));
    // The release comes some frames after the press. The bound keeps a lost one from looping for
    // ever.
    for (int frame = 0; frame < 5 && !Input::PointerReleased(); ++frame) Step();
    EXPECT_TRUE(Input::PointerReleased());
    // From (100, 200) to (400, 150), the place of the last move before the button went up.
    EXPECT_EQ(Input::PointerPosition() - Input::PointerPressedAt(), Vec2(300, -50));
}

TEST(Input, FingersTakeTheLowestFreeIdAndTheFirstIsThePointer) {
    Inject::TouchDown(7, {10, 10});
    Inject::TouchDown(9, {20, 20});
    // The system's ids 7 and 9 become 0 and 1, in the order in which the fingers came down.
    EXPECT_EQ(Phases(2), "0B1B 0S1S");
    Inject::TouchMove(9, {25, 22});
    Inject::TouchUp(7);
    EXPECT_EQ(Phases(1), "0E1M");
    EXPECT_EQ(Input::TouchAt(1).delta, Vec2(5, 2));
    // The pointer follows the first finger, which did not move, and not the second.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::PointerReleased());

    Inject::TouchDown(3, {30, 30});
    // Finger 3 gets the id 0 that finger 7 gave back, yet it is listed after the older finger 1.
    EXPECT_EQ(Phases(1), "1S0B");
    Inject::ReleaseAll();
    // ReleaseAll cancels the fingers, which is a phase of its own and not an ordinary end.
    EXPECT_EQ(Phases(2), "1C0C ");
}

TEST(Input, WithoutMultiTouchASecondFingerNeverCounts) {
    Input::SetMultiTouch(false);
    Inject::TouchDown(0, {});
    Inject::TouchDown(1, {});
    EXPECT_EQ(Phases(1), "0B");
    Inject::TouchUp(0);
    Inject::TouchMove(1, {9, 9});
    // The second finger stays ignored after the first is lifted, even when it moves.
    EXPECT_EQ(Phases(2), "0E ");
}

TEST(Input, ControlLeavesAFingerDown) {
    Inject::KeyDown(Key::Control);
    Inject::MouseMove({100, 100});
    Click();
    Inject::MouseMove({300, 300});
    Inject::MouseDown();
    // The click's release is held back while Control is down, so its finger stays and the next
    // press becomes a second one.
    EXPECT_EQ(Phases(2), "0B1B 0S1S");
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(100, 100));
    EXPECT_EQ(Input::TouchAt(1).position, Vec2(300, 300));
    Inject::KeyUp(Key::Control);
    // Letting go of Control ends the finger that was left behind. The mouse button is still down,
    // so finger 1 remains.
    EXPECT_EQ(Phases(2), "0E1S 1S");
}

TEST(Input, PhysicsStepsSeeEachEdgeOnce) {
    const Ref<StepCounter> counter = Object::Create("counter")->Add<StepCounter>();
    // Seven frames apart, so that some clicks fall in the frames that have no step.
    for (int click = 0; click < 12; ++click) {
        Click();
        Step(7);
    }
    EXPECT_EQ(counter->presses, 12);
    EXPECT_EQ(counter->releases, 12);

    // At scale 0 no physics step runs, so this click finds none to see it. It must be dropped and
    // not kept for the steps that follow.
    Time::SetScale(0);
    Click();
    Step(5);
    Time::SetScale(1);
    Step(5);
    EXPECT_EQ(counter->presses, 12) << "a click on a pause screen reached the game afterwards";
}

TEST(Input, ASwallowedFingerStaysHidden) {
    const Ref<StepCounter> counter = Object::Create("counter")->Add<StepCounter>();
    Inject::MouseDown();
    Step(3);
    Input::SwallowTouches();
    EXPECT_FALSE(Input::PointerHeld());
    Inject::MouseMove({5, 5});
    Inject::MouseUp();
    // Three empty frames joined by two spaces: neither the move nor the release gets through.
    EXPECT_EQ(Phases(3), "  ");
    EXPECT_EQ(counter->releases, 0);
    Click();
    // The swallowing ended with that finger, and a new press is seen as usual.
    EXPECT_EQ(Phases(2), "0B 0E");
}

TEST(Input, ArrowsTiltGentlyAndSShakes) {
    // Runs 90 frames and returns the greatest length of the acceleration among them. At rest the
    // length is 1.
    const auto strongest = [] {
        float peak = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            peak = std::max(peak, Length(Input::Acceleration()));
        }
        return peak;
    };
    Inject::KeyDown(Key::Left);
    EXPECT_LT(strongest(), 1.1f);
    EXPECT_LT(Input::Acceleration().x, -0.5f);
    Inject::KeyUp(Key::Left);
    Inject::KeyDown(Key::S);
    EXPECT_GT(strongest(), 2);
    // The shake dies away within those 90 frames although S is still held, and leaves the resting
    // value exactly.
    EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
}

} // namespace
} // namespace dawdle
