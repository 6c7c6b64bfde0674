/*
 * Turns one drag into one shot. OnPress puts the ball back on the tee and opens the aim, OnKeep
 * works out direction and power from the finger's place, and Lancia closes the aim and fires. The
 * member isOnSceneObject carries the aim from call to call, so OnKeep and Lancia ignore a drag
 * that began off the touch area.
 */
#include "toys/minigolf.h"

#include <algorithm>
#include <string>

namespace dawdle {
namespace {

constexpr float kPowerPerUnit = 0.6f, kMinPower = 5, kMaxPower = 8;
constexpr float kArrowStretch = 6; ///< the arrow's length factor runs from 1 to 7
constexpr float kHoleSpeedLimit = 200;

} // namespace

void Minigolf::OnPress(const Tocco& tocco) {
    if (!tocco.isOnSceneObject) return;
    if (trigger) trigger->SetLocalScale(Vec3(kAimingTouchScale));
    isOnSceneObject = true;
    ResetPalla();
}

void Minigolf::OnKeep(const Tocco& tocco) {
    if (!isOnSceneObject) return;
    if (traiettoria) traiettoria->SetActive(true);
    // Runs from the finger to the tee, so the ball flies against the pull. It keeps its length and
    // Lancia multiplies it by potenza, so the pull counts twice: a pull of 2 gives a power of 6.2
    // and a speed of 12.4, a pull of 5 gives 8 and 40.
    direzioneLancio = spawer->Position() - tocco.posizioneWorld;
    const float pull = Length(direzioneLancio);
    potenza = std::min(kPowerPerUnit * pull + kMinPower, kMaxPower);
    if (freccia) freccia->SetLocalScale({1, 1, (potenza - kMinPower) / (kMaxPower - kMinPower) * kArrowStretch + 1});
    const Vec3 flat{direzioneLancio.x, 0, direzioneLancio.z};
    // With the finger straight above or below the tee there is no heading to normalise, so both
    // markers keep their last rotation.
    if (Length(flat) < 1e-4f) return;
    const Vec3 n = Normalized(flat);
    if (freccia) freccia->SetRotation(LookRotation(-n));
    if (traiettoria) traiettoria->SetRotation(LookRotation(n));
}

void Minigolf::Lancia(const Tocco& tocco) {
    if (!isOnSceneObject) return;
    // A finger that lifts off the touch area takes its aim back without shooting.
    StopAiming();
    if (tocco.isOnSceneObject && pallina) pallina->velocity = direzioneLancio * potenza;
}

void Minigolf::StopAiming() {
    if (trigger) trigger->SetLocalScale(Vec3(kTouchScale));
    isOnSceneObject = false;
    if (freccia) freccia->SetActive(false);
    if (traiettoria) traiettoria->SetActive(false);
}

void Minigolf::OnPhysicsStep() {
    if (pallina && Length(pallina->velocity) > kMaxSpeed) pallina->velocity = Normalized(pallina->velocity) * kMaxSpeed;
}

void Minigolf::ResetPalla() {
    if (freccia) {
        freccia->SetActive(true);
        freccia->SetLocalScale(Vec3(1));
    }
    if (pallina) {
        pallina->object->SetPosition(spawer->Position());
        pallina->object->SetRotation({});
        pallina->velocity = kZero;
        pallina->angularVelocity = kZero;
    }
    if (sciaPallina) {
        sciaPallina->Clear();
        // The second Clear, put off by a zero delay, also removes a streak drawn by the jump to
        // the tee after the first one.
        Delay(this, 0, [this] { sciaPallina->Clear(); });
    }
}

void Minigolf::TriggerBuca(const std::string&) {
    if (!pallina || Length(pallina->velocity) >= kHoleSpeedLimit) return;
    GestoreSuoni::Instance()->Play(applauso, 1, 0, 1, 0, false);
    if (particelleVittoria) particelleVittoria->Play();
    ResetPalla();
    ++punti;
    if (scrittaPunti) scrittaPunti->SetText(std::to_string(punti));
    if (posizioniBuche.empty()) return;
    // With three places the index runs 0, 1, 2, 0; with one it stays at 0.
    indiceBuca = indiceBuca + 1 < std::ssize(posizioniBuche) ? indiceBuca + 1 : 0;
    if (buca) buca->SetPosition(posizioniBuche[indiceBuca]->Position());
}

REGISTER_COMPONENT(Minigolf, pallina, spawer, sciaPallina, freccia, traiettoria, particelleVittoria, scrittaPunti,
                   punti, direzioneLancio, potenza, applauso, buca, posizioniBuche, indiceBuca, isOnSceneObject,
                   trigger, OnPress, OnKeep, Lancia, TriggerBuca, ResetPalla);

} // namespace dawdle
