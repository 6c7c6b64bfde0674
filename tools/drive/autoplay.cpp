#include "bubble/play/aiming.h"
#include "bubble/play/board_mover.h"
#include "drive/script.h"
#include "engine/input/inject.h"
#include "levels/auto_player.h"

// The command that plays the bubble shooter.
namespace dawdle::drive {
namespace {

constexpr int kFinger = 0;
/// Longer than the moment in which a change of aim counts as a slip of the finger.
constexpr int kAimFrames = 12;
/// A booster that was just charged takes this long to push into the queue.
constexpr int kRestFrames = 25;
constexpr int kPatienceFrames = 15 * Time::kFramesPerSecond;

bool IsOver(const PuzzleCtrl& ctrl) {
    return ctrl.State() == GAMESTATE::FINAL || ctrl.State() == GAMESTATE::OVER;
}

/// False when the level ended first.
bool AwaitTurn(Stage& stage, Ref<PuzzleCtrl> ctrl) {
    for (int waited = 0, rested = 0; rested < kRestFrames; ++waited) {
        if (IsOver(*ctrl)) return false;
        if (waited > kPatienceFrames) throw std::runtime_error("the shooter stays blocked; is a tutorial open?");
        const bool ready = ctrl->State() == GAMESTATE::PLAY && ctrl->IsIdle() && !ctrl->boardMover->IsMoving() &&
                           ctrl->CanShoot() && ctrl->grid->GetBubbles(BubbleState::Fly).empty();
        rested = ready ? rested + 1 : 0;
        stage.Step();
    }
    return true;
}

void Shoot(Stage& stage, Ref<PuzzleCtrl> ctrl, float degrees) {
    constexpr float kReach = 4;
    const Vec3 target = ctrl->Shooter()->object->Position() + puzzle::Aiming::DirectionAt(degrees) * kReach;
    Inject::TouchDown(kFinger, Vec2(ctrl->viewCamera->WorldToScreen(target)));
    stage.Step(kAimFrames);
    Inject::TouchUp(kFinger);
    stage.Step(2);
}

void Autoplay(Player& player, Words& words) {
    constexpr int kMostTurns = 500;
    const bool badly = words.Take("badly");
    const int turns = static_cast<int>(words.Option("shots", kMostTurns));
    const Ref<PuzzleCtrl> ctrl = Coordinate::PC;
    if (!ctrl || !ctrl->viewCamera) throw std::runtime_error("no bubble level is on the screen");

    levels::AutoPlayer bot(badly ? levels::kLoser : levels::kExpert, player.stage.options.seed);
    for (int turn = 0; AwaitTurn(player.stage, ctrl) && turn < turns; ++turn) {
        const levels::Aim aim = bot.Choose(*ctrl);
        if (aim.swapFirst) {
            ctrl->BallChange();
            if (!AwaitTurn(player.stage, ctrl)) return;
        }
        Shoot(player.stage, ctrl, aim.degrees);
    }
}

const Command kAutoplay("autoplay", Autoplay);

} // namespace
} // namespace dawdle::drive
