/*
 * Swims fish to and fro and answers one finger. A frame samples the touch first, since the
 * landing, holding and lifting flags drive the rest: a landing on the glass starts flights, one on
 * the food box starts feeding until the lift. Tweens move a fish while a routine times its
 * crossings; a flight stops that routine and starts a fresh one when it ends. The per-fish lists
 * share the index of pesci.
 */
#include "toys/aquarium.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "shell/box.h"
#include "toys/input/one_finger.h"

namespace dawdle {

void Acquario::OnStart() {
    teleCamera = Camera::Main();
    if (ciboTrans) ciboParticle = ciboTrans->Get<Particles>();
    const std::size_t count = pesci.size();
    isFleeing.assign(count, false);
    swimming.assign(count, {});
    fleeing.assign(count, {});
    // Fish beyond the given list get 8 seconds, so the per-fish lookups stay in range.
    velocitaPesci.resize(count, 8);
    for (std::size_t i = 0; i < count; ++i) {
        const int n = static_cast<int>(i);
        int way = -1;
        if (RandomFloat(0, 1) >= 0.5f) {
            CambiaScala(n, -1);
            way = 1;
        }
        swimming[i] = StartRoutine(Cammina(n, way));
        if (i < pesciSkin.size() && pesciSkin[i] && !materiali.empty())
            pesciSkin[i]->material = materiali[RandomIndex(materiali)];
    }
}

void Acquario::OnFrame() {
    Sample();
    if (inputGiu) Press();
    const float t = Time::Now();
    if (inputOn && isFeeding) Feed(t);
    if (inputSu && isFeeding) {
        isFeeding = false;
        if (ciboParticle) ciboParticle->Stop();
    }
    // Turns the sine's -1 to 1 into a shape weight of 0 to 100.
    if (acquarioOndoso) acquarioOndoso->SetWeight(0, (std::sin(t * velocitaOnde) + 1) * 50);
    for (std::size_t i = 0; i < pesciSkin.size() && i < velocitaPesci.size(); ++i)
        if (pesciSkin[i]) pesciSkin[i]->SetWeight(0, (std::sin(t * velocitaPesci[i] * 0.7f) + 1) * 50);
}

void Acquario::CambiaScala(int numeroPesce, int direzione) {
    const Ref<Object>& fish = pesci.at(numeroPesce);
    const Vec3 scale = fish->LocalScale();
    // The absolute value makes the call repeatable: an x of -2 with direction -1 stays -2 instead
    // of flipping back.
    fish->SetLocalScale({std::abs(scale.x) * static_cast<float>(direzione), scale.y, scale.z});
}

Routine Acquario::Cammina(int numeroPesce, int direzione) {
    const Ref<Object> fish = pesci.at(numeroPesce);
    const float seconds = velocitaPesci.at(numeroPesce);
    for (int way = direzione;; way = -way) {
        // A tween that feeding paused is never resumed: it goes as the next crossing begins.
        Tween::KillOf(fish);
        Tween::MoveX(fish, std::abs(limiteDx->Position().x) * static_cast<float>(way), seconds);
        // Waits on time, not on the tween: a crossing paused by food still ends here, and the next
        // starts from wherever the fish stopped.
        co_await Seconds(seconds);
        CambiaScala(numeroPesce, way);
    }
}

Routine Acquario::Scappa(int numeroPesce, float pos) {
    const Ref<Object> fish = pesci.at(numeroPesce);
    isFleeing.at(numeroPesce) = true;
    // The crossing routine could otherwise turn the fish and kill the flight's tween midway.
    swimming.at(numeroPesce).Stop();
    Tween::KillOf(fish);
    const float seconds = FleeSeconds(fish->Position().x);
    const bool right = fish->Position().x >= pos;
    CambiaScala(numeroPesce, right ? -1 : 1);
    Tween::MoveX(fish, (right ? limiteDx : limiteSx)->Position().x, seconds);
    co_await Seconds(seconds);
    swimming.at(numeroPesce) = StartRoutine(Cammina(numeroPesce, right ? 1 : -1));
    isFleeing.at(numeroPesce) = false;
}

void Acquario::Mangia(int numeroPesce, float pos) {
    const Ref<Object>& fish = pesci.at(numeroPesce);
    CambiaScala(numeroPesce, pos <= fish->Position().x ? 1 : -1);
    Tween::PauseOf(fish);
}

float Acquario::FleeSeconds(float x) const {
    constexpr float kFlight = 3, kNearest = 1;
    // With the right limit at 6, a fish at 0 takes 3 / 6 = 0.5 s. Gaps under 1 count as 1, which
    // rules out a division by zero.
    return kFlight / std::max(std::abs(limiteDx->Position().x - x), kNearest);
}

void Acquario::Sample() {
    if (const auto touch = SampleOneFinger(inputGiu, inputOn, inputSu)) inputPosition = Vec3(touch->position, 0);
}

void Acquario::Press() {
    constexpr float kLength = 100, kReach = 3;
    if (!teleCamera) return;
    const Ray ray = teleCamera->ScreenRay(Vec2(inputPosition));
    if (Physics3D::Raycast(ray, kLength, layerMaskVetro)) {
        Box::Vibrate(7);
        GestoreSuoni::Instance()->Play(suonoTap, 1, 0.15f, 1, 0);
        const Vec3 tap = teleCamera->ScreenToWorld(inputPosition);
        for (std::size_t i = 0; i < pesci.size(); ++i) {
            const Vec3 fish = pesci[i]->Position();
            // The tap is given the fish's depth, so just x and y count: a tap at (1, 2) reaches a
            // fish at (3, 2). A fleeing fish is left alone, or a second flight would overlap the
            // first.
            if (!isFleeing[i] && Length(Vec3(tap.x, tap.y, fish.z) - fish) < kReach)
                fleeing[i] = StartRoutine(Scappa(static_cast<int>(i), tap.x));
        }
    } else if (Physics3D::Raycast(ray, kLength, layerMaskCibo)) {
        isFeeding = true;
        if (ciboParticle) ciboParticle->Play();
    }
}

void Acquario::Feed(float t) {
    constexpr float kNear = 2;
    const float p = teleCamera->ScreenToWorld(inputPosition).x;
    if (ciboTrans) {
        const Vec3 at = ciboTrans->Position();
        // Closes half the gap per frame: from 0 towards 4 the food goes to 2, 3, 3.5.
        ciboTrans->SetPosition({Lerp(at.x, p, 0.5f), at.y, at.z});
    }
    GestoreSuoni::Instance()->Play(suonoCibo, 1, 0.1f, 1, 1, true);
    if (ciboScatola) {
        const Vec3 local = ciboScatola->LocalPosition();
        ciboScatola->SetLocalPosition({local.x, 0.87f + 0.5f * std::sin(20 * t), local.z});
    }
    // Repeated while the finger is held, so a fish whose next crossing begins near the food is
    // paused again.
    for (std::size_t i = 0; i < pesci.size(); ++i)
        if (std::abs(pesci[i]->Position().x - p) < kNear) Mangia(static_cast<int>(i), p);
}

REGISTER_COMPONENT(Acquario, ciboTrans, ciboScatola, ciboParticle, isFeeding, suonoTap, suonoCibo, acquarioOndoso,
                   materiali, pesciSkin, pesci, velocitaPesci, velocitaOnde, isFleeing, limiteDx, limiteSx, inputGiu,
                   inputSu, inputOn, inputPosition, teleCamera, layerMaskVetro, layerMaskCibo);

} // namespace dawdle
