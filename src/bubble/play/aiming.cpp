/*
 * Turns the pointer's position into a shooting direction, shows it through the guide, and releases
 * the shot when the pointer is lifted. `OnFrame` drives this: while the pointer is held in the
 * play area `AimAt` updates the aim, and `LiftFinger` then decides between shooting, stepping back
 * to the earlier aim and calling the shot off. The last two distinct aims and the time since the
 * last change are kept for that decision.
 */
#include "bubble/play/aiming.h"

#include <algorithm>
#include "bubble/play/guide.h"
#include "bubble/play/item_shooter.h"
#include "bubble/play/shot_flight.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"

namespace dawdle::puzzle {
namespace {

constexpr float kLowestAngle = 10, kHighestAngle = 170;
// A finger often slips as it lifts. A change of aim this recent is undone, unless it is so wide as to mean "stop".
constexpr float kSlipSeconds = 0.15f, kWidestSlip = 30;

// Compares squared lengths, so aims less than 0.00001 apart count as equal.
bool SameAim(Vec3 a, Vec3 b) {
    return Dot(a - b, a - b) < 1e-10f;
}

} // namespace

Vec3 Aiming::DirectionAt(float degrees) {
    return {Rotated(kRight, Clamp(degrees, kLowestAngle, kHighestAngle)), 0};
}

MatchSearch Aiming::Search() const {
    return {*stage.grid, {stage.currentPosition->Position(), shooterDirection}};
}

void Aiming::Reset() {
    shooterDirection = kUp;
    ForgetEarlierAims();
}

void Aiming::ForgetEarlierAims() {
    // Zero is no direction, so the next aim counts as a change and `LiftFinger` has no earlier aim
    // to return to.
    prevShooterDirection = prev2ShooterDirection = kZero;
}

void Aiming::OnFrame() {
    // Time is added before the pointer is handled, so a lift in this frame sees it included.
    if (SameAim(shooterDirection, prevShooterDirection)) touchTime += Time::Delta();
    MouseTouch();
    SetShine();
}

bool Aiming::PointerInPlayArea() const {
    const auto hits = Physics3D::RaycastAll(hud.viewCamera->ScreenRay(Input::PointerPosition()));
    return std::ranges::any_of(hits, [](const Hit3D& hit) { return hit.object->tag == "_PlayTouchArea"; });
}

void Aiming::MouseTouch() {
    if (!hud.viewCamera || !(Input::PointerHeld() || guide.Showing())) return;
    if (!PointerInPlayArea()) {
        // With the guide hidden, a later lift does not shoot.
        if (guide.Showing()) guide.Hide();
    } else if (Input::PointerReleased()) {
        if (guide.Showing()) LiftFinger();
    } else if (Input::PointerHeld()) {
        // A mouse can press the very pixel of an aim that was called off.
        if (Input::PointerPressed() && !guide.Showing()) ForgetEarlierAims();
        AimAt(hud.viewCamera->ScreenToWorld(Input::PointerPosition()));
    }
}

void Aiming::SetShine() const {
    if (!hud.changeShine) return;
    if (Input::PointerReleased()) {
        hud.changeShine->StartAnimation();
    } else if (Input::PointerPressed()) {
        hud.changeShine->StopAnimation();
    }
}

void Aiming::AimAt(Vec3 touchPos) {
    const auto shooter = items.Shooter();
    if (!shooter) return;
    const float angle = Heading(Vec2(touchPos - shooter->object->Position()));
    // A pointer below the shooter keeps the last aim. Just under the horizontal it still counts:
    // -5 becomes 5 and is then clamped to 10.
    const bool pointsDown = angle <= -kLowestAngle && angle >= -kHighestAngle;
    if (!pointsDown) shooterDirection = DirectionAt(std::abs(angle));

    const bool changed = !SameAim(shooterDirection, prevShooterDirection);
    if (changed) {
        touchTime = 0;
        prev2ShooterDirection = prevShooterDirection;
        prevShooterDirection = shooterDirection;
    }
    guide.DirectionMove(shooter, shooterDirection, changed);
}

void Aiming::LiftFinger() {
    const Vec3 shown = shooterDirection;
    if (!SameAim(prev2ShooterDirection, kZero) && touchTime < kSlipSeconds) {
        // An aim of 80 degrees that slips to 95 just before the lift goes back to 80; a jump to
        // 120 is 40 degrees wide and cancels the shot.
        if (Angle(shooterDirection, prev2ShooterDirection) > kWidestSlip) return guide.Hide();
        shooterDirection = prev2ShooterDirection;
    }
    // An item flies to the cells that were marked for it.
    Release(items.Shooter()->Kind() == BubbleType::Normal ? shooterDirection : shown);
}

void Aiming::ShootAt(float degrees) {
    shooterDirection = DirectionAt(degrees);
    Release(shooterDirection);
}

void Aiming::Release(Vec3 flightDirection) {
    guide.Hide();
    flight->Release(flightDirection);
}

} // namespace dawdle::puzzle
