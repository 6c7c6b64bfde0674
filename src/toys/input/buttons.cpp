/*
 * Runs an animated button and a few small input helpers. A press sets `premuto`, and either a
 * release or an exit ends it through SpringBack, which differs only in its pictures and flag; the
 * release alone also sounds and raises `evento`. Each change of state stops the running animation
 * before it starts its own. The helpers poll the input every frame and raise their event or move
 * their markers.
 */
#include "toys/input/buttons.h"

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "shell/box.h"
#include "toys/input/aim.h"

namespace dawdle {
namespace {

constexpr float kIconPressedScale = 0.9f;
constexpr float kIconSeconds = 0.07f;
constexpr int kPressVibration = 20;
constexpr float kKeepRayLength = 100;
constexpr int kMarkers = 10;
constexpr float kMarkerPastNearClip = 0.1f;

} // namespace

void Bottone::OnPointerUp(const PointerEvent&) {
    // Leaving the button has already cleared `premuto`, so a finger that slides off and lifts
    // later does not click.
    if (premuto) Lasciato();
}

void Bottone::OnPointerExit(const PointerEvent&) {
    if (premuto) Cancellato();
}

void Bottone::Premuto() {
    premuto = true;
    canPress = false;
    // Comes before the new routine, or two animations would take turns writing to `sfondo`.
    CancellaAnimazioni();
    StartRoutine(Animate(spritePremuto, &Bottone::isPressing));
    if (icona) Tween::Scale(icona, kIconPressedScale, kIconSeconds).RealTime();
    if (suonoPremuto) GestoreSuoni::Instance()->Play(suonoPremuto, 1, randomPitchPremuto);
    Box::Vibrate(kPressVibration);
}

void Bottone::Lasciato() {
    SpringBack(spriteRelease, &Bottone::isReleasing);
    if (suonoLasciato) GestoreSuoni::Instance()->Play(suonoLasciato, 1, randomPitchLasciato);
    evento.Raise();
}

void Bottone::Cancellato() {
    SpringBack(spriteCancel, &Bottone::isCancelling);
}

void Bottone::SpringBack(const std::vector<Asset<Picture>>& pictures, bool Bottone::* running) {
    CancellaAnimazioni();
    premuto = false;
    canPress = true;
    StartRoutine(Animate(pictures, running));
    if (icona) Tween::Scale(icona, 1.f, kIconSeconds).Easing(curvaIcona).RealTime();
}

void Bottone::CancellaAnimazioni() {
    StopAllRoutines();
    // A stopped routine never reaches the line that clears its flag, so all three are cleared
    // here.
    isPressing = isReleasing = isCancelling = false;
}

// The pictures are taken by value because the routine outlives the call that starts it and needs
// its own list across the waits. Three pictures at 0.05 seconds each take 0.15 seconds; an empty
// list ends at once.
Routine Bottone::Animate(std::vector<Asset<Picture>> pictures, bool Bottone::* running) {
    this->*running = true;
    for (const auto& picture : pictures) {
        if (sfondo) sfondo->image = picture;
        co_await RealSeconds(velocitaAnimazione);
    }
    this->*running = false;
    canPress = true;
}

void Bottone::PrintaStatus() {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    Log::Info("canPress={}   premuto={}isReleasing{}", text(canPress), text(premuto), text(isReleasing));
}

void SimpleOnKeep::OnFrame() {
    // Spares the raycast when no finger is down or nobody is bound.
    if (Input::TouchCount() == 0 || onKeep.BindingCount() == 0) return;
    if (Aim::At3D(object, Input::TouchAt(0).position, kKeepRayLength, layerMask)) onKeep.Raise();
}

void InputFromKeyboard::OnFrame() {
    if (Input::KeyPressed(tasto)) callback.Raise();
}

void TouchVisualizer::OnStart() {
    // All markers are made up front and reused; with ten of them, an eleventh finger gets none.
    for (int made = 0; made < kMarkers; ++made) tocchiObj.push_back(InstantiateInactive(templateTocco));
    if (templateTocco->ActiveInHierarchy()) templateTocco->SetActive(false);
}

void TouchVisualizer::OnFrame() {
    const Camera* camera = Camera::Main();
    const std::vector<Touch> touches = Input::Touches();
    for (std::size_t index = 0; index < tocchiObj.size(); ++index) {
        const bool shown = camera && index < touches.size();
        if (shown) {
            // Just past the near plane, for a camera that looks along +z: one at z -10 with a near
            // clip of 0.3 puts the markers at -9.6.
            const float z = camera->object->Position().z + camera->nearClip + kMarkerPastNearClip;
            tocchiObj[index]->SetPosition({Vec2(camera->ScreenToWorld(touches[index].position)), z});
        }
        // Comes after the move, so a marker appears already in place. Without a camera all of them
        // are hidden.
        tocchiObj[index]->SetActive(shown);
    }
}

void TouchVisualizer::OnDestroy() {
    for (const auto& marker : tocchiObj) Destroy(marker);
}

REGISTER_COMPONENT(Bottone, velocitaAnimazione, suonoPremuto, randomPitchPremuto, suonoLasciato, randomPitchLasciato,
                   icona, curvaIcona, sfondo, spritePremuto, spriteRelease, spriteCancel, evento, Premuto, Lasciato,
                   Cancellato, PrintaStatus);
REGISTER_COMPONENT(BottoneSwitch, immagine, spriteOff, spriteOn, CambiaSprite);
REGISTER_COMPONENT(SimpleOnKeep, layerMask, onKeep);
REGISTER_COMPONENT(InputFromKeyboard, tasto, callback);
REGISTER_COMPONENT(TouchVisualizer, templateTocco);

} // namespace dawdle
