/*
 * Plays a UI element's entrance and exit as up to four tweens at once (scale, opacity, position,
 * spin), each with its own switch, curve, delay and length. Switching the element on records its
 * pose as the rest pose; the entrance ends there, and the exit's slide is measured from there.
 * Every tween targets the same object, which is how a running animation is noticed or stopped. The
 * end of a run is told by a separate timer, which raises the callback and, for an exit, can reset
 * the element and switch it off.
 */
#include "toys/common/transitions.h"

#include "engine/game_kit.h"
#include "engine/ui/canvas.h"

namespace dawdle {
namespace {

void Run(Tween tween, const Curve& easing, float delay) {
    tween.Easing(easing).After(delay).RealTime();
}

} // namespace

// Runs at each switching on, so whatever pose the element has at that moment becomes its rest
// pose. The recording has to come before `Appari`, which moves the element away from that pose and
// needs it as the goal. Without an image or a group the opacity counts as 1.
void TransizioniUI::OnEnable() {
    rotazioneIniziale = object->Rotation();
    posizioneIniziale = RectOf(*object).AnchoredPosition();
    scalaIniziale = object->LocalScale();
    opacitaIniziale = Opacity() ? *Opacity() : 1;
    if (onEnable) Appari();
}

void TransizioniUI::OnStart() {
    if (onStart) Appari();
}

// The pointer leads into the component itself, so writing through it changes what is drawn. An
// image wins over a group when the element has both. Callers ask again each time instead of
// keeping the pointer.
float* TransizioniUI::Opacity() const {
    if (const auto image = object->Get<Image>()) return &image->color.a;
    if (const auto group = object->Get<CanvasGroup>()) return &group->alpha;
    return nullptr;
}

// All four tweens have the object as their target, so that they are found and stopped together.
void TransizioniUI::Fade(float to, const Curve& easing, float delay, float seconds) {
    const auto get = [this] { return Opacity() ? *Opacity() : 1; };
    const auto set = [this](float alpha) {
        if (float* opacity = Opacity()) *opacity = alpha;
    };
    // Without anything to fade no tween is made. The two lambdas hold `this`, hence the tween is
    // owned by this component; those of `Slide` hold just the object.
    if (Opacity()) Run(Tween::To(object, get, set, to, seconds).OwnedBy(this), easing, delay);
}

void TransizioniUI::Slide(Vec2 to, const Curve& easing, float delay, float seconds) {
    const auto get = [element = object] { return RectOf(*element).AnchoredPosition(); };
    const auto set = [element = object](Vec2 at) { RectOf(*element).SetAnchoredPosition(at); };
    Run(Tween::To(object, get, set, to, seconds), easing, delay);
}

// Takes the largest delay and the largest duration separately, even from different tweens, so the
// sum can be later than the real end but not earlier. A delay of 1 with 0.2 seconds and a delay of
// 0 with 0.5 seconds give 1.5, though the last tween stops at 1.2. With no effect switched on the
// result is 0.
float TransizioniUI::CalcolaTempoAnimazione(TipoAnimazione tipo) const {
    Vec2 longest{0};
    const auto count = [&](bool used, float delay, float seconds) {
        if (used) longest = glm::max(longest, Vec2(delay, seconds));
    };
    if (tipo == TipoAnimazione::apparizione) {
        count(scalaAppari, delayScalaAppari, tempoScalaAppari);
        count(opacitaAppari, delayOpacitaAppari, tempoOpacitaAppari);
        count(movimentoAppari, delayMovimentoAppari, tempoMovimentoAppari);
        count(rotazioneAppari, delayRotazioneAppari, tempoRotazioneAppari);
    } else {
        count(scalaScompari, delayScalaScompari, tempoScalaScompari);
        count(opacitaScompari, delayOpacitaScompari, tempoOpacitaScompari);
        count(movimentoScompari, delayMovimentoScompari, tempoMovimentoScompari);
        count(rotazioneScompari, delayRotazioneScompari, tempoRotazioneScompari);
    }
    return longest.x + longest.y;
}

void TransizioniUI::Appari() {
    // Any tween on the object blocks the entrance, one of an exit included. This also keeps
    // `OnStart` from restarting what `OnEnable` has just begun when both switches are set.
    if (!animazioneInEntrata || Tween::AnyOf(object)) return;
    // On an inactive element this runs `OnEnable`, which records the rest pose that the lines
    // below aim for.
    object->SetActive(true);
    if (Tween::AnyOf(object)) return; // switching it on has already begun the animation

    if (scalaAppari) {
        // The starting value is set at once, not when the delay has passed, so the element waits
        // out its delay already in that state. The other three effects do the same.
        object->SetLocalScale(scalaInizialeAppari);
        Run(Tween::Scale(object, scalaIniziale, tempoScalaAppari), easingScalaAppari, delayScalaAppari);
    }
    if (opacitaAppari && Opacity()) {
        *Opacity() = opacitaInizialeAppari;
        Fade(1, easingOpacitaAppari, delayOpacitaAppari, tempoOpacitaAppari);
    }
    if (movimentoAppari) {
        // The vector is the way the element travels, not where it starts: with (0, 100) it begins
        // 100 below its rest and moves up to it.
        RectOf(*object).SetAnchoredPosition(posizioneIniziale - vettoreMovimentoAppari);
        Slide(posizioneIniziale, easingMovimentoAppari, delayMovimentoAppari, tempoMovimentoAppari);
    }
    if (rotazioneAppari) {
        // Turned back first by the angle it will then spin: with 90, z starts at -90 and the turn
        // brings it to 0. The x and y angles are kept.
        object->SetEuler({Vec2(object->Euler()), -gradiRotazioneAppari});
        Run(Tween::Spin(object, kForward, gradiRotazioneAppari, tempoRotazioneAppari), easingRotazioneAppari,
            delayRotazioneAppari);
    }
    // The callback hangs on this timer and not on the tweens, so it is raised even when no effect
    // is switched on. The timer runs in real time like the tweens; otherwise a changed time scale
    // would pull the two apart.
    Delay(this, CalcolaTempoAnimazione(TipoAnimazione::apparizione), [this] { callbackAppari.Raise(); }).RealTime();
}

// Unlike `Appari` it doesn't check for running tweens, and it sets no starting values: each effect
// goes on from how the element stands now.
void TransizioniUI::Scompari(bool disableOnEnd) {
    if (!animazioneInUscita) return;
    if (scalaScompari) {
        Run(Tween::Scale(object, scalaFinaleScompari, tempoScalaScompari), easingScalaScompari, delayScalaScompari);
    }
    if (opacitaScompari) Fade(opacitaFinaleScompari, easingOpacitaScompari, delayOpacitaScompari, tempoOpacitaScompari);
    if (movimentoScompari) {
        // Counted from the rest position and not from the current one, so the goal is the same
        // even if the exit begins halfway through a slide.
        Slide(posizioneIniziale + vettoreMovimentoScompari, easingMovimentoScompari, delayMovimentoScompari,
              tempoMovimentoScompari);
    }
    if (rotazioneScompari) {
        Run(Tween::Spin(object, kForward, gradiRotazioneScompari, tempoRotazioneScompari), easingRotazioneScompari,
            delayRotazioneScompari);
    }
    const float tempoTotaleScomparsa = CalcolaTempoAnimazione(TipoAnimazione::scomparsa);
    Delay(this, tempoTotaleScomparsa, [this, disableOnEnd] {
        // Listeners are called while the element is still active and in its final state; the reset
        // and the switching off come after. With `disableOnEnd` false it stays in that state.
        callbackScompari.Raise();
        if (disableOnEnd) Disattiva();
    }).RealTime();
}

void TransizioniUI::Resetta() {
    // The tweens must go first, or they would write over the restored values in the next frame.
    Tween::KillOf(object);
    object->SetRotation(rotazioneIniziale);
    RectOf(*object).SetAnchoredPosition(posizioneIniziale);
    object->SetLocalScale(kOne);
    if (float* opacity = Opacity()) *opacity = opacitaIniziale;
}

void TransizioniUI::Disattiva() {
    // The reset has to come before the switching off. The next `OnEnable` records whatever pose it
    // finds, and would otherwise take the faded or shifted end of an exit for the rest pose.
    Resetta();
    object->SetActive(false);
}

REGISTER_COMPONENT(TransizioniUI, animazioneInEntrata, animazioneInUscita, onStart, onEnable, disattivaAllUscita,
                   scalaAppari, scalaInizialeAppari, easingScalaAppari, delayScalaAppari, tempoScalaAppari,
                   opacitaAppari, opacitaInizialeAppari, easingOpacitaAppari, delayOpacitaAppari, tempoOpacitaAppari,
                   movimentoAppari, vettoreMovimentoAppari, easingMovimentoAppari, delayMovimentoAppari,
                   tempoMovimentoAppari, rotazioneAppari, gradiRotazioneAppari, easingRotazioneAppari,
                   delayRotazioneAppari, tempoRotazioneAppari, scalaScompari, scalaFinaleScompari, easingScalaScompari,
                   delayScalaScompari, tempoScalaScompari, opacitaScompari, opacitaFinaleScompari,
                   easingOpacitaScompari, delayOpacitaScompari, tempoOpacitaScompari, movimentoScompari,
                   vettoreMovimentoScompari, easingMovimentoScompari, delayMovimentoScompari, tempoMovimentoScompari,
                   rotazioneScompari, gradiRotazioneScompari, easingRotazioneScompari, delayRotazioneScompari,
                   tempoRotazioneScompari, callbackAppari, callbackScompari, Appari, Scompari, Resetta, Disattiva,
                   TestaAppari, TestaScompari);

} // namespace dawdle
