/*
 * Presses, slides and pinches on a square pad and compares the events that the touch components
 * log with the expected sequence. A hook on the log gathers the event names, and Heard hands them
 * over and empties the list, so each comparison covers what happened since the one before. For
 * this the components need their logging switched on; the rotation test reads the gesture's state
 * instead.
 */
#include <gmock/gmock.h>

#include "support/fingers.h"
#include "toys/input/multi_touch.h"
#include "toys/input/touchable.h"

namespace dawdle::test {
namespace {

// The pad reaches 384 pixels each way, from 156 to 924 across, so kBeside at 40 is off it.
constexpr Vec2 kMiddle{540, 960}, kBeside{40, 960};

/// A pad of 4 x 4 units (768 pixels) in the middle of the view, with the names of the events it has logged.
class ToyTouch : public testing::Test {
protected:
    Ref<Object> Pad(const std::string& component, const std::string& others = "{}") {
        const auto root = Spawn(
            fmt::format("children: [{{use: camera2d}}, {{name: pad, layer: 8, BoxCollider3D: {{size: 4}}, {}}}, {}]",
                        component, others));
        Step();
        Log::AddHook([this](LogKind, std::string_view text) {
            // A message that starts with Swipe is cut to that word, so whatever follows it does
            // not upset the comparison.
            const std::string name(text.starts_with("Swipe") ? "Swipe" : text);
            // Only neighbours are compared, so a Drag logged in several frames running counts
            // once, while Enter, Exit, Enter stays as three.
            if (!name.ends_with("Keep") && (heard.empty() || heard.back() != name)) heard.push_back(name);
        });
        return root->Find("pad");
    }
    /// Since the last call, without keeps and repeats.
    std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }

    std::vector<std::string> heard;
};

TEST_F(ToyTouch, TapsPairUpAndAFlickSwipes) {
    const auto pad = Pad("Touchable: {layerMask: [8], DEBUG_ON: true}")->Get<Touchable>();
    // The second tap pairs with the first and uses it up, so the third counts as a single tap
    // again.
    for (const char* expected : {"Tap Release", "Tap DoubleTap Release", "Tap Release"}) {
        TapAt(kMiddle);
        EXPECT_EQ(Heard(), std::string("FirstEnter Enter Press ") + expected);
    }

    Vec3 swiped{0};
    pad->onSwipe.Subscribe(pad, [&](Vec3 direction) { swiped = direction; });
    PressAt(kMiddle);
    SlideTo(kMiddle + Vec2(192, 0), 6);
    LiftFinger();
    EXPECT_EQ(Heard(), "FirstEnter Enter Press BeginDrag Drag Swipe Release");
    EXPECT_NEAR(swiped.x, 1, 1e-3);
}

TEST_F(ToyTouch, AMaskThatIsNotSetTakesEveryLayer) {
    Pad("Touchable: {DEBUG_ON: true}");
    TapAt(kMiddle);
    EXPECT_EQ(Heard(), "FirstEnter Enter Press Tap Release");
}

TEST_F(ToyTouch, TheWorldPointStopsAtTheEdgeAndACancelOnlyReleases) {
    // A sogliaDrag of 9 is high enough that the 500-pixel slide logs no drag.
    const auto pad = Pad("Touchable: {layerMask: [8], DEBUG_ON: true, sogliaDrag: 9}")->Get<Touchable>();
    PressAt(kMiddle);
    SlideTo(kBeside);
    // kBeside itself would be at (40 - 540) / 192 = -2.6; the touch keeps the last point it had on
    // the pad.
    EXPECT_NEAR(pad->tocco.posizioneWorld.x, 0, 1e-3);
    SlideTo(kMiddle, 2);
    Inject::ReleaseAll();
    Step();
    EXPECT_EQ(Heard(), "FirstEnter Enter Press Exit Enter Release");
    EXPECT_FALSE(pad->premuto);
}

TEST_F(ToyTouch, InScreenModeAnyPressOffTheUiCounts) {
    Pad("Touchable: {tipoInput: screen, DEBUG_ON: true}", "{use: ui/canvas, children: [{use: ui/icon_button}]}");
    // The icon button lies under this point, so the press does not count and only the release is
    // heard.
    TapAt(kMiddle);
    EXPECT_EQ(Heard(), "Release");
    TapAt(kBeside);
    EXPECT_EQ(Heard(), "FirstEnter Enter Press Tap Release");
}

TEST_F(ToyTouch, ManyFingersTapHoldAndSlideOn) {
    Pad("TouchableV2: {layerMask: [8], debug_log: true}");
    for (const char* expected : {"0 onTap", "0 onDoubleTap", "0 onTap"}) {
        TapAt(kMiddle);
        EXPECT_EQ(Heard(), std::string("0 onEnter 0 onPress 0 onRelease ") + expected);
    }
    PressAt(kMiddle);
    StepSeconds(0.6f);
    LiftFinger();
    EXPECT_EQ(Heard(), "0 onEnter 0 onPress 0 onLongPress 0 onRelease");
    // A finger that comes down off the pad and slides onto it enters and drags, but no press is
    // logged for it.
    PressAt(kBeside);
    SlideTo(kMiddle);
    LiftFinger();
    EXPECT_EQ(Heard(), "0 onEnter 0 onBeginDrag 0 onDrag 0 onSwipe 0 onRelease");
}

TEST_F(ToyTouch, TwoFingersTurnEvenlyAllTheWayRound) {
    const auto pad = Pad("TouchableV2: {layerMask: [8]}")->Get<TouchableV2>();
    Inject::TouchDown(0, kMiddle);
    Inject::TouchDown(1, kMiddle + Vec2(300, 0));
    // The third finger is left out, as the list of two touches below shows.
    Inject::TouchDown(2, kMiddle + Vec2(0, 300));
    Step();
    ASSERT_TRUE(pad->gestureAttiva);
    EXPECT_EQ(pad->listaTocchi.size(), 2u);
    // Finger 1 circles finger 0 in steps of 10 degrees. Somewhere on the way round a plain angle
    // jumps by 360, and the reported change has to stay 10 there too.
    for (int angle = 10; angle <= 360; angle += 10) {
        Inject::TouchMove(1, kMiddle + Rotated({300, 0}, static_cast<float>(angle)));
        Step();
        EXPECT_NEAR(pad->gestureAttiva->deltaRotazione, 10, 0.1) << angle;
    }
    Inject::TouchUp(0);
    Step();
    EXPECT_FALSE(pad->gestureAttiva);
}

TEST_F(ToyTouch, APinchCanShutOutTheOtherGestures) {
    Pad("TouchableV2: {layerMask: [8], debug_log: true, permettiSoloUnGestureAllaVolta: true, sogliaDistanzaDrag: 9}");
    Inject::TouchDown(0, kMiddle);
    Inject::TouchDown(1, kMiddle + Vec2(100, 0));
    Step();
    Heard();
    // The first move stretches the pair from 100 to 200 pixels and starts the pinch. The second
    // turns it by about 72 degrees and stretches it to 316, yet only the pinch may report.
    for (const Vec2& to : {Vec2(200, 0), Vec2(100, 300)}) {
        Inject::TouchMove(1, kMiddle + to);
        Step();
    }
    EXPECT_EQ(Heard(), "OnPinchBegin OnPinchChanged");
}

} // namespace
} // namespace dawdle::test
