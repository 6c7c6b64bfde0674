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
    scroll.Kill();
    shooterSlide.Kill();
    turning.Stop();
    const Ref<Object> board = pc.grid->object;
    const Point shift = pc.isSpinner ? Coordinate::kSpinnerShift : Point();
    pc.center->SetLocalPosition({-shift.x * Coordinate::sizeX, shift.y * Coordinate::sizeY, 0});
    pc.spinnerCenter->SetLocalPosition(SpinnerPlace());
    pc.spinnerCenter->SetLocalRotation({});
    board->SetParent(pc.isSpinner ? pc.spinnerCenter : pc.spinnerCenter->Parent(), Keep::Local);
    board->SetLocalRotation({});
    board->SetLocalPosition(ScrollTarget(0));
    pc.shooterBoard->SetPositionXY({pc.shooterBoard->Position().x, pc.minY - SlideHeight()});
}

Vec3 BoardMover::ScrollTarget(int lowestRow) const {
    constexpr float kRowsInView = 8.1f;
    if (pc.isSpinner) return -SpinnerPlace();
    if (lowestRow < kRowsInView) return kZero;
    return {0, (lowestRow - kRowsInView) * Coordinate::sizeY - pc.invisiableAreaY, 0};
}

Routine BoardMover::CoBoardPosition(bool isStart, std::function<void()> returnTime) {
    const Ref<Object> board = pc.grid->object;
    const int lowestRow = pc.grid->GetHighY();
    const Vec3 target = ScrollTarget(lowestRow);
    pc.grid->SetCopyShine(lowestRow);
    if (isStart) {
        pc.shooterState = ShooterState::None;
        board->SetLocalY(board->LocalPosition().y - SlideHeight());
    }

    const float seconds = Distance(board->LocalPosition(), target) / kScrollSpeed;
    if (isStart) {
        shooterSlide = Tween::MoveY(pc.shooterBoard, pc.shooterBoard->Position().y + SlideHeight(), seconds)
                           .OnComplete(&pc, [this] { SteadyCentreBubble(); });
    }
    scroll.Kill();
    scroll = Tween::LocalMove(board, target, seconds);
    // The end of a long scroll is slow enough not to wait for.
    co_await Seconds(seconds > 1 ? seconds - 0.5f : seconds);

    if (isStart) pc.onPuzzleReady();
    pc.IsStart = false;
    if (returnTime) returnTime();
    if (pc.changeShine) pc.changeShine->StartAnimation();
    pc.onItemReset();
}

// The mother duck keeps her cell but does not turn with the board.
void BoardMover::SteadyCentreBubble() {
    const auto centre = pc.isSpinner ? pc.grid->Get(Coordinate::spinnerPoint) : nullptr;
    if (!centre) return;
    centre->object->SetParent(pc.spinnerCenter->Parent());
    centre->object->SetLocalPosition(pc.spinnerCenter->LocalPosition() + 2.f * kBack);
}

float BoardMover::Rotate(const ParkingStateInfo& impact) {
    using enum ParkingStateInfo::WALL;
    const Vec2 flight = Normalized(Vec2(impact.direction));
    const Vec2 toCentre = Normalized(Vec2(pc.spinnerCenter->Position() - impact.hitWallPos));
    const Vec2 miss = flight - toCentre;
    const bool clockwise = impact.wall == LEFT     ? miss.y > 0
                           : impact.wall == RIGHT  ? miss.y < 0
                           : impact.wall == BOTTOM ? miss.x < 0
                                                   : miss.x > 0;
    const float angle = Angle(flight, toCentre);
    const float rotation = (clockwise ? -angle : angle) * (angle <= 2 ? 2 : 1);
    turning.Stop();
    turning = pc.StartRoutine(CoRotate(rotation));
    return rotation;
}

Routine BoardMover::CoRotate(float rotation) {
    constexpr float kSeconds = 2, kBubblesOfAHeavyBoard = 54, kLightest = 11;
    rotation *= Clamp(kBubblesOfAHeavyBoard / std::max(pc.grid->GetRemainCount(), 1), 1.f, kLightest);
    const float start = pc.spinnerCenter->Euler().z;
    for (float elapsed = 0; elapsed < kSeconds;) {
        co_await NextFrame();
        // Step by step however fast time runs, so that no bubble skips past a wall.
        for (float left = Time::Delta(); left > 0 && elapsed < kSeconds; left -= Time::kFrameStep) {
            elapsed += std::min(left, Time::kFrameStep);
            TurnTo(start + rotation * Eased(Ease::OutCubic, Clamp01(elapsed / kSeconds)));
        }
        for (const auto& bubble : pc.grid->GetRemainBubbles(false)) bubble->StayUpright();
        for (const auto& attached : pc.grid->GetAttachments()) attached->StayUpright();
    }
}

void BoardMover::TurnTo(float degrees) {
    pc.spinnerCenter->SetEuler({0, 0, degrees});
    if (pc.State() != GAMESTATE::PLAY) return;
    for (const auto& bubble : pc.grid->GetBubbles(BubbleState::Stay)) {
        // An earlier one may have brought this one down.
        if (!TouchesWall(*bubble) || !pc.grid->Holds(bubble)) continue;
        pc.dropRules->DestroyByWall(bubble->Cell());
        pc.dropRules->Drop2();
        // No turn is running that would notice.
        if (pc.IsIdle() && pc.IsClear(false)) pc.SetPump(pc.idlePump.GetNextPhaseOfEnd());
    }
}

bool BoardMover::TouchesWall(const BubbleHandler& bubble) const {
    if (bubble.isCenterBubble || !bubble.collider->Enabled()) return false;
    const Vec2 at = pc.grid->object->ToWorld(Coordinate::PuzzleToWorld(bubble.Cell()));
    const float radius = bubble.collider->radius * Coordinate::sizeX;
    const bool wellInside =
        at.x > pc.minX + radius && at.x < pc.maxX - radius && at.y > pc.minY + 2 * radius && at.y < pc.maxY - radius;
    return !wellInside && std::ranges::any_of(pc.walls, [&](const auto& wall) {
        return Distance(wall->ClosestPoint(at), at) < radius;
    });
}

} // namespace dawdle::puzzle
