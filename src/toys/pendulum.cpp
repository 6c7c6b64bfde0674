/*
 * Drives a ticking pendulum and two kinds of shadow. The pendulum keeps one phase that covers the
 * swing out and the swing back, and derives the arm's angle and the ticks from it each frame.
 * OmbraCradle fades by its parent's height, while Ombra casts a ray down from its parent to find
 * the ground, in the late frame.
 */
#include "toys/pendulum.h"

namespace dawdle {
namespace {

constexpr float kTickFromLeft = -15; ///< the first swing ticks once the arm reads past this, as it does at its start
constexpr float kTickFromRight = 15;
constexpr float kShadowAlpha = 0.6f;

} // namespace

void PendoloController::OnEnable() {
    // Switching the object off and on again keeps the phase, so the arm carries on where it
    // stopped.
    if (started) return;
    started = true;
    if (pen) pen->SetLocalEuler({0, 0, -kAngle});
}

void PendoloController::OnFrame() {
    if (!pen) return;
    // The two swings, each eased out as a tween would be, on game time at `time` times their pace.
    const float before = phase;
    // A change of pace alters how fast the phase grows, not the phase, so the arm doesn't jump at
    // a tap. The remainder carries over the end: 2.9 plus 0.2 goes on at 0.1.
    phase = std::fmod(phase + Time::Delta() * time, 2 * kSwingSeconds);
    const bool first = phase < kSwingSeconds;
    // Each flag is set again as its own swing ends, ready for the next round, so a swing ticks at
    // most once however many frames pass its test.
    if (!first && before < kSwingSeconds) t1CanPlaySound = true; // the first swing ended
    if (first && before >= kSwingSeconds) t2CanPlaySound = true; // and the second
    // The ease starts fast and slows towards the end: halfway through the first swing, at a phase
    // of 0.75, it gives 0.75 and the arm is already at +15.
    const float t = Eased(Ease::OutQuad, (first ? phase : phase - kSwingSeconds) / kSwingSeconds);
    pen->SetLocalEuler({0, 0, first ? Lerp(-kAngle, kAngle, t) : Lerp(kAngle, -kAngle, t)});

    // The angle reads from 0 to 360, so the left half reads above 330: the first swing ticks as it sets off and
    // the second as it comes down through +15.
    const float read = pen->LocalEuler().z;
    if (first && read >= kTickFromLeft)
        Tick(t1CanPlaySound);
    else if (!first && read <= kTickFromRight)
        Tick(t2CanPlaySound);
}

void PendoloController::Tick(bool& canPlay) {
    if (!canPlay) return;
    canPlay = false;
    if (const Ref<MyAudios> audios = MyAudios::Instance()) audios->PlaySound(shengZiClip);
}

void PendoloController::AumentaVelocita() {
    if (tip) tip->SetActive(false);
    Box::Vibrate(20);
    // One tap's gain takes 20 physics steps to wear off, at 0.01 a step.
    time = std::min(time + 0.2f, kMaxTime);
}

void OmbraCradle::OnCreate() {
    if (!sprite) sprite = object->Get<Sprite>();
    if (parent) yParentIniziale = parent->Position().y;
    // The height at creation counts as the rest height, so the ball has to hang at rest by then.
    distParent = std::abs(yParentMassima - yParentIniziale);
}

void OmbraCradle::OnFrame() {
    if (!parent) return;
    yParentAttuale = distParent > 0 ? (parent->Position().y - yParentIniziale) / distParent : 0;
    object->SetPosition({parent->Position().x, quota, object->Position().z});
    // Half risen gives an alpha of 0.3. The clamp holds 0.6 for a ball below its rest height and 0
    // for one above the top.
    if (sprite) sprite->color.a = Lerp(0.f, kShadowAlpha, std::clamp(1 - yParentAttuale, 0.f, 1.f));
}

void Ombra::OnEnable() {
    // The scale is taken once, as a later enabling could find it already shrunk by OnLateFrame.
    if (enabledOnce) return;
    enabledOnce = true;
    myRenderer = object->Get<Renderer>();
    if (dissolviScala) scalaIniziale = object->LocalScale();
}

void Ombra::OnLateFrame() {
    velocitaLerpRotazione = std::max(velocitaLerpRotazione, 0.f);
    if (parent && dissolviScala) {
        // The shadow still stands where the last frame left it, so the height lags a frame behind.
        // With the default curve and distance, a height of 5 halves the scale.
        const float height = std::abs(object->Position().y - parent->Position().y);
        object->SetLocalScale(scalaIniziale *
                              curvaDissolviScala.Evaluate(std::min(height, distanzaDissolviScalaCompleta) /
                                                          distanzaDissolviScalaCompleta));
    } else if (!parent && hasParentOldFrame) {
        if (comportamentoSenzaParent == ComportamentoMorte::Destroy)
            Destroy(object);
        else
            object->SetActive(false);
    }
    // Starts out true, so a shadow that never had a parent goes on its first late frame. Once
    // false, it lets a shadow that is switched on again without a parent stay.
    hasParentOldFrame = static_cast<bool>(parent);
    if (!parent) return;

    const auto show = [this](bool shown) {
        if (myRenderer) myRenderer->SetEnabled(shown);
    };
    // Only the renderer is switched off; the object stays active, so this method keeps running and
    // can show the shadow again.
    if (!parent->ActiveInHierarchy()) return show(false);
    show(true);
    object->SetPosition(parent->Position());
    const auto hit = Physics3D::Raycast(Ray{parent->Position(), -kUp}, lunghezzaRaycast, layerMask);
    if (!hit) return show(false);
    object->SetPosition(hit->point + kUp * altezzaDalSuolo);
    if (!rotazione) return;
    const Quat target = FromToRotation(kUp, hit->normal);
    // Otherwise it covers a share of the remaining turn: at a speed of 5 and a frame of 0.02
    // seconds, a tenth.
    object->SetRotation(
        velocitaLerpRotazione == 0 ? target : Slerp(object->Rotation(), target, Time::Delta() * velocitaLerpRotazione));
}

REGISTER_COMPONENT(PendoloController, tip, pen, time, shengZiClip, t1CanPlaySound, t2CanPlaySound, AumentaVelocita);
REGISTER_COMPONENT(Pendolo, velocita, angolo, suono, trans, angoloIniziale, suonato);
REGISTER_COMPONENT(OmbraCradle, quota, parent, sprite, yParentIniziale, yParentMassima, distParent, yParentAttuale);
REGISTER_COMPONENT(Ombra, parent, lunghezzaRaycast, altezzaDalSuolo, layerMask, comportamentoSenzaParent, rotazione,
                   velocitaLerpRotazione, dissolviScala, distanzaDissolviScalaCompleta, curvaDissolviScala);

} // namespace dawdle
