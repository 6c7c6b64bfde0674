#pragma once

#include <functional>

#include "bubble/board/board_host.h"
#include "bubble/play/pumps.h"
#include "bubble/play/puzzle_state.h"
#include "bubble/play/shot_path.h"

namespace dawdle::puzzle {

class DropRules;

/// Moves the board as a whole: its slide at the start, its scrolling, and a spinner's turning against the walls.
class BoardMover {
public:
    BoardMover(BoardHost& host, const Stage& stage, const Hud& hud, const Reports& reports, ShotState& shotState,
               LevelState& level, DropRules& dropRules, IdlePump& idlePump)
        : host(host),
          stage(stage),
          hud(hud),
          reports(reports),
          shotState(shotState),
          level(level),
          dropRules(dropRules),
          idlePump(idlePump) {}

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

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    const Reports& reports;
    ShotState& shotState;
    LevelState& level;
    DropRules& dropRules;
    IdlePump& idlePump; ///< told when the walls have broken bubbles between turns
    Tween scroll, shooterSlide;
    RoutineHandle turning;
};

} // namespace dawdle::puzzle
