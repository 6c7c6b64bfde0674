/*
 * Moves, turns, scales and shakes toy objects, with one small component for each behaviour. The
 * frame callbacks work out a pose from a clock, a timer or another object and write it straight to
 * the object, so two components that set the same property of one object overwrite each other.
 * Those that move about a starting pose read it once in `OnStart`. The speed cap works on a body's
 * velocity in the physics step, while the flinging waits until something calls it.
 */
#include "toys/common/motion.h"

#include "engine/game_kit.h"

namespace dawdle {
namespace {

/// The curve, mirrored again and again before and after its keys.
float EvaluateToAndFro(const Curve& curve, float time) {
    // Fewer than two keys span no time to bounce within.
    if (curve.keys.size() < 2) return curve.Evaluate(time);
    const float first = curve.keys.front().time;
    // PingPong counts from the first key, so that key's time is taken off and put back: with
    // `first` 1 and `Duration()` 3, time 4 gives PingPong(3, 2) = 1 and the curve is read at 2.
    return curve.Evaluate(first + PingPong(time - first, curve.Duration() - first));
}

} // namespace

void Muovi::OnFrame() {
    // The sine follows the game clock rather than the time since `OnStart`, so the first frame may
    // already be away from the start.
    object->SetPosition(_startPosition + Amplitude() * std::sin(Time::Now()));
}

void MuoviNuovo::OnStart() {
    posizioneIniziale = (posizioneInizialeTrans ? posizioneInizialeTrans : object)->Position();
    // Set first as the fallback: `AggiornaPosizioni` replaces it only when there is an end object.
    posizioneFinaleVettore = posizioneIniziale + vettoreMovimento;
    AggiornaPosizioni();
}

void MuoviNuovo::AggiornaPosizioni() {
    if (posizioneInizialeTrans) posizioneIniziale = posizioneInizialeTrans->Position();
    if (posizioneFinale) posizioneFinaleVettore = posizioneFinale->Position();
}

void MuoviNuovo::OnFrame() {
    const float curveTime = (timeIndipendent ? Time::RealNow() : Time::Now()) * velocita;
    if (callbackAnimazione.BindingCount() > 0) {
        const float currentKeyframe = std::fmod(curveTime, 1.f);
        // The phase jumps against the direction of travel only where it wraps. At `velocita` 2,
        // going from 0.98 to 0.03 gives -0.95 * 2 < 0 and raises; an ordinary step gives a
        // positive product. The factor makes this hold for negative speeds too.
        if ((currentKeyframe - std::exchange(oldKeyframe, currentKeyframe)) * velocita < 0) callbackAnimazione.Raise();
    }
    if (aggiornaPosizioni) AggiornaPosizioni();
    // Unclamped, so a curve that leaves 0 to 1 can overshoot either end.
    object->SetPosition(LerpUnclamped(posizioneIniziale, posizioneFinaleVettore, EvaluateToAndFro(curva, curveTime)));
}

void Segui::OnStart() {
    // Without a target at the start the offset stays zero, and one assigned later is followed to
    // its very position.
    if (target) offset = object->Position() - target->Position();
}

void Segui::OnLateFrame() {
    if (!target) return;
    const Vec3 goal = target->Position() + offset;
    object->SetPosition(velocitaFollow == 0 ? goal : Lerp(object->Position(), goal, Time::Delta() * velocitaFollow));
}

void SeguiDistanza::OnFrame() {
    if (figlio) figlio->SetPosition(Lerp(figlio->Position(), object->Position(), Time::Delta() * velocita));
}

void LookAt::OnLateFrame() {
    if (!target) return;
    // An ignored coordinate is multiplied by 0: with `x` set, (3, 4, 0) becomes (0, 4, 0).
    const Vec3 away = (object->Position() - target->Position()) * Vec3(!x, !y, !z);
    // A zero vector has no direction, so the last rotation stays.
    if (away == kZero) return;
    const Vec3 direction = invertiAsse ? -away : away;
    object->SetRotation(asseLocalUp == Asse::z ? LookRotation(direction)
                                               : FromToRotation(asseLocalUp == Asse::x ? kRight : kUp, direction));
}

void Rotazione::OnFrame() {
    object->Rotate({0, 0, velocita * Time::Delta()});
}

void Scala::OnFrame() {
    // Lerp holds negative sines at 0, which makes the rest: with `scalaFinale` 1.5, a sine of 0.5
    // gives 1.25 and one of -0.5 gives 1.
    object->SetLocalScale(scalaIniziale * Lerp(1.f, scalaFinale, std::sin(Time::RealNow() * velocita)));
}

void LimitSpeed::OnCreate() {
    if (!rigid) rigid = object->Get<Body3D>();
}

void LimitSpeed::OnPhysicsStep() {
    rigid->velocity = ClampLength(rigid->velocity, maxSpeed);
}

void Shake::Scuoti() {
    for (const auto& body : rigid) {
        // Replaces the velocity instead of adding to it, so repeated shakes don't build up speed.
        if (body) body->velocity = Vec3{RandomFloat(-1, 1), RandomFloat(-1, 1), 0} * potenzaShake;
    }
}

void Shake::SetRigidbody(const std::vector<Ref<Object>>& objects) {
    rigid.clear();
    for (const auto& each : objects) rigid.push_back(each->Get<Body3D>());
}

void Shaker::OnFrame() {
    timer += Time::Delta();
    if (timer < tempo) return;
    // Measured from the fixed start, so the jumps never add up to a drift.
    object->SetPosition(posizioneIniziale + raggio * Vec3{RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)});
    timer = 0;
}

REGISTER_COMPONENT(Muovi, velocita);
REGISTER_DERIVED(MuoviVelocita, Muovi, tempo);
REGISTER_COMPONENT(MuoviNuovo, vettoreMovimento, velocita, timeIndipendent, curva, aggiornaPosizioni, posizioneFinale,
                   posizioneInizialeTrans, callbackAnimazione, AggiornaPosizioni);
REGISTER_COMPONENT(Segui, target, velocitaFollow);
REGISTER_COMPONENT(SeguiDistanza, figlio, velocita);
REGISTER_COMPONENT(LookAt, target, asseLocalUp, invertiAsse, x, y, z);
REGISTER_COMPONENT(Rotazione, velocita);
REGISTER_COMPONENT(Scala, scalaFinale, velocita);
REGISTER_COMPONENT(LimitSpeed, maxSpeed, rigid);
REGISTER_COMPONENT(GravitySetter, vettoreGravita);
REGISTER_COMPONENT(Shake, potenzaShake, rigid, Scuoti);
REGISTER_COMPONENT(Shaker, raggio, tempo);
REGISTER_COMPONENT(TriggerCallback, callbackEnter, callbackStay, callbackExit);

} // namespace dawdle
