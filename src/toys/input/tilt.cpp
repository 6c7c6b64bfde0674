/*
 * Turns accelerometer readings into toy behaviour in two ways. Shakes are found by comparing each
 * reading with a slow running average, which Reset seeds before the first Shaken call, and they
 * raise events or throw balls. Tilts are scaled into gravity, forces or a wheel's speed. Gravity
 * is set for the whole 2D or 3D world, so two components that set it in the same world overwrite
 * each other.
 */
#include "toys/input/tilt.h"

#include <cmath>

#include "engine/game_kit.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr float kFadedOut = 0.05f;
constexpr float kFadeHeadStart = 0.1f; ///< without it a fade that speeds up as it goes would never begin
constexpr float kRestAfterFade = 1;
constexpr float kBambooDeadZone = 0.1f; ///< g on each side
constexpr float kBambooHang = 1.5f;     ///< the extra pull downwards

/// A unit vector in the screen's plane, in a random direction.
Vec2 RandomThrow() {
    return Normalized(Vec2(RandomFloat(-1, 1), RandomFloat(-1, 1)));
}

} // namespace

void ShakeFilter::Reset() {
    lowPassValue = PlatUtils::isWeb() ? kZero : Input::Acceleration();
}

bool ShakeFilter::Shaken() {
    if (PlatUtils::isWeb()) return false;
    const Vec3 acceleration = Input::Acceleration();
    // With the defaults the average closes 1/60 of the gap per call. From rest at (0, -1, 0), a
    // jolt to (3, -1, 0) moves it to (0.05, -1, 0); the gap left, 2.95, passes the threshold of 2.
    lowPassValue = Lerp(lowPassValue, acceleration, accelerometerUpdateInterval / lowPassKernelWidthInSeconds);
    return Distance(acceleration, lowPassValue) >= shakeDetectionThreshold;
}

void ShakeTrigger::OnFrame() {
    if (Shaken()) Shake();
    if (!hasShaken) return;
    // Each shaken frame restarts the timer, so a shake ends once the readings have stayed quiet
    // for longer than the limit.
    timerShake += Time::RealDelta();
    if (timerShake > tempoPrimaDiConsiderareConclusoLoShake) FineShake();
}

void ShakeTrigger::Shake() {
    if (!hasShaken) callbackInizioShake.Raise();
    callbackShake.Raise();
    hasShaken = true;
    timerShake = 0;
}

void ShakeTrigger::FineShake() {
    callbackFineShake.Raise();
    hasShaken = false;
}

void AccelerometroGravita::OnFrame() {
    Physics3D::SetGravity({Vec2(Input::Acceleration()) * modificatoreGravita, 0});
}

void AccelerometroGravita2D::OnFrame() {
    Physics2D::SetGravity(Vec2(Input::Acceleration()) * modificatoreGravita);
}

void AccelerometroValore::OnFrame() {
    rotazioneScript->velocita = Input::Acceleration().x * velocitaLerp + startVelocity;
    if (Input::PointerPressed() && !MyTool::isTouchGameUIBtn(Input::PointerPosition())) CambiaSprite();
}

void AccelerometroValore::CambiaSprite() {
    // An empty list must stop here, since CrossFade takes remainders by its size.
    if (!isFading && !listaSprite.empty()) StartRoutine(CrossFade());
}

Routine AccelerometroValore::CrossFade() {
    isFading = true;
    onChange.Raise();
    const int count = static_cast<int>(listaSprite.size());
    const Ref<Sprite> outgoing = forwardAttivo ? forward : backward;
    const Ref<Sprite> incoming = forwardAttivo ? backward : forward;
    // The remainder matters for a single picture, where the starting successor, 1, must become 0.
    outgoing->image = listaSprite[indiceSprite % count];
    incoming->image = listaSprite[indiceSpriteSuccessivo % count];
    outgoing->color = kWhite;
    incoming->color = kWhite.WithAlpha(0);
    outgoing->object->SetActive(true);
    incoming->object->SetActive(true);

    while (outgoing->color.a >= kFadedOut) {
        // The two alphas add up to 1, as both move by the same amount. At a step of 0.1 the first
        // frame takes them from 1 and 0 to 0.99 and 0.01, and the weight grows as the outgoing
        // picture fades. `velocitaTransizione` must be above 0, or the loop never ends.
        const float step = Time::Delta() * velocitaTransizione;
        outgoing->SetAlpha(Lerp(outgoing->color.a, 0.f, step * (1 + kFadeHeadStart - outgoing->color.a)));
        incoming->SetAlpha(Lerp(incoming->color.a, 1.f, step * (incoming->color.a + kFadeHeadStart)));
        co_await NextFrame();
    }
    outgoing->object->SetActive(false);
    forwardAttivo = !forwardAttivo;
    indiceSprite = (indiceSprite + 1) % count;
    indiceSpriteSuccessivo = (indiceSprite + 1) % count;
    // `isFading` stays set during the rest, so taps are ignored for this second too.
    co_await Seconds(kRestAfterFade);
    isFading = false;
}

void ControllerPalleNeve::Lean() {
    for (const Ref<Body2D>& body : palleRigid) {
        if (body) body->AddForce(Vec2(inclinazione));
    }
}

void ControllerPalleNeve::Scuoti() {
    for (const Ref<Body2D>& body : palleRigid) {
        if (body) body->AddForce(RandomThrow(), ForceKind::Impulse);
    }
    Box::Vibrate(kShakeVibration);
}

void ControllerStickyBall::OnStart() {
    Physics3D::SetGravity(kStartGravity);
    TiltedBalls::OnStart();
}

// Unlike the snowballs' force, this gravity lasts through the dead zone until the next lean. A
// reading of (0.3, -0.4) with the defaults gives (5.1, -6.8, 0).
void ControllerStickyBall::Lean() {
    Physics3D::SetGravity(inclinazione * modificatoreGravita);
}

void ControllerStickyBall::Scuoti() {
    for (const Ref<Body3D>& body : palleRigid) {
        if (body) body->AddForce(Vec3(RandomThrow() * potenzaShake, 0), ForceKind::Impulse);
    }
    Box::Vibrate(kShakeVibration);
}

void GestoreBamboo::OnFrame() {
    InputMio(Input::Acceleration());
}

void GestoreBamboo::InputMio(Vec3 vettore) {
    // One side beyond the dead zone is enough: (0.05, -1) gives a gravity of about (0.49, -11.31),
    // while (0.05, 0.02) leaves the last one in place.
    if (std::abs(vettore.x) <= kBambooDeadZone && std::abs(vettore.y) <= kBambooDeadZone) return;
    Physics2D::SetGravity({vettore.x * gravita, vettore.y * gravita - kBambooHang});
}

REGISTER_COMPONENT(ShakeTrigger, callbackShake, callbackFineShake, callbackInizioShake,
                   tempoPrimaDiConsiderareConclusoLoShake, accelerometerUpdateInterval, lowPassKernelWidthInSeconds,
                   shakeDetectionThreshold, hasShaken, Shake, FineShake);
REGISTER_COMPONENT(AccelerometroGravita, modificatoreGravita);
REGISTER_COMPONENT(AccelerometroGravita2D, modificatoreGravita);
REGISTER_COMPONENT(AccelerometroValore, rotazioneScript, velocitaLerp, startVelocity, velocitaTransizione, listaSprite,
                   forward, backward, onChange, indiceSprite, isFading, CambiaSprite);
REGISTER_COMPONENT(ControllerPalleNeve, palleRigid, inclinazione, potenzaInclinazione, accelerometerUpdateInterval,
                   lowPassKernelWidthInSeconds, shakeDetectionThreshold, potenzaInclinazioneIniziale, InputMio,
                   SvegliaPalle, Scuoti);
REGISTER_COMPONENT(ControllerStickyBall, palleRigid, inclinazione, potenzaInclinazione, accelerometerUpdateInterval,
                   lowPassKernelWidthInSeconds, shakeDetectionThreshold, potenzaInclinazioneIniziale,
                   modificatoreGravita, potenzaShake, InputMio, SvegliaPalle, Scuoti);
REGISTER_COMPONENT(GestoreBamboo, canne, gravita, InputMio);

} // namespace dawdle
