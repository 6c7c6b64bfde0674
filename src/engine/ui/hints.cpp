/*
 * Runs hints that wait, fade in, play an animation and fade out once the player follows them.
 * `OnFrame` drives it: it advances the age, asks the subclass through `Followed` whether to
 * dismiss, moves the group's alpha and hands `Animate` the time since the delay ended. `HintHand`
 * computes a looping gesture from that time alone, so it keeps no animation state between frames.
 * `KeyHint` just watches the accelerometer.
 */
#include "engine/ui/hints.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace dawdle {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kTapSeconds = 1.1f;  // one showing of the gesture
constexpr float kLandSeconds = 0.3f; // the finger comes down, and later lifts, in this time
constexpr float kRestSeconds = 0.3f; // between showings
constexpr float kRippleSeconds = 0.6f;
constexpr Vec2 kLiftedOffset{14, -22};
constexpr float kLiftedScale = 1.14f;
constexpr float kTiltNoticed = 0.2f; // g away from rest
constexpr float kShakeNoticed = 2;

float Eased(float from, float to, float time) {
    return SmoothStep(0, 1, InverseLerp(from, to, time));
}

void SetOpacity(Object& object, float alpha) {
    object.GetOrAdd<CanvasGroup>()->alpha = alpha;
}

} // namespace

// `OnEnable` is called directly so that a hint that is already active starts over too. Should
// activation have run it as well, the second run only resets the same values.
void Hint::Show() {
    object->SetActive(true);
    OnEnable();
}

void Hint::OnEnable() {
    told = false;
    age = 0;
    dismissed = false;
    SetOpacity(*object, 0);
}

void Hint::OnFrame() {
    age += Time::RealDelta();
    if (Followed()) Dismiss();
    float& alpha = object->GetOrAdd<CanvasGroup>()->alpha;
    // A hint dismissed during its delay has an alpha of 0 still, so it is switched off in the same
    // frame without ever showing.
    alpha = MoveTowards(alpha, !dismissed && age >= delay ? 1.f : 0.f, Time::RealDelta() / kFadeSeconds);
    Animate(std::max(age - delay, 0.f));
    // Alpha is 0 throughout the delay as well, so that alone must not switch the object off.
    if (dismissed && alpha == 0) object->SetActive(false);
}

bool HintHand::Followed() const {
    return Input::PointerPressed();
}

Vec2 HintHand::OnHint(const Object& shown) const {
    Vec2 onScreen = shown.Position();
    if (const Ref<UiRect> rect = shown.GetInParents<UiRect>()) {
        onScreen = rect->WorldToScreen(shown.Position());
    } else if (const Camera* camera = Camera::Main()) {
        onScreen = camera->WorldToScreen(shown.Position());
    }
    // A point that can't be mapped onto the hint falls back to 0, the origin of its own space.
    return RectOf(*object).ScreenToLocal(onScreen).value_or(Vec2(0));
}

Vec2 HintHand::Origin() const {
    return target ? at + OnHint(*target) : at;
}

Vec2 HintHand::Way() const {
    return goal && gesture == HintGesture::Drag ? OnHint(*goal) - Origin() : move;
}

void HintHand::Animate(float seconds) {
    if (!hand || !ripple) return;
    // With a stroke of 1.2 s, a drag lasts 0.6 + 1.2 + 0.3 = 2.1 s: it lands by 0.3, starts to
    // lift at 1.5, is up at 1.8 and rests until 2.1.
    const float period = gesture == HintGesture::Tap ? kTapSeconds : 2 * kLandSeconds + stroke + kRestSeconds;
    const float time = Repeat(seconds, period);
    const float lifts = period - kRestSeconds - kLandSeconds;
    // 1 with the finger up, 0 while it touches. It scales both the hand's offset and its growth.
    const float lifted = 1 - Eased(0, kLandSeconds, time) + Eased(lifts, lifts + kLandSeconds, time);
    const float progress = Eased(kLandSeconds, lifts, time);

    Vec2 tip = Origin();
    const Vec2 way = Way();
    if (gesture == HintGesture::Drag) tip += way * progress;
    // At progress 0 and 1 the tip is at the origin plus `move`, so a circle closes and repeats
    // without a jump.
    if (gesture == HintGesture::Circle) tip += Rotated(move, -360 * progress);
    hand->SetLocalXY(tip + kLiftedOffset * lifted);
    hand->SetLocalScale(Vec3(Lerp(1.f, kLiftedScale, lifted)));
    // A drag goes back to its start unseen.
    const bool jumpsBack = gesture == HintGesture::Drag;
    SetOpacity(*hand, jumpsBack ? Eased(0, kLandSeconds / 2, time) - Eased(period - kRestSeconds, period, time) : 1);

    // `time - spread * kRippleSeconds` is when the current ripple began. With a stroke of 1.2 s
    // ripples begin at 0.3 and 0.9; the one due at 1.5 is left out, as it would start after 1.375,
    // just before the finger lifts. The first test hides the wrapped values from before the
    // landing.
    const float spread = Repeat(time - kLandSeconds, kRippleSeconds) / kRippleSeconds;
    const bool rippling = time >= kLandSeconds && time - spread * kRippleSeconds < lifts - kFadeSeconds / 2;
    ripple->SetLocalXY(tip);
    if (!told && seconds > 0) {
        // Where the hand first lands and which way it goes, as fractions of the screen from the top left, for tools
        // that play in a window.
        told = true;
        // Needs the ripple to be at the tip already, since its position is what gets logged.
        const Vec2 at = RectOf(*ripple).WorldToScreen(ripple->Position()) / Screen::Size();
        const Vec2 share = way / Screen::Size(); // its canvas spans the screen, pixel for pixel
        constexpr const char* kGestures[] = {"tap", "hold", "drag", "circle"};
        Log::Info("A hint shows a {} at {:.3f} {:.3f} moving {:.3f} {:.3f} in {:.2f} s",
                  kGestures[static_cast<int>(gesture)], at.x, 1 - at.y, share.x, -share.y, stroke);
    }
    ripple->SetLocalScale(Vec3(Lerp(0.35f, 1.f, std::sqrt(spread))));
    SetOpacity(*ripple, rippling ? 1 - spread * spread : 0);
}

bool KeyHint::Followed() const {
    const Vec3 reading = Input::Acceleration();
    const bool shaken = Length(reading) > kShakeNoticed;
    // A shake also moves the reading away from rest, so strong readings are kept from counting as
    // a tilt.
    return keys == HintKeys::Shake ? shaken : !shaken && Distance(reading, kDown) > kTiltNoticed;
}

REGISTER_COMPONENT(Hint, delay, Dismiss, Show);
REGISTER_DERIVED(HintHand, Hint, gesture, at, move, stroke, target, goal, hand, ripple);
REGISTER_DERIVED(KeyHint, Hint, keys);

} // namespace dawdle
