/*
 * Drives the toys' shared transitions, button, shake detector and motion components through
 * simulated frames and input. Events are watched through Count, whose tallies are read between
 * steps to show not just that a callback comes but when, and that it does not come twice. The
 * expected values follow from the numbers in each spawned description.
 */
#include "engine/ui/canvas.h"
#include "support/fingers.h"
#include "toys/common/transitions.h"
#include "toys/input/buttons.h"
#include "toys/input/tilt.h"

namespace dawdle::test {
namespace {

/// Keeps count of how often an event is raised.
std::shared_ptr<int> Count(Event<>& event) {
    // The tally is shared with the subscriber, which is tied to no object, so it can still be read
    // after the event's owner is destroyed.
    const auto count = std::make_shared<int>();
    event.Subscribe(Lifetime::Forever(), [count] { ++*count; });
    return count;
}

TEST(ToyTransitions, RunInRealTimeAndLeaveTheElementAsItRested) {
    // With the time scale at zero, a transition that ran on scaled time would never move.
    Time::SetScale(0);
    const auto panel = Spawn(R"(
        use: ui/canvas
        children:
          - position: [10, 20]
            UiRect: {size: 100}
            CanvasGroup: {}
            TransizioniUI: {animazioneInEntrata: true, animazioneInUscita: true, onEnable: true,
              scalaAppari: true, scalaInizialeAppari: 0, movimentoAppari: true, vettoreMovimentoAppari: [100, 0],
              delayMovimentoAppari: 0.2, tempoMovimentoAppari: 0.3, opacitaScompari: true, opacitaFinaleScompari: 0})")
                           ->GetInChildren<TransizioniUI>();
    const auto appeared = Count(panel->callbackAppari);
    // The entrance starts one movement vector before the resting place: 10 - 100 = -90.
    EXPECT_EQ(RectOf(*panel->object).AnchoredPosition(), Vec2(-90, 20));
    Step(39);
    EXPECT_EQ(RectOf(*panel->object).AnchoredPosition(), Vec2(10, 20));
    // Delay and movement end after 0.2 + 0.3 = 0.5 seconds, but the callback comes a little later
    // than the arrival.
    EXPECT_EQ(*appeared, 0);
    Step(10);
    EXPECT_EQ(*appeared, 1);

    panel->Scompari(true);
    Step(25);
    EXPECT_LT(panel->object->Get<CanvasGroup>()->alpha, 0.2f);
    Step(10);
    EXPECT_FALSE(panel->object->ActiveSelf());
    // Once faded out, the panel is switched off and its alpha put back, so that it is not
    // invisible when shown again.
    EXPECT_EQ(panel->object->Get<CanvasGroup>()->alpha, 1);

    // Destroying the panel in mid-entrance must drop the pending callback, so the tally stays at
    // 1.
    panel->Appari();
    DestroyNow(panel->object);
    Step(60);
    EXPECT_EQ(*appeared, 1);
}

TEST(ToyButton, ClicksOnlyWhenLetGoOnIt) {
    const auto button = Spawn("{use: ui/canvas, children: [{UiRect: {size: 200, touchable: true}, Bottone: {}}]}")
                            ->GetInChildren<Bottone>();
    const auto clicks = Count(button->evento);
    PressAt({540, 960});
    // The press starts on the button but ends far outside it.
    SlideTo({100, 100});
    LiftFinger();
    EXPECT_EQ(*clicks, 0);
    TapAt({540, 960});
    EXPECT_EQ(*clicks, 1);
}

TEST(ToyTilt, AShakeEndsOnceAndATiltIsNoShake) {
    const auto trigger = Spawn("ShakeTrigger: {}")->Get<ShakeTrigger>();
    const auto shakes = Count(trigger->callbackShake), ends = Count(trigger->callbackFineShake);
    const auto starts = Count(trigger->callbackInizioShake);
    Step();
    // A steady lean held for many frames must not count as a shake.
    Inject::Tilt(Vec3(1, 0, 0));
    Step(60);
    EXPECT_EQ(*shakes, 0);
    Inject::Tilt(std::nullopt);
    Inject::ShakeDevice();
    Step(30);
    EXPECT_GT(*shakes, 1);
    EXPECT_EQ(*starts, 1) << "once, however many frames the shake lasts";
    // The end is reported after a spell of stillness, not as soon as the shaking stops.
    EXPECT_EQ(*ends, 0);
    StepSeconds(3);
    EXPECT_EQ(*ends, 1);
    Inject::ShakeDevice();
    Step(30);
    EXPECT_EQ(*starts, 2);
}

TEST(ToyMotion, TravelsToAndFroAndIsFollowedAndWatched) {
    // A negative speed must give the same positions and the same number of callbacks.
    for (const int speed : {1, -1}) {
        const auto root = Spawn(fmt::format(R"(
            children:
              - name: mover
                MuoviNuovo: {{vettoreMovimento: [2, 0], velocita: {}, callbackAnimazione: AggiornaPosizioni}}
              - {{name: follower, position: [0, 1], Segui: {{target: "@mover"}}}}
              - {{name: watcher, position: [1, 5, -1], LookAt: {{target: "@mover", y: true, invertiAsse: true}}}})",
                                            speed));
        const auto cycles = Count(root->GetInChildren<MuoviNuovo>()->callbackAnimazione);
        Step(90);
        EXPECT_NEAR(root->Find("mover")->Position().x, 1, 0.05);
        EXPECT_NEAR(root->Find("follower")->Position().x, 1, 0.1);
        // The watcher stands 5 above the mover and 1 behind it, so a forward z of 1 shows that the
        // height is left out of its aim.
        EXPECT_NEAR(root->Find("watcher")->Forward().z, 1, 0.01);
        EXPECT_EQ(*cycles, 1);
        Step(30);
        DestroyNow(root);
    }
}

} // namespace
} // namespace dawdle::test
