/*
 * Follows one pointer, a finger or a mouse button, and turns it into events for its object. In
 * each frame OnFrame takes a Reading, lets Locate decide whether the pointer is on the object, and
 * then runs Press, Hold or Release, which update `tocco` and pass it to the listeners. Press needs
 * the object under the pointer, while Hold and Release also run for pointers that began elsewhere.
 * Taps and swipes are judged only at release, from the times and distances gathered until then.
 */
#include "toys/input/touchable.h"

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "toys/input/aim.h"

namespace dawdle {

void Touchable::OnCreate() {
    tocco.indiceTocco = indiceTocco;
    tocco.sceneObjectTocco = object;
}

std::optional<Touchable::Reading> Touchable::Read() const {
    // Once any finger is on the screen the mouse is not read, even when the followed finger is not
    // among them.
    if (Input::TouchCount() > 0 && sorgenteInput != SorgenteInput::MouseOnly) {
        const auto touch = Input::FindTouch(indiceTocco);
        if (!touch) return std::nullopt;
        const bool began = touch->phase == TouchPhase::Began;
        return Reading{touch->position, began, !began && !touch->Lifted(), touch->Lifted(),
                       touch->phase == TouchPhase::Cancelled};
    }
    if (sorgenteInput == SorgenteInput::TouchOnly) return std::nullopt;
    const auto button = static_cast<MouseButton>(Clamp(mousePulsante, 0, static_cast<int>(MouseButton::Middle)));
    const Reading mouse{Input::PointerPosition(), Input::PointerPressed(button), Input::PointerHeld(button),
                        Input::PointerReleased(button)};
    // A mouse whose button is idle counts as no pointer, so hovering alone raises no enter event.
    return mouse.inputPress || mouse.inputKeep || mouse.inputRelease ? std::optional(mouse) : std::nullopt;
}

Vec3 Touchable::GetPointerScreenPosition() const {
    return {Read().value_or(Reading{}).pixel, 0};
}

Vec3 Touchable::GetPointerNormalizedPosition() const {
    return Aim::Viewport(GetPointerScreenPosition());
}

Vec3 Touchable::GetPointerWorldPosition() const {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(GetPointerScreenPosition()) : kZero;
}

bool Touchable::IsPointerOnUI() const {
    const auto pointer = Read();
    return pointer && Ui::TopHitAt(pointer->pixel);
}

void Touchable::OnFrame() {
    const auto pointer = Read();
    if (!pointer || pointer->inputPress) {
        // Cleared so that Locate raises enter again for the new touch. A leftover release must
        // also come before Locate and the new coordinate, as it records the old touch's last ones
        // as final.
        tocco.isOnSceneObject = false;
        // The last touch ended unseen: while this was switched off, say.
        if (premuto) Release(true);
    }
    if (!pointer) return;

    if (passaAttraversoUI || !Ui::TopHitAt(pointer->pixel)) Locate(pointer->pixel);
    coordinate = Aim::Viewport(pointer->pixel);
    if (pointer->inputPress && tocco.isOnSceneObject) Press();
    if (pointer->inputKeep) Hold();
    if (pointer->inputRelease) Release(pointer->cancelled);
}

void Touchable::Locate(Vec2 pixel) {
    const bool wasOn = tocco.isOnSceneObject;
    // Outside World mode there is always a point, so the whole screen counts as the object.
    const auto point =
        tipoInput == TipoInput::World ? Aim::At3D(object, pixel, lunghezzaRaycast, layerMask) : tocco.posizioneWorld;
    if (!point) {
        if (wasOn) Raise(onExit, "Exit");
        tocco.isOnSceneObject = false;
        return;
    }
    if (!wasOn) {
        // The flag means already entered, and Release clears it: a finger that slides off and back
        // raises `onEnter` twice but `onFirstEnter` once.
        if (!std::exchange(isFirstEnter, true)) Raise(onFirstEnter, "FirstEnter");
        Raise(onEnter, "Enter");
    }
    tocco.isOnSceneObject = true;
    tocco.posizioneWorld = *point;
}

void Touchable::Press() {
    tocco.tempoTocco = 0;
    tocco.posizione = tocco.posizioneIniziale = tocco.oldPosizione = coordinate;
    tocco.posizioneInizialeWorld = tocco.oldPosizioneWorld = tocco.posizioneWorld;
    tocco.tempoInizioTocco = Time::RealNow();
    tocco.distanzaPercorsa = tocco.distanzaPercorsaWorld = 0;
    premuto = true;
    Raise(onPress, "Press");
}

void Touchable::Hold() {
    tocco.delta = tocco.posizione - tocco.oldPosizione;
    tocco.distanzaPercorsa += Length(tocco.delta);
    tocco.oldPosizione = tocco.posizione;
    if (tipoInput == TipoInput::World) {
        tocco.deltaWorld = tocco.posizioneWorld - tocco.oldPosizioneWorld;
        tocco.distanzaPercorsaWorld += Length(tocco.deltaWorld);
        tocco.oldPosizioneWorld = tocco.posizioneWorld;
    }
    tocco.posizione = coordinate;
    tocco.tempoTocco += Time::RealDelta();
    Raise(onKeep, "Keep");

    // Measured straight from the start, not along the path. With a threshold of 0.1, moving from
    // 0.5 to 0.62 begins the drag; back at 0.55 `onDrag` pauses, yet `hasDragged` still rules out
    // a tap.
    if (!premuto || Distance(tocco.posizioneIniziale, tocco.posizione) <= sogliaDrag) return;
    if (!std::exchange(hasDragged, true)) Raise(onBeginDrag, "BeginDrag");
    if (tocco.delta != kZero) Raise(onDrag, "Drag");
}

void Touchable::Release(bool cancelled) {
    isFirstEnter = false;
    tocco.posizioneFinale = coordinate;
    tocco.posizioneFinaleWorld = tocco.posizioneWorld;
    // Tap compares this touch with the previous one, so it must run before the end time and the
    // previous position are overwritten below.
    if (premuto && !cancelled) {
        if (!hasDragged && tocco.tempoTocco < sogliaTapTempo) Tap();
        if (tocco.tempoTocco < sogliaSwipeTempo && tocco.distanzaPercorsa > sogliaSwipeDistanza &&
            tocco.VelocitaMedia() > sogliaSwipeVelocita) {
            Swipe();
        }
    }
    tocco.tempoFineTocco = Time::RealNow();
    tocco.tempoTocco = 0;
    premuto = hasDragged = false;
    tocco.posizioneFinalePreviousTocco = tocco.posizioneFinale;
    Raise(onRelease, "Release");
}

void Touchable::Tap() {
    // Three quick taps in one spot count as first, second and first again, because a second tap
    // clears `doubleTapEligible`. Landing at 1.2 s after a touch that ended at 1.0 s is soon
    // enough for any limit above 0.2 s.
    const bool second = doubleTapEligible &&
                        Distance(tocco.posizione, tocco.posizioneFinalePreviousTocco) < sogliaDistanzaDoppioTap &&
                        tocco.tempoInizioTocco - tocco.tempoFineTocco < sogliaTempoDoppioTap;
    if (!second || !doppioTapEscludeSingleTap) Raise(onTap, "Tap");
    if (second) Raise(onDoubleTap, "DoubleTap");
    doubleTapEligible = !second;
}

void Touchable::Swipe() {
    // The full displacement, not a unit vector: a swipe from 0.2 to 0.7 across the screen gives
    // 0.5.
    const Vec3 direction = tipoInput == TipoInput::World ? tocco.posizioneFinaleWorld - tocco.posizioneInizialeWorld
                                                         : tocco.posizioneFinale - tocco.posizioneIniziale;
    if (DEBUG_ON) Log::Info("Swipe ({:.1f}, {:.1f}, {:.1f})", direction.x, direction.y, direction.z);
    onSwipe.Raise(direction);
}

void Touchable::Raise(const EventoTocco& event, std::string_view name) const {
    if (DEBUG_ON) Log::Info("{}", name);
    event.Raise(tocco);
}

REGISTER_COMPONENT(Touchable, tipoInput, sorgenteInput, passaAttraversoUI, indiceTocco, mousePulsante, layerMask,
                   lunghezzaRaycast, sogliaDrag, sogliaTapTempo, sogliaTempoDoppioTap, sogliaDistanzaDoppioTap,
                   doppioTapEscludeSingleTap, sogliaSwipeTempo, sogliaSwipeDistanza, sogliaSwipeVelocita, DEBUG_ON,
                   onPress, onKeep, onRelease, onBeginDrag, onDrag, onExit, onEnter, onTap, onDoubleTap, onFirstEnter,
                   onSwipe);

} // namespace dawdle
