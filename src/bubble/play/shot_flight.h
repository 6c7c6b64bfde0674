#pragma once

#include <optional>

#include "bubble/board/board_host.h"
#include "bubble/play/pumps.h"
#include "bubble/play/puzzle_state.h"
#include "bubble/play/shot_path.h"

namespace dawdle::puzzle {

class Aiming;
class BoardMover;
class Boosters;
class ItemShooter;
class ScoreKeeper;
class ShooterQueue;

/// A shot from its release to the start of its turn: it is fired, flies its path, joins the board and parks.
class ShotFlight {
public:
    ShotFlight(BoardHost& host, const Stage& stage, const Hud& hud, const Reports& reports, ShotState& shotState,
               LevelState& level, MatchPump& matchPump, ShooterQueue& queue, ItemShooter& items, Boosters& boosters,
               Aiming& aiming, BoardMover& boardMover, ScoreKeeper& scoreKeeper)
        : host(host),
          stage(stage),
          hud(hud),
          reports(reports),
          shotState(shotState),
          level(level),
          matchPump(matchPump),
          queue(queue),
          items(items),
          boosters(boosters),
          aiming(aiming),
          boardMover(boardMover),
          scoreKeeper(scoreKeeper) {}

    int MoveCount() const { return moveCount; }
    /// The cell that a shot is on its way to.
    std::optional<Point> ReservedCell() const;

    void Reset();
    void Release(Vec3 direction);
    void Shoot();
    /// Takes the move and starts the match phase.
    void Park();
    void NoteResolved() { shotState.shotUnresolved = false; }

private:
    void LaunchRocket();
    Routine CoShoot();
    void Arrive();
    void BounceBubbles() const;

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    const Reports& reports;
    ShotState& shotState;
    LevelState& level;
    MatchPump& matchPump; ///< finishes the turn before and begins the shot's own
    ShooterQueue& queue;
    ItemShooter& items;
    Boosters& boosters;
    Aiming& aiming;
    BoardMover& boardMover;
    ScoreKeeper& scoreKeeper;
    ShotPath path;
    int moveCount = 0;
    int commonShootCount = 0; ///< shots since the player last tried the level's new item
};

} // namespace dawdle::puzzle
