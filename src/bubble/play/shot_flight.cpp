/*
 * Takes a shot from its release to the start of its match. `Release` traces the whole path
 * beforehand, `Shoot` takes the bubble from the item or the queue, `CoShoot` moves it along the
 * path and `Arrive` sets it on the grid or gives it up as lost. `Park` then spends the move and
 * begins the match. The steps are tied together by `shooterState`, which goes from `Move` through
 * `None` to `Park`, and by `path`, which stays in use until the parking is done.
 */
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

// Waits a frame before the first look at the progress, and checks the animator each time, as it
// may vanish meanwhile.
Routine CoWaitAnimation(Ref<Animator> animator) {
    do {
        co_await NextFrame();
    } while (animator && animator->Progress() < 1);
    if (animator) QZPool::Abandon(animator->object);
}

} // namespace

void ShotFlight::Reset() {
    path = {};
    shotState.shotUnresolved = false;
    moveCount = commonShootCount = 0;
    shotState.moveShooter = {};
}

// The cell counts as taken from the release on, before the bubble is there; a lost shot reserves
// none.
std::optional<Point> ShotFlight::ReservedCell() const {
    if (!shotState.IsShotUnderway() || path.lost) return {};
    return path.parkingStateInfo.destPoint;
}

// The path is traced before the state changes, because `ReservedCell` reads it as soon as the
// state is `Move`.
void ShotFlight::Release(Vec3 direction) {
    path = TraceShot(stage, host.isSpinner, items.Shooter()->object->Position(), direction);
    shotState.shooterState = ShooterState::Move;
}

void ShotFlight::Shoot() {
    if (!items.Shooter()) return;
    ++commonShootCount;
    if (hud.changeShine) hud.changeShine->StopAnimation();
    const bool isItem = items.UseItem();
    shotState.moveShooter = isItem ? items.Item() : queue.TakeFirst();
    const BubbleType kind = shotState.moveShooter->Kind();
    if (isItem || IsChargingBubble(kind)) reports.onUseItem(ItemName(kind), !isItem);
    // Using the item on trial starts the count towards its reminder again.
    if (isItem && items.IsOnTrial(kind)) commonShootCount = 0;

    shotState.shotUnresolved = true;
    // Set before the launch, since `LaunchRocket` moves the state on to `Park` and must not be
    // overwritten.
    shotState.shooterState = ShooterState::None;
    if (kind == BubbleType::Rocket) {
        LaunchRocket();
    } else {
        host.StartRoutine(CoShoot());
    }
    boosters.NoteFired(kind);
}

// A rocket takes no path and no cell: only its animation flies.
void ShotFlight::LaunchRocket() {
    BubbleHandler& rocket = *shotState.moveShooter;
    reports.onBombReset(false);
    QZSoundHelper::Play("bubble_rocket");
    rocket.bubbleInfo.x = rocket.bubbleInfo.y = -1;

    const auto animator = rocket.GetAnimator();
    // Taken off the rocket's bubble, so the animation can play on while the turn goes ahead;
    // `CoWaitAnimation` pools it at the end.
    animator->object->SetParent(host.object);
    animator->object->SetPosition(rocket.object->Position() + BubbleLift::kCrash);
    animator->object->SetEuler({0, 0, Heading(aiming.Direction()) - 90});
    animator->Play("play");
    host.StartRoutine(CoWaitAnimation(animator));
    shotState.shooterState = ShooterState::Park;
}

// Point n is due n / rate seconds after the start, so point 30 comes at half a second at 60 points
// a second. A long frame passes several points at once, but each is still visited, so no bounce
// sound is skipped.
Routine ShotFlight::CoShoot() {
    const float rate = host.isSpinner ? kSpinnerPointsPerSecond : kPointsPerSecond;
    QZSoundHelper::Play("bubble_shoot");
    if (host.showEffects) shotState.moveShooter->StartTail();
    float elapsed = 0;
    for (int point = 0; point < std::ssize(path.movePaths); ++point) {
        shotState.moveShooter->object->SetPosition(path.movePaths[point]);
        if (std::ranges::count(path.bounceSound, point)) QZSoundHelper::Play("bubble_bounce");
        // The margin keeps rounding from holding a point for a second frame.
        while (elapsed * rate < point - 0.01f) {
            co_await NextFrame();
            elapsed += Time::Delta();
        }
    }
    Arrive();
    shotState.shooterState = ShooterState::Park;
}

void ShotFlight::Arrive() {
    const ParkingStateInfo& parking = path.parkingStateInfo;
    // Asked again on arrival, as the board may have changed since the trace. The answer is kept in
    // `path`, where `Park` and `ReservedCell` read it.
    path.lost = path.lost || !stage.grid->CanTakeShot(parking.destPoint);
    if (path.lost) {
        QZPool::Abandon(shotState.moveShooter->object);
        shotState.moveShooter = {};
        return;
    }
    if (host.isSpinner) {
        if (const auto centre = stage.grid->Get(Coordinate::spinnerPoint)) centre->AnimationShake();
        boardMover.Rotate(parking);
    }
    QZSoundHelper::Play("bubble_join");
    shotState.moveShooter->StopTail();
    stage.grid->Set(parking.destPoint, shotState.moveShooter);
}

void ShotFlight::Park() {
    // The shot before may still be popping, with its loose bubbles off the board and waiting to fall.
    matchPump.FinishTurn();

    shotState.shooterState = ShooterState::None;
    // A lost shot costs its move as well.
    level.remainCount = std::max(level.remainCount - 1, 0);
    ++moveCount;
    reports.AnnounceMoves(level.remainCount);
    // Comes after `FinishTurn`, so the earlier turn keeps its sums to the end, and before `Begin`,
    // so the new one starts from zero.
    scoreKeeper.InitComboScore();
    if (!host.isSpinner && !path.lost) BounceBubbles();
    matchPump.Begin();

    const bool hasNewItem = items.IsOnTrial(BubbleType::Rainbow) || items.IsOnTrial(BubbleType::Lightning);
    if (hasNewItem && commonShootCount == kShotsBeforeReminder) {
        reports.onShowTutorial(TutorialStep::kTryTheItem);
        // The first reminder comes with the fifth shot; from -1 it takes six more to reach five
        // again.
        commonShootCount = -1;
    }
    aiming.ForgetEarlierAims();
}

void ShotFlight::BounceBubbles() const {
    constexpr float kPushAtOneCell = 0.125f;
    // The impact lies half a cell ahead of the shot's centre. This also keeps the shot's own
    // distance from being zero in the division below.
    const ParkingStateInfo& parking = path.parkingStateInfo;
    // Measured on the board, which may have scrolled since the path was traced.
    const Vec2 impact = Coordinate::PuzzleToWorld(parking.destPoint) + parking.direction * (Coordinate::sizeY / 2);
    for (const Point cell : Coordinate::GetNeighbor2Points(parking.destPoint, 3)) {
        const auto bubble = stage.grid->Get(cell);
        if (!bubble) continue;
        const Vec2 away = Vec2(Coordinate::PuzzleToWorld(cell)) - impact;
        // The shot itself is pushed on along its flight.
        const float sign = bubble == shotState.moveShooter ? -1 : 1;
        // Dividing by the squared distance makes the push fade with distance: 0.125 at one cell
        // width, 0.0625 at two.
        const Vec2 push = away * (sign * kPushAtOneCell * Coordinate::sizeX / Dot(away, away));
        bubble->Bounce(push);
        // The cover gets the same push, so it stays over its bubble.
        if (const auto cover = stage.grid->GetCover(cell)) cover->Bounce(push);
    }
}

} // namespace dawdle::puzzle
