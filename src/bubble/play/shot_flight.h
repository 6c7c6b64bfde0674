#pragma once

#include <optional>

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// A shot from its release to the start of its turn: it is fired, flies its path, joins the board and parks.
class ShotFlight {
public:
    explicit ShotFlight(PuzzleCtrl& pc) : pc(pc) {}

    int MoveCount() const { return moveCount; }
    /// From firing until `NoteResolved`.
    bool Unresolved() const { return unresolved; }
    /// The cell that a shot is on its way to.
    std::optional<Point> ReservedCell() const;

    void Reset();
    void Release(Vec3 direction);
    void Shoot();
    /// Takes the move and starts the match phase.
    void Park();
    void NoteResolved() { unresolved = false; }

private:
    void LaunchRocket();
    Routine CoShoot();
    void Arrive();
    void BounceBubbles() const;

    PuzzleCtrl& pc;
    ShotPath path;
    bool unresolved = false;
    int moveCount = 0;
    int commonShootCount = 0; ///< shots since the player last tried the level's new item
};

} // namespace dawdle::puzzle
