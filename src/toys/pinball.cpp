/*
 * Runs the table from touches and trigger contacts. Each frame Pinball::OnFrame turns fingers into
 * two held flags, the flags into motor speeds, and checks the ball against the drain line. Bumpers
 * and the target report their hits to Pinball, which changes the score through AddPunti and
 * TogliPunti, and both show it with PopText.
 */
#include "toys/pinball.h"

#include <algorithm>
#include <string>

#include "engine/core/screen.h"

namespace dawdle {
namespace {

constexpr std::string_view kCameraShake = "camera shake";
constexpr int kFlipperVibration = 10; ///< milliseconds
constexpr int kDrainPoints = 10, kTargetPoints = 10;
constexpr float kLaunchMin = 25, kLaunchMax = 30;
constexpr float kPopScale = 1.5f, kPopSeconds = 0.1f;

} // namespace

void Pinball::OnStart() {
    // Has to be recorded before the first shake, because ShakeCamera offsets from this place and
    // returns to it.
    if (telecamera) posTelecameraIniziale = telecamera->Position();
    SpawnaPallina();
    SpawnaObiettivo();
}

void Pinball::OnFrame() {
    const auto& touches = Input::Touches();
    // With no finger on the screen both flippers are let go, even if a lift was never seen.
    if (touches.empty()) {
        toccoSx = toccoDx = false;
        fingers.clear();
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            // A touch that starts on a button never enters the map, so its lift is passed over
            // below as well.
            if (MyTool::isTouchGameUIBtn(touch.position)) continue;
            // The side is fixed where the finger comes down; sliding over the middle doesn't
            // change it. The exact middle counts as left.
            const Braccio side = touch.position.x / Screen::Size().x > 0.5f ? Braccio::dx : Braccio::sx;
            fingers[touch.fingerId] = side;
            (side == Braccio::dx ? toccoDx : toccoSx) = true;
            PlaySuonoBraccio();
        } else if (touch.Lifted()) {
            // A finger lets go of the flipper it pressed, wherever it lifts; another finger may still hold it.
            const auto pressed = fingers.find(touch.fingerId);
            if (pressed == fingers.end()) continue;
            const Braccio side = pressed->second;
            fingers.erase(pressed);
            // The lifted finger is already erased, so this asks about the others: of two fingers
            // on the left, the first to lift leaves the left flipper up.
            const bool held = std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == side; });
            (side == Braccio::dx ? toccoDx : toccoSx) = held;
            PlaySuonoBraccio();
        }
    }
    toccoSx ? AlzaBraccio(Braccio::sx) : AbbassaBraccio(Braccio::sx);
    toccoDx ? AlzaBraccio(Braccio::dx) : AbbassaBraccio(Braccio::dx);
    // Perdi puts the ball back at the spawner within this same frame, so a drain costs points once
    // as long as the spawner lies above the line.
    if (pallina && lineaMorte && pallina->Position().y < lineaMorte->Position().y) Perdi();
}

void Pinball::AlzaBraccio(Braccio braccio) {
    if (braccio == Braccio::sx && braccioSx) braccioSx->motorSpeed = potenzaAlzata;
    if (braccio == Braccio::dx && braccioDx) braccioDx->motorSpeed = -potenzaAlzata;
}

void Pinball::AbbassaBraccio(Braccio braccio) {
    if (braccio == Braccio::sx && braccioSx) braccioSx->motorSpeed = potenzaRitorno;
    // The sign is turned only for the mirrored side. For the flippers to fall back, potenzaRitorno
    // itself has to have the opposite sign to potenzaAlzata.
    if (braccio == Braccio::dx && braccioDx) braccioDx->motorSpeed = -potenzaRitorno;
}

void Pinball::PlaySuonoBraccio() {
    GestoreSuoni::Instance()->Play(suonoBraccio, 1, 0.1f, 0.4f, 1);
    Box::Vibrate(kFlipperVibration);
}

void Pinball::SpawnaPallina() {
    GestoreSuoni::Instance()->Play(suonoLancio, 1, 0, 1, 1);
    if (!pallina) return;
    pallina->SetPosition(spawner ? spawner->Position() : pallina->Position());
    // The ball leaves almost straight up, with a slight drift to the left or right chosen at
    // random.
    if (pallinaRigid) pallinaRigid->velocity = {RandomInt(0, 2) == 0 ? -1.f : 1.f, RandomFloat(kLaunchMin, kLaunchMax)};
    // Cleared after the move, so the trail doesn't stretch from the drain to the spawner.
    if (const auto trail = pallina->GetInChildren<Trail>()) trail->Clear();
}

void Pinball::SpawnaObiettivo() {
    const int count = static_cast<int>(posizioniObiettivo.size());
    // Drawing again until the place differs needs at least two places; with one the loop would
    // never end. As OnStart comes through here too, the target begins somewhere other than the
    // index it was set up with.
    if (count >= 2) {
        int next = indiceObiettivo;
        while (next == indiceObiettivo) next = RandomInt(0, count);
        indiceObiettivo = next;
    }
    // The index test also covers an empty list, where the target stays put.
    if (obiettivo && indiceObiettivo < count) obiettivo->SetPosition(posizioniObiettivo[indiceObiettivo]->Position());
}

void Pinball::Perdi() {
    GestoreSuoni::Instance()->Play(suonoMorte, 1, 0, 0.8f, 2);
    TogliPunti(kDrainPoints);
    SpawnaPallina();
}

void Pinball::AddPunti(int punti) {
    GestoreSuoni::Instance()->Play(suonoBumper, 1, 0.07f, 1, 1);
    punteggio += punti;
    PopText();
}

void Pinball::TogliPunti(int punti) {
    // The score stops at 0: losing 10 from 7 leaves 0.
    punteggio = std::max(punteggio - punti, 0);
    PopText();
}

void Pinball::PopText() {
    if (!scrittaPunti) return;
    scrittaPunti->SetText(std::to_string(punteggio));
    const Ref<Object> text = scrittaPunti->object;
    // A pop still running would pull at the same y scale. The new one starts from whatever height
    // the text has and ends at exactly 1, so quick hits don't leave it stretched.
    Tween::KillOf(text);
    // Kept in allTweens so that OnDestroy can end it.
    Tween::Sequence(allTweens)
        .Append(Tween::ScaleY(text, kPopScale, kPopSeconds))
        .Append(Tween::ScaleY(text, 1, kPopSeconds));
}

void Pinball::PrendiObiettivo() {
    GestoreSuoni::Instance()->Play(suonoObiettivo, 1, 0, 0.4f, 2);
    // AddPunti plays the bumper sound too, so a target sounds twice.
    AddPunti(kTargetPoints);
    if (particelle) particelle->Play();
    SpawnaObiettivo();
}

void Pinball::Tilt() {
    GestoreSuoni::Instance()->Play(suonoShake, 1, 0.07f, 1, 1);
    if (!telecamera) return;
    // Shakes replace each other instead of adding up. One cut short leaves no drift, because the
    // next measures its offsets from the stored place, not from where the camera is.
    StopRoutine(kCameraShake);
    StartRoutine(ShakeCamera(), kCameraShake);
}

Routine Pinball::ShakeCamera() {
    // Counted in frames, not seconds: 20 frames last a third of a second at 60 frames a second.
    for (int frame = 0; frame < frameShake; ++frame) {
        const Vec3 offset{RandomFloat(-potenzaShake, potenzaShake), RandomFloat(-potenzaShake, potenzaShake), 0};
        telecamera->SetPosition(posTelecameraIniziale + offset);
        co_await NextFrame();
    }
    telecamera->SetPosition(posTelecameraIniziale);
}

void Pinball_Bumper::OnTriggerEnter(const Contact2D&) {
    // Set, not added, so a second hit during the shrinking starts again from the full size.
    scala = scalaGigante;
    SetScale();
    if (pinballScript) pinballScript->AddPunti(punteggio);
}

void Pinball_Bumper::OnFrame() {
    // Covers a share of the rest each frame, so it slows as it nears 1: at a speed of 1 and a
    // frame of 0.02 seconds, 1.5 becomes 1.49.
    scala = Lerp(scala, 1.f, Time::Delta() * velocitaRitorno);
    SetScale();
}

void Pinball_Bumper::SetScale() {
    // The mirroring is applied only here; scala itself stays unmirrored, so OnFrame can ease it
    // towards 1 on either side.
    if (trans) trans->SetLocalScale({flipped ? -scala : scala, scala, scala});
}

REGISTER_COMPONENT(Pinball, punteggio, scrittaPunti, braccioSx, braccioDx, potenzaAlzata, potenzaRitorno, pallina,
                   pallinaRigid, spawner, lineaMorte, telecamera, posTelecameraIniziale, potenzaShake, frameShake,
                   obiettivo, posizioniObiettivo, indiceObiettivo, particelle, suonoBumper, suonoMorte, suonoLancio,
                   suonoShake, suonoObiettivo, suonoBraccio, toccoSx, toccoDx, AddPunti, TogliPunti, PrendiObiettivo,
                   Tilt, SpawnaPallina, SpawnaObiettivo, Perdi);
REGISTER_COMPONENT(Pinball_Bumper, pinballScript, punteggio, velocitaRitorno, scalaGigante, flipped, trans, scala);
REGISTER_COMPONENT(Pinball_Obiettivo, scriptPinball);

} // namespace dawdle
