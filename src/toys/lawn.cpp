/*
 * Plants a grid of blades over several frames, then lets Muovi pull the mower along while OnFrame
 * turns its body, settles the engine sound and refreshes the score. The trigger in Cesoie hides
 * each blade it meets and adds it to filiTagliati. When that count reaches numeroFili, OnFrame
 * starts Regrow, which shows the same blades again instead of planting new ones. Muovi does
 * nothing until Plant has set inizializzato.
 */
#include "toys/lawn.h"

#include "shell/toy_sounds.h"

namespace dawdle {
namespace {

constexpr int kBladesPerFrame = 50;
constexpr float kCameraSeconds = 0.5f;
constexpr float kPullDistance = 0.8f; ///< a head nearer than this leaves the body where it is
constexpr float kTurnDistance = 0.2f; ///< and nearer than this, as it faces
constexpr float kPullRate = 5.f / 13 * 10;
constexpr float kWheelTurn = 20000; ///< degrees per unit of finger travel, per second
constexpr float kCuttingSeconds = 0.5f;
constexpr float kVibrationEvery = 0.25f;
constexpr int kCutVibration = 3;
constexpr float kCutPitch = 1.4f;
constexpr float kMetresPerBlade = 0.001f;
constexpr double kRegrowDelay = 0.5;
constexpr float kRegrowDepth = -1.25f;
constexpr float kRegrowSeconds = 1;

void Pose(const Ref<Object>& camera, const Ref<Object>& pose) {
    if (!camera || !pose) return;
    camera->SetPosition(pose->Position());
    camera->SetRotation(pose->Rotation());
}

} // namespace

void TagliaErba::OnStart() {
    Pose(telecamera, posizioneCameraIniziale);
    StartRoutine(Plant());
}

void TagliaErba::GeneraPrato() {
    StartRoutine(Plant());
}

// Works out the whole grid first, so numeroFili is final before any blade stands and cuts made
// during planting cannot reach it early. Both gaps must be above 0 for the loops to end. The far
// edges are left out: z from 2 to 0 with a gap of 0.5 gives rows at 2, 1.5, 1 and 0.5.
Routine TagliaErba::Plant() {
    if (!containerFili || !angoloAltoSx || !angoloBassoDx || !templateFilo) co_return;
    const Vec3 top = angoloAltoSx->Position(), bottom = angoloBassoDx->Position();
    std::vector<Vec2> places;
    for (float z = top.z; z > bottom.z; z -= gapTraRighe) {
        for (float x = top.x; x < bottom.x; x += distanzaTraFili) places.emplace_back(x, z);
    }
    fili.assign(places.size(), {});
    numeroFili = static_cast<int>(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The y of a place holds a world z. The random shift of up to one blade spacing breaks up
        // the grid.
        const Vec3 at{places[i].x + RandomFloat(0, distanzaTraFili), containerFili->Position().y,
                      places[i].y + RandomFloat(0, distanzaTraFili)};
        fili[i] = Instantiate(templateFilo, at, Quat(1, 0, 0, 0), containerFili);
        fili[i]->SetActive(true);
        // Spreads the copying over frames: 120 blades pause after the 50th and the 100th.
        if ((i + 1) % kBladesPerFrame == 0) co_await NextFrame();
    }
    if (telecamera && posizioneCameraFinale) {
        Tween::Move(telecamera, posizioneCameraFinale->Position(), kCameraSeconds);
        Tween::Rotate(telecamera, posizioneCameraFinale->Euler(), kCameraSeconds);
    }
    // Set as the camera starts to move, so the mower answers before the camera has arrived.
    inizializzato = true;
    co_await NextFrame();
}

void TagliaErba::Muovi(const Tocco& tocco) {
    if (!inizializzato || !cesoie || !mesh) return;
    cesoie->SetPosition(tocco.posizioneWorld);
    for (const Ref<Object>& wheel : ruote) {
        // Finger travel of 0.01 in a frame of 0.02 seconds turns a wheel by 0.02 * 20000 * 0.01 =
        // 4 degrees.
        if (wheel) wheel->Rotate(Time::Delta() * kWheelTurn * Length(tocco.deltaWorld) * kRight, Space::Local);
    }
    const Vec3 body = mesh->Position(), head = cesoie->Position();
    const float distance = Length(head - body);
    if (distance > kPullDistance) {
        // The step grows with the distance, so the body catches up faster the further it lags: at
        // 1.3 away, a frame of 0.02 seconds moves it by 0.1.
        mesh->SetPosition(body + Normalized(head - body) * (Time::Delta() * distance * kPullRate));
        if (altoparlante) altoparlante->volume = volumeMassimo;
    }
}

void TagliaErba::OnFrame() {
    deltaTime = Time::Delta();
    if (isCutting) {
        timerIsCutting += deltaTime;
        timerVibrazione += deltaTime;
        // Emetti sets this timer back to 0 at each cut, so the vibration lasts until half a second
        // has passed without one.
        if (timerIsCutting > kCuttingSeconds) isCutting = false;
        if (timerVibrazione >= kVibrationEvery) {
            timerVibrazione = 0;
            Box::Vibrate(kCutVibration);
        }
    }
    timerUpdateScritta += deltaTime;
    if (timerUpdateScritta >= intervalloUpdateScritta) {
        timerUpdateScritta = 0;
        if (scrittaPunti) scrittaPunti->SetText(std::to_string(static_cast<int>(metriTagliati)));
    }
    if (altoparlante) {
        // Sinks by 1 a second after a cut, so from 1.4 it is back at 1 in 0.4 seconds; the next
        // line catches the overshoot.
        altoparlante->pitch = altoparlante->pitch >= 1 ? altoparlante->pitch - deltaTime : 1;
        if (altoparlante->pitch < 1) altoparlante->pitch = 1;
        // Drifts back to the idle volume, against Muovi, which sets the maximum while it pulls the
        // body.
        altoparlante->volume = Lerp(altoparlante->volume, volumeMinimo, deltaTime);
    }
    if (mesh && cesoie) {
        const Vec3 toHead = cesoie->Position() - mesh->Position();
        // Close to the head the direction is unsteady, and at zero length there is none to look
        // along.
        if (Length(toHead) > kTurnDistance) {
            mesh->SetRotation(Slerp(mesh->Rotation(), LookRotation(toHead), deltaTime * damping * 2));
        }
    }
    if (numeroFili > 0 && filiTagliati >= numeroFili) {
        // Cleared before the routine starts, or each frame of its opening delay would start
        // another.
        filiTagliati = 0;
        StartRoutine(Regrow());
    }
}

void TagliaErba::ResetPrato() {
    filiTagliati = 0;
    StartRoutine(Regrow());
}

// Sinks the container, shows the blades again while they are down and raises them together as its
// children.
Routine TagliaErba::Regrow() {
    co_await RealSeconds(kRegrowDelay);
    if (!containerFili) co_return;
    const Vec3 ground = containerFili->Position();
    containerFili->SetPosition({ground.x, kRegrowDepth, ground.z});
    for (const Ref<Object>& blade : fili) {
        if (blade) blade->SetActive(true);
    }
    Tween::MoveY(containerFili, 0, kRegrowSeconds);
}

void TagliaErba::Emetti(int) {
    isCutting = true;
    timerIsCutting = 0;
    if (particelleErba) particelleErba->Play();
    if (altoparlante) altoparlante->pitch = kCutPitch;
    GestoreSuoni::Instance()->Play(suonoTaglio, 1, 0.1f, 1, 1, true);
    // A thousand blades make one metre, and the score drops the fraction, so 1500 blades show as
    // 1. Regrowing leaves the total alone.
    metriTagliati += kMetresPerBlade;
}

// Only direct children of the container count, except one named "Trigger".
bool TagliaErba::IsFilo(const Object& other) const {
    return containerFili && other.Parent() == containerFili && other.name != "Trigger";
}

void Cesoie::OnTriggerEnter(const Contact3D& contact) {
    // Only blades are cut: the ground and the mower's own parts pass through the trigger too.
    if (!scriptTagliaErba || !contact.other || !scriptTagliaErba->IsFilo(*contact.other)) return;
    ++scriptTagliaErba->filiTagliati;
    scriptTagliaErba->Emetti(0);
    // Hidden rather than destroyed, so that fili still holds it for Regrow.
    contact.other->SetActive(false);
}

REGISTER_COMPONENT(TagliaErba, cesoie, mesh, damping, ruote, containerFili, angoloAltoSx, angoloBassoDx, gapTraRighe,
                   distanzaTraFili, templateFilo, fili, numeroFili, filiTagliati, particelleErba, altoparlante,
                   suonoTaglio, volumeMinimo, volumeMassimo, scrittaPunti, metriTagliati, intervalloUpdateScritta,
                   timerUpdateScritta, telecamera, posizioneCameraIniziale, posizioneCameraFinale, inizializzato,
                   isCutting, timerIsCutting, timerVibrazione, deltaTime, Muovi, ResetPrato, GeneraPrato, Emetti);
REGISTER_COMPONENT(Cesoie, scriptTagliaErba);

} // namespace dawdle
