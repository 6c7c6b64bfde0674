/*
 * Shows ripples from a fixed pool behind a moving object, and a glint that repeats its glide. A
 * pooled ripple's active flag is its only state: switching it on starts its frames, and when they
 * end it switches itself off and is free again.
 */
#include "toys/common/ripples.h"

#include "engine/game_kit.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

void Onda::OnEnable() {
    // Otherwise a second enabling could leave two routines changing the same image.
    playing.Stop();
    playing = StartRoutine(Play());
}

Routine Onda::Play() {
    do {
        for (const auto& frame : sprites) {
            spriteRenderer->image = frame;
            co_await Seconds(velocita);
        }
    } while (loop);
    object->SetActive(false);
}

void CreatoreOnde::OnCreate() {
    // The ripples stay where they start, so they go beside the object rather than under it.
    const Ref<Object> home = parent ? parent : object->Parent();
    for (int i = 0; i < numeroPool; ++i) {
        const auto ripple = Instantiate(templateOnda, object->Position(), Quat{}, home);
        ripple->SetActive(false);
        poolOnde.push_back(ripple);
    }
    oldPos = object->Position();
}

void CreatoreOnde::OnDestroy() {
    // The ripples need not be children of this object, so they are destroyed by hand.
    for (const auto& ripple : poolOnde) Destroy(ripple);
}

void CreatoreOnde::OnFrame() {
    const Vec3 at = object->Position();
    if (at == oldPos) return;
    // Adds up the path, so moving to and fro counts as well.
    distanza += Length(at - oldPos);
    if (distanza > distanzaOnde) {
        StartRipple();
        // The excess is dropped: with `distanzaOnde` 1, a jump of 3.5 starts one ripple, not
        // three.
        distanza = 0;
    }
    oldPos = at;
}

void CreatoreOnde::StartRipple() {
    for (const auto& ripple : poolOnde) {
        if (ripple->ActiveSelf()) continue;
        ripple->SetPosition(object->Position());
        ripple->SetActive(true);
        if (suoniAcqua) GestoreSuoni::Instance()->Play(suoniAcqua, 1, 0.1f, 1, 0, true);
        return;
    }
}

void RiflessoAcqua::OnStart() {
    posIniziale = object->Position();
    Animate();
}

void RiflessoAcqua::Animate() {
    object->SetPosition(posIniziale);
    // Each finished pass starts the next from `posIniziale`.
    Tween::Move(object, posFinale, velocita).Easing(Ease::Linear).OnComplete(this, [this] { Animate(); });
}

REGISTER_COMPONENT(Onda, sprites, velocita, loop, spriteRenderer);
REGISTER_COMPONENT(CreatoreOnde, templateOnda, numeroPool, poolOnde, parent, distanzaOnde, distanza, oldPos,
                   suoniAcqua);
REGISTER_COMPONENT(RiflessoAcqua, posIniziale, posFinale, velocita);

} // namespace dawdle
