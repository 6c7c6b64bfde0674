#pragma once

#include <functional>

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// Moves the board as a whole: its slide at the start, its scrolling, and a spinner's turning against the walls.
class BoardMover {
public:
    explicit BoardMover(PuzzleCtrl& pc) : pc(pc) {}

    /// Places the board for the level and the shooter below the screen.
    void InitBoard();
    Routine CoBoardPosition(bool isStart, std::function<void()> returnTime);
    /// Starts the turn that a shot gives a spinner: the wider of the centre it flies, the further. Gives the degrees
    /// before they are multiplied for a sparse board.
    float Rotate(const ParkingStateInfo& impact);
    bool IsMoving() const { return turning.Running() || scroll.IsAlive(); }

private:
    Vec3 ScrollTarget(int lowestRow) const;
    void SteadyCentreBubble();
    Routine CoRotate(float rotation);
    void TurnTo(float degrees);
    bool TouchesWall(const BubbleHandler& bubble) const;

    PuzzleCtrl& pc;
    Tween scroll, shooterSlide;
    RoutineHandle turning;
};

} // namespace dawdle::puzzle
