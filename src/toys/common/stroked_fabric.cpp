/*
 * Lays out staggered rows of pieces and lets a trigger object stroke them. Touches only set the
 * wanted position; each frame moves the trigger towards it, and each physics step passes the
 * trigger's movement to the pieces now inside it. Trigger contacts keep that list of pieces up to
 * date. After the finger lifts, a routine carries the trigger on to the release point, so pieces
 * can still turn then. Subclasses decide how a piece looks and turns.
 */
#include "toys/common/stroked_fabric.h"

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr int kVibration = 8;
constexpr float kCloseEnough = 1;
constexpr float kStill = 1e-4f;

Vec3 OnFabric(const Tocco& tocco) {
    return Vec3(Vec2(tocco.posizioneWorld), 0);
}

} // namespace

float Irregularity(Vec2 spot) {
    // The large factor spreads the sine over hundreds of whole numbers, so nearby spots get very
    // different fractions. Repeat keeps the fraction and wraps negatives: -3.2 gives 0.8.
    return Repeat(std::sin(Dot(spot, Vec2(127.1f, 311.7f))) * 437.585f, 1);
}

void StrokedFabric::Build() {
    const float step = distanzaTraFili + raggioSequin;
    // The loops below advance by these distances and would never end with zero.
    if (step <= 0 || gapTraRighe <= 0) return Log::Error("the fabric's pieces need a distance between them");
    colore = RandomItem(coloriCausali);
    if (Camera* camera = Camera::Main()) camera->background = colore;

    const Vec3 topLeft = angoloAltoSx->Position(), bottomRight = angoloBassoDx->Position();
    bool shifted = false;
    for (float y = topLeft.y; y > bottomRight.y; y -= gapTraRighe, shifted = !shifted) {
        for (float x = topLeft.x; x < bottomRight.x; x += step) {
            // Stays inactive until it is placed and dressed, since `Dress` may rely on the
            // position.
            const auto piece = InstantiateInactive(templateSequin, containerSequin);
            piece->SetPosition({shifted ? x + raggioSequin : x, y, containerSequin->Position().z});
            Dress(piece);
            piece->SetActive(true);
            listaSequin.push_back(piece);
        }
    }
    numeroSequin = static_cast<int>(listaSequin.size());
    templateSequin->SetActive(false);
}

void StrokedFabric::Rigenera() {
    while (containerSequin->ChildCount() > 0) DestroyNow(containerSequin->Child(containerSequin->ChildCount() - 1));
    // Both lists still refer to the pieces just destroyed.
    listaSequin.clear();
    listaSequinToccati.clear();
    Build();
}

void StrokedFabric::OnPress(const Tocco& tocco) {
    // Ends the last stroke's `Finish`, which would pull the trigger away from the new touch.
    StopAllRoutines();
    // Setting both keeps the jump to the finger from counting as a stroke.
    wantedPos = oldTransPosition = OnFabric(tocco);
    myTrans->SetPosition(wantedPos);
    isTouching = true;
    justLanded = true;
}

void StrokedFabric::Tocca(const Tocco& tocco) {
    if (!isTouching) return; // a finger on a button is reported too
    wantedPos = OnFabric(tocco);
    OnRub();
}

void StrokedFabric::FinisciTratto(const Tocco& tocco) {
    // Ignores a release whose press never reached the fabric.
    if (!std::exchange(isTouching, false)) return;
    OnLift();
    StartRoutine(Finish(OnFabric(tocco)));
}

Routine StrokedFabric::Finish(Vec3 target) {
    float left = 0;
    do {
        // Taken before the step, so one more step follows once the trigger is within
        // `kCloseEnough`.
        left = Distance(Vec2(myTrans->Position()), Vec2(target));
        Chase(target, velocitaFinisciTratto);
        co_await NextFrame();
    } while (left > kCloseEnough);
}

void StrokedFabric::Chase(Vec3 target, float rate) {
    const Vec3 at = myTrans->Position();
    // Eases when near, strides when far. With `diametroTrigger` 0.4, a target 3 away is approached
    // by 0.4 this frame; one 0.3 away, at rate 10 and a delta of 0.02, by a fifth of the gap,
    // 0.06.
    myTrans->SetPosition(Distance(at, target) < diametroTrigger ? Lerp(at, target, rate * Time::Delta())
                                                                : MoveTowards(at, target, diametroTrigger));
}

void StrokedFabric::OnFrame() {
    if (isTouching) Chase(wantedPos, velocitaLerp);
}

void StrokedFabric::OnPhysicsStep() {
    // Until this step is over, the list still holds the pieces where the last stroke ended.
    if (std::exchange(justLanded, false)) return;
    const Vec3 movement = myTrans->Position() - oldTransPosition;
    // `oldTransPosition` is left alone here, so very slow movements add up until they count.
    if (Length(movement) < kStill) return;
    bool turned = false;
    // `|=` doesn't short-circuit: each piece gets its turn even after one has returned true.
    for (const auto& piece : listaSequinToccati) turned |= Turn(piece, movement);
    oldTransPosition = myTrans->Position();
    // Sets `vibra` only if something turned; further turns until the delay ends share that one
    // vibration.
    if (!turned || std::exchange(vibra, true)) return;
    MyTool::DelayToDo(
        [this] {
            Box::Vibrate(kVibration);
            vibra = false;
        },
        sogliaVibra, this);
}

void StrokedFabric::OnTriggerEnter(const Contact3D& contact) {
    if (contact.other->Parent() != containerSequin) return;
    // A duplicate would be turned twice in a step.
    if (std::ranges::count(listaSequinToccati, contact.other) == 0) listaSequinToccati.push_back(contact.other);
}

void StrokedFabric::OnTriggerExit(const Contact3D& contact) {
    std::erase(listaSequinToccati, contact.other);
}

REGISTER_COMPONENT(StrokedFabric, templateSequin, containerSequin, angoloAltoSx, angoloBassoDx, gapTraRighe,
                   distanzaTraFili, raggioSequin, numeroSequin, coloriCausali, colore, myTrans, diametroTrigger,
                   velocitaLerp, velocitaFinisciTratto, listaSequinToccati, isTouching, sogliaVibra, OnPress, Tocca,
                   FinisciTratto, Rigenera);

} // namespace dawdle
