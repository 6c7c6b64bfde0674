#pragma once

#include <vector>

#include "bubble/board/board_host.h"
#include "bubble/play/pumps.h"
#include "bubble/play/puzzle_state.h"
#include "bubble/play/running_animations.h"

namespace dawdle::puzzle {

class Boosters;
class ScoreKeeper;
class ShotFlight;

/// What happens to bubbles that lose their hold: they fall, or with a wing fly to another cell.
class DropRules {
public:
    RunningAnimations dropCoroutines; ///< the falls that score

    DropRules(BoardHost& host, const Stage& stage, const Hud& hud, ScoreState& tally, const MatchPump& matchPump,
              ScoreKeeper& scoreKeeper, Boosters& boosters)
        : host(host),
          stage(stage),
          hud(hud),
          tally(tally),
          matchPump(matchPump),
          scoreKeeper(scoreKeeper),
          boosters(boosters) {}
    /// The shot's flight, which is built after the drops.
    void Wire(const ShotFlight& shotFlight) { flight = &shotFlight; }

    /// Takes whatever nothing holds off the board.
    std::vector<LooseBubble> TakeLooseBubbles();
    /// The drop of a turn.
    void Drop(std::vector<LooseBubble> loose);
    /// Drops all that is left of a cleared board. Gives the seconds that takes.
    float DropEverything();
    /// Pops what is in a cell, silently and for no points.
    void DestroyByWall(Point cell);
    /// Drops at once, for no points, what a wall has set loose.
    void Drop2();

private:
    struct Fall {
        float delay = 0, seconds = 0;
        Vec3 from, to;
    };

    Fall PlanFall(const BubbleHandler& bubble, float delay) const;
    RoutineHandle StartFall(Ref<BubbleHandler> bubble, Fall fall, float lift, BubbleReport report);
    float DropBubbles(const std::vector<LooseBubble>& loose, bool savesDucks);
    void SaveDuck(Ref<BubbleHandler> duck, bool plainShot);
    BubbleReport FallReport(bool plainShot, bool countsForBomb);
    std::vector<Point> LandingCells() const;
    void FlyTo(Point cell, const LooseBubble& winged);

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    ScoreState& tally;
    const MatchPump& matchPump; ///< the turn's shot and what it reached
    ScoreKeeper& scoreKeeper;
    Boosters& boosters;
    const ShotFlight* flight = nullptr;
};

} // namespace dawdle::puzzle
