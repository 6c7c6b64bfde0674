#include "bubble/play/shot_flight.h"

#include <algorithm>

#include "bubble/play/aiming.h"
#include "bubble/play/board_mover.h"
#include "bubble/play/boosters.h"
#include "bubble/play/item_shooter.h"
#include "bubble/play/score_keeper.h"
#include "bubble/play/shooter_queue.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle::puzzle {
namespace {

/// A spinner level's path has its points closer together; the speed is the same.
constexpr float kPointsPerSecond = 60, kSpinnerPointsPerSecond = 90;
constexpr int kShotsBeforeReminder = 5;

Routine CoWaitAnimation(Ref<Animator> animator) {
    do {
        co_await NextFrame();
    } while (animator && animator->Progress() < 1);
    if (animator) QZPool::Abandon(animator->object);
}

} // namespace

void ShotFlight::Reset() {
    path = {};
    unresolved = false;
    moveCount = commonShootCount = 0;
    pc.moveShooter = {};
}

std::optional<Point> ShotFlight::ReservedCell() const {
    if (!pc.IsShotUnderway() || path.lost) return {};
    return path.parkingStateInfo.destPoint;
}

void ShotFlight::Release(Vec3 direction) {
    path = TraceShot(pc, pc.Shooter()->object->Position(), direction);
    pc.shooterState = ShooterState::Move;
}

void ShotFlight::Shoot() {
    if (!pc.Shooter()) return;
    ++commonShootCount;
    if (pc.changeShine) pc.changeShine->StopAnimation();
    const bool isItem = pc.items->UseItem();
    pc.moveShooter = isItem ? pc.items->Item() : pc.queue->TakeFirst();
    const BubbleType kind = pc.moveShooter->Kind();
    if (isItem || IsChargingBubble(kind)) pc.onUseItem(ItemName(kind), !isItem);
    if (isItem && pc.items->IsOnTrial(kind)) commonShootCount = 0;

    unresolved = true;
    pc.shooterState = ShooterState::None;
    if (kind == BubbleType::Rocket) {
        LaunchRocket();
    } else {
        pc.StartRoutine(CoShoot());
    }
    pc.boosters->NoteFired(kind);
}

// A rocket takes no path and no cell: only its animation flies.
void ShotFlight::LaunchRocket() {
    BubbleHandler& rocket = *pc.moveShooter;
    pc.onBombReset(false);
    QZSoundHelper::Play("bubble_rocket");
    rocket.bubbleInfo.x = rocket.bubbleInfo.y = -1;

    const auto animator = rocket.GetAnimator();
    animator->object->SetParent(pc.object);
    animator->object->SetPosition(rocket.object->Position() + BubbleLift::kCrash);
    animator->object->SetEuler({0, 0, Heading(pc.aiming->Direction()) - 90});
    animator->Play("play");
    pc.StartRoutine(CoWaitAnimation(animator));
    pc.shooterState = ShooterState::Park;
}

Routine ShotFlight::CoShoot() {
    const float rate = pc.isSpinner ? kSpinnerPointsPerSecond : kPointsPerSecond;
    QZSoundHelper::Play("bubble_shoot");
    if (pc.showEffects) pc.moveShooter->StartTail();
    float elapsed = 0;
    for (int point = 0; point < std::ssize(path.movePaths); ++point) {
        pc.moveShooter->object->SetPosition(path.movePaths[point]);
        if (std::ranges::count(path.bounceSound, point)) QZSoundHelper::Play("bubble_bounce");
        // The margin keeps rounding from holding a point for a second frame.
        while (elapsed * rate < point - 0.01f) {
            co_await NextFrame();
            elapsed += Time::Delta();
        }
    }
    Arrive();
    pc.shooterState = ShooterState::Park;
}

void ShotFlight::Arrive() {
    const ParkingStateInfo& parking = path.parkingStateInfo;
    path.lost = path.lost || !pc.grid->CanTakeShot(parking.destPoint);
    if (path.lost) {
        QZPool::Abandon(pc.moveShooter->object);
        pc.moveShooter = {};
        return;
    }
    if (pc.isSpinner) {
        if (const auto centre = pc.grid->Get(Coordinate::spinnerPoint)) centre->AnimationShake();
        pc.boardMover->Rotate(parking);
    }
    QZSoundHelper::Play("bubble_join");
    pc.moveShooter->StopTail();
    pc.grid->Set(parking.destPoint, pc.moveShooter);
}

void ShotFlight::Park() {
    // The shot before may still be popping, with its loose bubbles off the board and waiting to fall.
    pc.matchPump.FinishTurn();

    pc.shooterState = ShooterState::None;
    pc.remainCount = std::max(pc.remainCount - 1, 0);
    ++moveCount;
    pc.AnnounceMoves();
    pc.scoreKeeper->InitComboScore();
    if (!pc.isSpinner && !path.lost) BounceBubbles();
    pc.matchPump.ResetPump();
    pc.SetPump(pc.matchPump);

    const bool hasNewItem = pc.items->IsOnTrial(BubbleType::Rainbow) || pc.items->IsOnTrial(BubbleType::Lightning);
    if (hasNewItem && commonShootCount == kShotsBeforeReminder) {
        pc.onShowTutorial(TutorialStep::kTryTheItem);
        commonShootCount = -1;
    }
    pc.aiming->ForgetEarlierAims();
}

void ShotFlight::BounceBubbles() const {
    constexpr float kPushAtOneCell = 0.125f;
    const ParkingStateInfo& parking = path.parkingStateInfo;
    // Measured on the board, which may have scrolled since the path was traced.
    const Vec2 impact = Coordinate::PuzzleToWorld(parking.destPoint) + parking.direction * (Coordinate::sizeY / 2);
    for (const Point cell : Coordinate::GetNeighbor2Points(parking.destPoint, 3)) {
        const auto bubble = pc.grid->Get(cell);
        if (!bubble) continue;
        const Vec2 away = Vec2(Coordinate::PuzzleToWorld(cell)) - impact;
        // The shot itself is pushed on along its flight.
        const float sign = bubble == pc.moveShooter ? -1 : 1;
        const Vec2 push = away * (sign * kPushAtOneCell * Coordinate::sizeX / Dot(away, away));
        bubble->Bounce(push);
        if (const auto cover = pc.grid->GetCover(cell)) cover->Bounce(push);
    }
}

} // namespace dawdle::puzzle
