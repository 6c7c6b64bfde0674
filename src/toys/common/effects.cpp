/*
 * Runs small independent effects: a push and a glow that go to and fro each frame, and two ways to
 * destroy an object by its particles, one with a delay set once and one by asking each frame.
 */
#include "toys/common/effects.h"

#include "engine/render/renderer.h"

namespace dawdle {

void LavaLamp::OnFrame() {
    if (!areaEffector) return;
    areaEffector->forceMagnitude += Time::Delta() * velocita * modSu;
    // The sign is set, not flipped: a force still past the limit after a shorter frame keeps
    // heading back instead of turning outward again.
    if (areaEffector->forceMagnitude > forzaMassima)
        modSu = -1;
    else if (areaEffector->forceMagnitude < -forzaMassima)
        modSu = 1;
}

void SpereGlowCtrl::OnEnable() {
    if (mat) return;
    if (const Ref<Renderer> renderer = object->Get<Renderer>()) mat = renderer->material;
}

void SpereGlowCtrl::OnFrame() {
    // At speed 15 the climb from 0 to 5 takes a third of a second, and the fall as long.
    value = PingPong(Time::Now() * speed, 5);
    if (mat) mat->numbers["_Strength"] = value;
}

void DestroyParticles::OnEnable() {
    // Enabling the object again must not schedule a second removal.
    if (scheduled) return;
    scheduled = true;
    const Ref<Particles> particles = object->Get<Particles>();
    Destroy(object, particles ? particles->duration : 0);
}

void ParticleAutoDestroy::OnEnable() {
    if (!ps) ps = object->Get<Particles>();
}

void ParticleAutoDestroy::OnFrame() {
    // Without particles `ps` stays null and the object is kept, whereas DestroyParticles removes
    // such an object with no delay.
    if (ps && !ps->IsAlive()) Destroy(object);
}

REGISTER_COMPONENT(LavaLamp, areaEffector, forzaMassima, velocita, modSu);
REGISTER_COMPONENT(SpereGlowCtrl, mat, value, speed);
REGISTER_COMPONENT(ShineRotate, xSpeed, ySpeed, zSpeed);
REGISTER_COMPONENT(DestroyParticles);
REGISTER_COMPONENT(ParticleAutoDestroy, ps);

} // namespace dawdle
