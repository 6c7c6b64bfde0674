/*
 * Turns a flick on the board into a dart's flight. `OnFrame` follows one finger from press to
 * release and starts the `Lancia` routine if the flick was quick and long enough. The routine
 * moves `target` to the landing point, flies the dart there and keeps `isLaunching` set meanwhile,
 * so that a second throw can't move the target under a flying dart. On arrival `Conficcato` reads
 * the target again to decide on the applause.
 */
#include "toys/darts.h"

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"
#include "toys/input/one_finger.h"

namespace dawdle {

Vec3 Freccette::WorldPoint() const {
    Vec3 point = teleCamera->ScreenToWorld(inputPosition);
    point.z = 0;
    return point;
}

void Freccette::OnFrame() {
    constexpr float kLongestTouch = 0.5f, kShortestFlick = 1, kRayLength = 100;
    if (const auto touch = SampleOneFinger(inputGiu, inputOn, inputSu))
        inputPosition = {touch->position, teleCamera->object->Position().z};
    // Only a press whose ray hits `layerMask` begins a flick; `toccato` remembers that until the
    // release.
    if (inputGiu && Physics3D::Raycast(teleCamera->ScreenRay(Vec2(inputPosition)), kRayLength, layerMask)) {
        posToccoIniziale = WorldPoint();
        timerTocco = 0;
        toccato = true;
    }
    if (inputOn && toccato) timerTocco += Time::Delta();
    if (!inputSu) return;
    // `isLaunching` is looked at on release, so a press made during a flight can still throw if
    // the finger lifts after it.
    if (!isLaunching && timerTocco < kLongestTouch && toccato) {
        const Vec3 end = WorldPoint();
        // Start minus end, in world units; `LandingPoint` takes a larger y as a higher landing.
        deltaLancio = {posToccoIniziale.x - end.x, posToccoIniziale.y - end.y};
        if (deltaLancio.y >= kShortestFlick) StartRoutine(Lancia());
    }
    // Cleared on every release, thrown or not, so that a later release can't reuse an old starting
    // point.
    toccato = false;
}

// A y of 1 to 6 spans the height from `sotto` to `sopra`; an x of -3 to 3 spans the width, centred
// on x = 0 wherever the side markers stand. A flick of (1.5, 3.5) lands a quarter of the width to
// the right and halfway up. Longer flicks stop at the edges.
Vec3 Freccette::LandingPoint(Vec2 flick) const {
    const float dy = std::clamp(flick.y, 1.f, 6.f) - 1;
    const float dx = std::clamp(flick.x, -3.f, 3.f);
    const float x = dx * (destra->Position().x - sinistra->Position().x) / 6;
    const float y = glm::mix(sotto->Position().y, sopra->Position().y, dy / 5);
    return {x, y, target->Position().z};
}

// At a height of 2.17 or below the share is 1 and the flight lasts `velocita`. Higher up it takes
// longer, at most twice that, from 3.875 on: 0.8 seconds for 0.4.
float Freccette::FlightSeconds(float height) const {
    const float share = std::clamp((height - 2.17f) / -3.41f + 1, 0.5f, 1.f);
    return velocita / share;
}

Routine Freccette::Lancia() {
    constexpr float kSettle = 0.1f;
    scia->SetEnabled(false);
    GestoreSuoni::Instance()->Play(lancio, 1, 0.05f, 1, 0, false);
    isLaunching = true;
    target->SetPosition(LandingPoint(deltaLancio));
    const Vec3 goal = target->Position();
    const float seconds = FlightSeconds(goal.y);
    ombra->SetActive(false);
    freccetta->SetPosition(posizioneIniziale);
    freccetta->SetRotation(rotazioneIniziale);
    // The trail stays off for two frames after the jump back to the start; otherwise it would draw
    // a streak from the last landing point.
    co_await NextFrame();
    co_await NextFrame();
    scia->SetEnabled(true);
    freccetta->LookAt(goal);
    Tween::RotateX(freccetta, 0, seconds);
    Tween::MoveZ(freccetta, goal.z, seconds).Easing(Ease::Linear);
    Tween::MoveX(freccetta, goal.x, seconds).Easing(Ease::Linear);
    // Each axis has its own tween: x and z run evenly while the curve on y makes the arc. Only
    // this one reports the end, so the landing is handled once.
    Tween::MoveY(freccetta, goal.y, seconds).Easing(curvaY).OnComplete(this, [this] { Conficcato(); });
    co_await RealSeconds(seconds + kSettle);
    isLaunching = false;
}

void Freccette::Conficcato() {
    GestoreSuoni::Instance()->Play(conficcato, 1, 0.05f, 1, 0, false);
    ombra->SetActive(true);
    const Vec3 at = target->Position();
    // A rectangle around the middle, edges included, tested on the target and not on the dart.
    if (at.x >= -0.18f && at.x <= 0.18f && at.y >= 1.96f && at.y <= 2.31f)
        GestoreSuoni::Instance()->Play(applausi, 1, 0, 1, 1, false);
}

REGISTER_COMPONENT(Freccette, velocita, freccetta, target, curvaY, ombra, sinistra, destra, sopra, sotto,
                   posizioneIniziale, posToccoIniziale, deltaLancio, inputGiu, inputSu, inputOn, inputPosition,
                   teleCamera, layerMask, timerTocco, toccato, isLaunching, applausi, lancio, conficcato, scia);

} // namespace dawdle
