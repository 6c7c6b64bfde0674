/*
 * Turns the finger's circling into sharpening and runs the change of pencils. Tocca records a
 * starting angle, and Gira adds up the steps from there, sets the length and calls Tempera for the
 * effects. At maxGirata the chain TogliMatita, MatitaTolta, MettiMatita, MatitaMessa swaps the
 * pencil, each link started by the end of the tween before it, or directly where an object is
 * absent. The flag matitaInserita is false throughout the swap, which keeps Gira and OnFrame out
 * of it.
 */
#include "toys/pencil_sharpener.h"

#include <algorithm>

#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr float kNewLength = 4;
constexpr float kShortestLength = 0.6f;
constexpr float kShadowShare = 0.25f;
constexpr float kJump = 30; ///< a step this large is the finger crossing the centre, not a turn
constexpr float kHideInstructionsAfter = 1000;
constexpr float kInstructionsSeconds = 0.3f;
constexpr int kShavingVibration = 9;

} // namespace

// Without a centre the angle is 0 for every point, so no step ever counts as a turn.
float Matita::AngleOf(Vec3 point) const {
    if (!centroAngolo) return 0;
    return SignedAngle(centroAngolo->Up(), point - centroAngolo->Position(), centroAngolo->Forward());
}

void Matita::Tocca(const Tocco& tocco) {
    oldTocco = tocco;
    // The next step is measured from where this finger came down, not from where the last one lifted.
    oldDeltaTocco = AngleOf(tocco.posizioneWorld);
    pressed = true;
}

void Matita::Gira(const Tocco& tocco) {
    if (!matitaInserita) return;
    const float a = AngleOf(tocco.posizioneWorld);
    deltaTocco = a;
    if (pressed) {
        // Positive when the angle falls, which is the sharpening way. The pencil follows the
        // finger both ways, but turning back doesn't restore any length.
        angolo = -(a - oldDeltaTocco);
        if (containerMatita) containerMatita->Rotate({0, 0, -angolo * modificatoreRotazione}, Space::Local);
    }
    // The angle jumps at the half turn: from 179 to -179 the step comes out as 358 and is left out
    // of the total, though the finger moved by 2 degrees.
    if (angolo > 0 && angolo < kJump) {
        girataAttuale += angolo;
        if (girataAttuale > kHideInstructionsAfter && istruzioniAttive) {
            if (istruzioni) Tween::Scale(istruzioni, 0, kInstructionsSeconds).Easing(curvaInserimento);
            istruzioniAttive = false;
        }
        girataAttuale = std::clamp(girataAttuale, 0.f, maxGirata);
        // With a maxGirata of 3600, 1800 degrees give a share of 0.5 and a length of 2.3. A
        // maxGirata of 0 gives a share of 1, without a division, and the first counted step
        // finishes the pencil.
        lunghezzaNormalizzata = maxGirata > 0 ? girataAttuale / maxGirata : 1;
        lunghezza = Lerp(kNewLength, kShortestLength, lunghezzaNormalizzata);
        if (girataAttuale >= maxGirata) {
            TogliMatita();
        } else {
            Tempera(angolo);
        }
    }
    oldTocco = tocco;
    oldDeltaTocco = a;
}

void Matita::Tempera(float angle) {
    angoloTempera += angle;
    if (angoloTempera < sogliaTempera) return;
    Box::Vibrate(kShavingVibration);
    // What goes over the threshold is dropped: at a threshold of 10, three steps of 4 set off one
    // burst and the next count starts from 0, not 2.
    angoloTempera = 0;
    if (particelle) particelle->Play();
    GestoreSuoni::Instance()->Play(suoniTempera, 1, 0.1f, 1, 0, true);
}

void Matita::OnFrame() {
    if (!matitaInserita) return;
    if (manico) {
        const Vec3 scale = manico->LocalScale();
        manico->SetLocalScale({scale.x, scale.y, lunghezza});
        if (ombraMatita) ombraMatita->SetLocalScale({scale.x, scale.y, lunghezza * kShadowShare});
    }
    if (telecamera && posCameraInizio && posCameraFine) {
        telecamera->SetPosition(Lerp(posCameraInizio->Position(), posCameraFine->Position(), lunghezzaNormalizzata));
    }
}

void Matita::TogliMatita() {
    // Cleared before the tweens start, since OnFrame would otherwise put the camera back on its
    // own path each frame. It also keeps a further Gira from counting the same pencil twice.
    matitaInserita = false;
    ++matiteAppuntite;
    if (!containerMatita || !matitaFuoriDalTemperino) return MatitaTolta();
    // The velocita fields are passed as durations, so a larger value is slower. At 0.5 each, the
    // pencil leaves in 1 second, the camera returns in 0.5 and the new pencil enters in 0.5.
    Tween::Move(containerMatita, matitaFuoriDalTemperino->Position(), velocitaUscita * 2)
        .Easing(curvaUscita)
        .OnComplete(this, [this] { MatitaTolta(); });
}

void Matita::MatitaTolta() {
    if (telecamera && posCameraInizio) {
        Tween::Move(telecamera, posCameraInizio->Position(), velocitaUscita)
            .Easing(curvaUscita)
            .OnComplete(this, [this] { MettiMatita(); });
    } else {
        MettiMatita();
    }
    // The old pencil keeps its short length until it is out; the reset then happens here at once,
    // while the camera is still on its way. OnFrame is idle during the swap, so the scales are
    // written directly, the shadow's 1 being a quarter of 4.
    if (manico) {
        const Vec3 scale = manico->LocalScale();
        manico->SetLocalScale({scale.x, scale.y, kNewLength});
        if (ombraMatita) ombraMatita->SetLocalScale({scale.x, scale.y, 1});
    }
    lunghezzaNormalizzata = 0;
    girataAttuale = 0;
    lunghezza = kNewLength;
    if (scrittaPunti) scrittaPunti->SetText(std::to_string(matiteAppuntite));
}

void Matita::MettiMatita() {
    if (!containerMatita || !matitaNelTemperino) return MatitaMessa();
    Tween::Move(containerMatita, matitaNelTemperino->Position(), velocitaInserimento)
        .Easing(curvaInserimento)
        .OnComplete(this, [this] { MatitaMessa(); });
}

REGISTER_COMPONENT(Matita, containerMatita, manico, ombraMatita, lunghezza, lunghezzaNormalizzata, girataAttuale,
                   maxGirata, centroAngolo, modificatoreRotazione, deltaTocco, oldDeltaTocco, angolo, angoloTempera,
                   sogliaTempera, particelle, suoniTempera, matitaInserita, matitaNelTemperino, matitaFuoriDalTemperino,
                   velocitaInserimento, velocitaUscita, curvaInserimento, curvaUscita, telecamera, posCameraInizio,
                   posCameraFine, scrittaPunti, matiteAppuntite, istruzioni, istruzioniAttive, Tocca, Gira, Tempera,
                   TogliMatita, MatitaTolta, MettiMatita, MatitaMessa);

} // namespace dawdle
