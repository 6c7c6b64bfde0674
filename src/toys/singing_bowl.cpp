/*
 * Tells a tap from a rub by how long one finger stays down, and drives the mallet and two sounds
 * from it. A press that hits the bowl sets toccato and swings the mallet at once, but the strike
 * is heard only on release, if that comes soon enough. Past the threshold, travel round the rim
 * feeds a hum level that drains every frame.
 */
#include "toys/singing_bowl.h"

#include <cmath>

#include "engine/physics3d/physics3d.h"
#include "toys/input/one_finger.h"

namespace dawdle {

float SingingBowl::Rilevamento(Vec3 punto, Vec3 centro) {
    const Vec3 d{centro.x - punto.x, 0, centro.z - punto.z};
    if (Length(d) == 0) return 0;
    // The arc cosine gives only 0 to 180, so the sign of x picks the side: d = (-1, 0, 0) gives
    // 90, returned as 270. The clamp keeps rounding from pushing the argument out of range.
    const float a = kRadToDeg * std::acos(Clamp(Normalized(d).z, -1.f, 1.f));
    return d.x < 0 ? 360 - a : a;
}

void SingingBowl::OnFrame() {
    const float dt = Time::Delta();
    if (const auto touch = SampleOneFinger(inputGiu, inputOn, inputSu)) inputPosition = Vec3(touch->position, 0);
    if (inputGiu) Strike();
    if (inputOn) {
        timerInputGiu += dt;
        if (timerInputGiu > sogliaTap && toccato) Rub(dt);
    }
    if (inputSu && toccato) {
        toccato = false;
        if (timerInputGiu <= sogliaTap) {
            suonoDong->PlayOnce(suonoDongClip);
            Box::Vibrate(4);
        }
        timerInputGiu = 0;
    }
    if (volume > 0) volume -= dt * velocitaFadeOutVolume;
    // Gain and loss are both in by now. At the default rates the hum holds steady at 125 degrees a
    // second, since 125 * 0.002 = 0.25.
    volume = Clamp01(volume);
    suono->volume = Lerp(suono->volume, volume, dt * volumeLerpSpeed);
}

void SingingBowl::Strike() {
    constexpr float kRayLength = 100, kAlzata = -40, kColpo = -20, kDurata = 0.1f;
    const auto hit = Physics3D::Raycast(teleCamera->ScreenRay(Vec2(inputPosition)), kRayLength, layerMask);
    // A press that misses leaves toccato unset, so holding or releasing it makes no sound.
    if (!hit) return;
    toccato = true;
    puntatore->SetPosition(hit->point);
    timerInputGiu = 0;
    angolo = Rilevamento(puntatore->Position(), collisore->Position());
    const Vec3 perno = pernoMazza->LocalEuler();
    pernoMazza->SetLocalEuler({perno.x, angolo - 180, perno.z});
    // Starts the travel from this touch, so the first rub does not count the way from the previous
    // one.
    oldAngolo = angolo;
    // A swing still running would overwrite the raised pose set below.
    Tween::KillOf(mazza);
    const Vec3 tilt = mazza->LocalEuler();
    mazza->SetLocalEuler({kAlzata, tilt.y, tilt.z});
    Tween::LocalRotate(mazza, {kColpo, tilt.y, tilt.z}, kDurata).Easing(Ease::OutQuad);
}

void SingingBowl::Rub(float dt) {
    constexpr float kRayLength = 100;
    const auto hit = Physics3D::Raycast(teleCamera->ScreenRay(Vec2(inputPosition)), kRayLength, layerMask2);
    if (!hit) return;
    puntatore->SetPosition(hit->point);
    angolo = Rilevamento(puntatore->Position(), collisore->Position());
    const Vec3 perno = pernoMazza->LocalEuler();
    pernoMazza->SetLocalEuler({perno.x, LerpAngle(perno.y, angolo - 180, dt * lerpSpeed), perno.z});
    // Round the rim by the short way: crossing north is a step of a few degrees, not of nearly a whole turn.
    volume += modificatoreVolume * std::abs(DeltaAngle(oldAngolo, angolo));
    oldAngolo = angolo;
}

REGISTER_COMPONENT(SingingBowl, teleCamera, layerMask, layerMask2, puntatore, collisore, pernoMazza, mazza, sogliaTap,
                   lerpSpeed, modificatoreVolume, velocitaFadeOutVolume, volumeLerpSpeed, suono, suonoDong,
                   suonoDongClip, toccato, timerInputGiu, angolo, oldAngolo, volume, inputGiu, inputSu, inputOn);

} // namespace dawdle
