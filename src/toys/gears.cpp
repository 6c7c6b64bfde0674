/*
 * Reads the crank's angle from its position around the pivot, and from it turns the gears and
 * sounds the ratchet, once a frame. Travel adds up by comparing with oldAngolo, which is therefore
 * updated after the comparison. Without a crank or pivot just the timer runs.
 */
#include "toys/gears.h"

#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr float kTimerLimit = 10;
constexpr float kQuietSeconds = 0.1f; ///< no click while the toy settles
constexpr float kPitchSpread = 0.1f;
constexpr int kClickVibration = 5;

} // namespace

void GestoreIngranaggi::OnFrame() {
    if (timer < kTimerLimit) timer += Time::Delta();
    if (!manovella || !pernoManovella) return;

    const Vec2 arm = Vec2(manovella->Position() - pernoManovella->Position());
    const float length = Length(arm);
    angoloFake = length > 0 ? glm::degrees(std::acos(std::clamp(arm.y / length, -1.f, 1.f))) : 0;
    // The arc cosine can't tell left from right: a level arm gives 90 either way, which stays 90
    // on the right and becomes 270 on the left.
    angolo = arm.x < 0 ? 360 - angoloFake : angoloFake;

    // Travel counts without sign, and passing twelve o'clock is a jump of nearly a whole turn.
    angoliSomma += std::abs(angolo - oldAngolo);
    if (timer < kQuietSeconds) angoliSomma = 0;
    if (angoliSomma > sogliaSuono) {
        GestoreSuoni::Instance()->Play(suono, 1, kPitchSpread, 1, 0, false);
        Box::Vibrate(kClickVibration);
        angoliSomma = 0;
    }
    oldAngolo = angolo;

    for (std::size_t i = 0; i < ingranaggi.size(); ++i) {
        const Ref<Object>& gear = ingranaggi[i];
        if (!gear) continue;
        const Vec3 euler = gear->Euler();
        // A gear without a ratio stands still. At crank 90, ratio 0.5 gives 315 and ratio -0.5
        // gives 405, which is 45.
        const float ratio = i < damping.size() ? damping[i] : 0;
        gear->SetEuler({euler.x, euler.y, 360 - angolo * ratio});
    }
    if (manovellaRigid) velocitaManovella = Length(manovellaRigid->velocity);
}

REGISTER_COMPONENT(GestoreIngranaggi, suono, angolo, angoloFake, manovella, pernoManovella, ingranaggi, damping,
                   velocitaManovella, angoliSomma, oldAngolo, manovellaRigid, sogliaSuono, timer);
REGISTER_COMPONENT(Ingranaggi);

} // namespace dawdle
