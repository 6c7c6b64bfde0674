/*
 * Counts popped peas and renews the pod when the count reaches the number of peas. A pointer event
 * leads to Pisello::Premuto, which reports to the pod through PremiPisello; the last report starts
 * Renew, which ends by calling Alza on the peas. Until then a popped pea ignores the pointer, so
 * it is counted once per pod.
 */
#include "toys/pea_pod.h"

#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr double kRenewStep = 0.3;
constexpr float kAwayY = -15;
constexpr float kDropFrom = 35; ///< how far above its place a full pod comes in
constexpr float kPitchSpread = 0.1f;
constexpr int kPopVibration = 7;

} // namespace

void GestorePisello::PremiPisello() {
    if (++premuti == static_cast<int>(piselli.size())) Resetta();
}

// The popped pod rests for 0.3 seconds and slides for 0.3 more, and only then is it refilled, out
// of sight of its place. From a y of -15 the jump takes it to 20, and the last tween brings it to
// the height stored at creation.
Routine GestorePisello::Renew() {
    ++baccelli;
    co_await Seconds(kRenewStep);
    Tween::MoveY(object, kAwayY, static_cast<float>(kRenewStep));
    co_await Seconds(kRenewStep);
    // The number shown is read back from the text itself, so a text that doesn't start with a
    // number counts as 0 and becomes 1.
    if (contatore) contatore->SetText(std::to_string(std::atoi(contatore->text.c_str()) + 1));
    object->SetPosition(object->Position() + Vec3(0, kDropFrom, 0));
    Tween::MoveY(object, startPosition.y, static_cast<float>(kRenewStep));
    premuti = 0;
    for (const Ref<Pisello>& pea : piselli)
        if (pea) pea->Alza();
}

void Pisello::OnEnable() {
    if (!spriteRenderer) spriteRenderer = object->Get<Sprite>();
}

void Pisello::OnPointerDown(const PointerEvent&) {
    if (!premuto) Premuto();
}

void Pisello::OnPointerOver(const PointerEvent&) {
    if (!premuto && Input::PointerHeld()) Premuto();
}

void Pisello::Premuto() {
    premuto = true;
    if (spriteRenderer) spriteRenderer->image = spritePremuto;
    GestoreSuoni::Instance()->Play(suono, 1, kPitchSpread, 1, 0);
    Box::Vibrate(kPopVibration);
    if (piselloBullet && traiettoriaBullet) {
        piselloBullet->SetActive(true);
        Tween::Move(piselloBullet, traiettoriaBullet->Position(), velocitaBullet).Easing(curvaAnimazione);
    }
    if (gestorePisello) gestorePisello->PremiPisello();
}

void Pisello::Alza() {
    premuto = false;
    if (spriteRenderer) spriteRenderer->image = spriteAlzato;
    if (!piselloBullet) return;
    // The flight has to end before the pea is put back, or a tween still running, as one longer
    // than 0.6 seconds can be for the last pea, would drag it away again.
    Tween::KillOf(piselloBullet);
    if (startPositionBullet) piselloBullet->SetPosition(startPositionBullet->Position());
    piselloBullet->SetActive(false);
}

REGISTER_COMPONENT(GestorePisello, piselli, premuti, baccelli, contatore, PremiPisello, Resetta);
REGISTER_COMPONENT(Pisello, premuto, spriteAlzato, spritePremuto, piselloBullet, traiettoriaBullet, startPositionBullet,
                   curvaAnimazione, velocitaBullet, suono, gestorePisello, Premuto, Alza);

} // namespace dawdle
