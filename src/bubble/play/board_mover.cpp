/*
 * Moves the whole board by tween or by routine. InitBoard sets the starting places, from which
 * CoBoardPosition(true) slides board and shooter up together; later calls scroll the board to fit
 * its lowest row. For a spinner, Rotate turns a shot's impact into degrees and hands them to
 * CoRotate, whose small steps go through TurnTo, where bubbles that touch a wall are broken and
 * what hung on them is dropped.
 */
#include "bubble/play/board_mover.h"

#include <algorithm>

#include "bubble/play/drop_rules.h"

namespace dawdle::puzzle {
namespace {

constexpr float kScrollSpeed = 15;

/// How far below their places the board and the shooter start.
float SlideHeight() {
    return 15 * Coordinate::sizeY;
}

Vec3 SpinnerPlace() {
    return Coordinate::PuzzleToWorld(Coordinate::spinnerPoint);
}

} // namespace

void BoardMover::InitBoard() {
    // Earlier movements are ended first; one still running would go on moving what is placed
    // below.
    scroll.Kill();
    shooterSlide.Kill();
    turning.Stop();
    const Ref<Object> board = stage.grid->object;
    const Point shift = host.isSpinner ? Coordinate::kSpinnerShift : Point();
    host.center->SetLocalPosition({-shift.x * Coordinate::sizeX, shift.y * Coordinate::sizeY, 0});
    stage.spinnerCenter->SetLocalPosition(SpinnerPlace());
    stage.spinnerCenter->SetLocalRotation({});
    board->SetParent(host.isSpinner ? stage.spinnerCenter : stage.spinnerCenter->Parent(), Keep::Local);
    board->SetLocalRotation({});
    board->SetLocalPosition(ScrollTarget(0));
    // Lowered by exactly what CoBoardPosition(true) raises it again, so the shooter comes to rest
    // at minY.
    stage.shooterBoard->SetPositionXY({stage.shooterBoard->Position().x, stage.minY - SlideHeight()});
}

// The board's local position that brings the lowest row into view. Row 8 is below 8.1 and leaves
// the board at zero; row 12 lifts it by 3.9 rows, less the hidden strip.
Vec3 BoardMover::ScrollTarget(int lowestRow) const {
    constexpr float kRowsInView = 8.1f;
    // A spinner's board hangs under the pivot, so taking off the pivot cell's own offset puts that
    // cell on the pivot, whatever the lowest row is.
    if (host.isSpinner) return -SpinnerPlace();
    if (lowestRow < kRowsInView) return kZero;
    return {0, (lowestRow - kRowsInView) * Coordinate::sizeY - stage.invisiableAreaY, 0};
}

Routine BoardMover::CoBoardPosition(bool isStart, std::function<void()> returnTime) {
    const Ref<Object> board = stage.grid->object;
    const int lowestRow = stage.grid->GetHighY();
    const Vec3 target = ScrollTarget(lowestRow);
    stage.grid->SetCopyShine(lowestRow);
    if (isStart) {
        shotState.shooterState = ShooterState::None;
        board->SetLocalY(board->LocalPosition().y - SlideHeight());
    }

    // Measured after the board was lowered, so a start includes the whole slide. The shooter gets
    // the same time and both arrive together.
    const float seconds = Distance(board->LocalPosition(), target) / kScrollSpeed;
    if (isStart) {
        // The centre bubble is taken off the board when the slide ends; done sooner, it would
        // stand still while the board rose past it.
        shooterSlide = Tween::MoveY(stage.shooterBoard, stage.shooterBoard->Position().y + SlideHeight(), seconds)
                           .OnComplete(&host, [this] { SteadyCentreBubble(); });
    }
    scroll.Kill();
    scroll = Tween::LocalMove(board, target, seconds);
    // The end of a long scroll is slow enough not to wait for.
    co_await Seconds(seconds > 1 ? seconds - 0.5f : seconds);

    if (isStart) reports.onPuzzleReady();
    level.IsStart = false;
    if (returnTime) returnTime();
    if (hud.changeShine) hud.changeShine->StartAnimation();
    reports.onItemReset();
}

// The mother duck keeps her cell but does not turn with the board.
void BoardMover::SteadyCentreBubble() {
    const auto centre = host.isSpinner ? stage.grid->Get(Coordinate::spinnerPoint) : nullptr;
    if (!centre) return;
    centre->object->SetParent(stage.spinnerCenter->Parent());
    centre->object->SetLocalPosition(stage.spinnerCenter->LocalPosition() + 2.f * kBack);
}

// Compares the flight with the line from the wall to the centre. Off the left wall, a flight that
// passes above the centre gives miss.y > 0 and pushes the top along, hence clockwise, which is a
// negative angle.
float BoardMover::Rotate(const ParkingStateInfo& impact) {
    using enum ParkingStateInfo::WALL;
    const Vec2 flight = Normalized(Vec2(impact.direction));
    const Vec2 toCentre = Normalized(Vec2(stage.spinnerCenter->Position() - impact.hitWallPos));
    const Vec2 miss = flight - toCentre;
    const bool clockwise = impact.wall == LEFT     ? miss.y > 0
                           : impact.wall == RIGHT  ? miss.y < 0
                           : impact.wall == BOTTOM ? miss.x < 0
                                                   : miss.x > 0;
    const float angle = Angle(flight, toCentre);
    // Small angles are doubled so that the turn can be seen: 1.5 becomes 3 degrees, while 2.5
    // stays. A shot straight at the centre still gives 0.
    const float rotation = (clockwise ? -angle : angle) * (angle <= 2 ? 2 : 1);
    turning.Stop();
    turning = host.StartRoutine(CoRotate(rotation));
    return rotation;
}

Routine BoardMover::CoRotate(float rotation) {
    constexpr float kSeconds = 2, kBubblesOfAHeavyBoard = 54, kLightest = 11;
    // Fewer bubbles turn further: 54 or more keep the angle, 27 double it, and 4 would give 13.5
    // but are held at 11. The lower bound of 1 keeps an empty board from dividing by zero.
    rotation *= Clamp(kBubblesOfAHeavyBoard / std::max(stage.grid->GetRemainCount(), 1), 1.f, kLightest);
    const float start = stage.spinnerCenter->Euler().z;
    for (float elapsed = 0; elapsed < kSeconds;) {
        co_await NextFrame();
        // Step by step however fast time runs, so that no bubble skips past a wall.
        for (float left = Time::Delta(); left > 0 && elapsed < kSeconds; left -= Time::kFrameStep) {
            elapsed += std::min(left, Time::kFrameStep);
            TurnTo(start + rotation * Eased(Ease::OutCubic, Clamp01(elapsed / kSeconds)));
        }
        // Once a frame is enough here, after its last step.
        for (const auto& bubble : stage.grid->GetRemainBubbles(false)) bubble->StayUpright();
        for (const auto& attached : stage.grid->GetAttachments()) attached->StayUpright();
    }
}

// Outside PLAY the board still turns but breaks nothing.
void BoardMover::TurnTo(float degrees) {
    stage.spinnerCenter->SetEuler({0, 0, degrees});
    if (host.State() != GAMESTATE::PLAY) return;
    for (const auto& bubble : stage.grid->GetBubbles(BubbleState::Stay)) {
        // An earlier one may have brought this one down.
        if (!TouchesWall(*bubble) || !stage.grid->Holds(bubble)) continue;
        dropRules.DestroyByWall(bubble->Cell());
        dropRules.Drop2();
        // No turn is running that would notice.
        idlePump.EndIfCleared();
    }
}

bool BoardMover::TouchesWall(const BubbleHandler& bubble) const {
    if (bubble.isCenterBubble || !bubble.collider->Enabled()) return false;
    // Taken from the cell and not from the bubble's object, so an animation of the bubble itself
    // does not count as a touch.
    const Vec2 at = stage.grid->object->ToWorld(Coordinate::PuzzleToWorld(bubble.Cell()));
    const float radius = bubble.collider->radius * Coordinate::sizeX;
    // Spares the walls' closest-point search for bubbles clear of the edges.
    const bool wellInside = at.x > stage.minX + radius && at.x < stage.maxX - radius &&
                            at.y > stage.minY + 2 * radius && at.y < stage.maxY - radius;
    return !wellInside && std::ranges::any_of(stage.walls, [&](const auto& wall) {
        return Distance(wall->ClosestPoint(at), at) < radius;
    });
}

} // namespace dawdle::puzzle
