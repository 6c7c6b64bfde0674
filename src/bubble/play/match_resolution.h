#pragma once

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class Aiming;
class ScoreKeeper;

/// Works off the bubbles that one shot reaches, earliest first. Each is decided and taken off the board at once;
/// only its animation waits for its `effectTime`.
class MatchResolution {
public:
    MatchResolution(BoardHost& host, const Stage& stage, const Hud& hud, LevelState& level, ScoreKeeper& score,
                    const Aiming& aim)
        : host(host), hud(hud), level(level), aim(aim), grid(*stage.grid), score(score) {}

    /// Finds all that a shot sets off, by its colour, by its touch and in chains, and resolves it.
    /// Gives the number of bubbles that popped or took a hit.
    int Resolve(Ref<BubbleHandler> shot);

private:
    void Touch(Ref<BubbleHandler> shot, bool madeMatch);
    void BurstShot(Ref<BubbleHandler> shot);
    void Handle(Ref<BubbleHandler> bubble);
    /// Whether the bubble itself is reached.
    bool MatchCover(Ref<BubbleHandler> bubble);
    void MatchCreator(const BubbleHandler& bubble);
    void StripLeaves(Point cell, float delay);
    void SetOff(Ref<BubbleHandler> special);
    void Hit(Ref<BubbleHandler> bubble);
    void HitSturdy(Ref<BubbleHandler> bubble);
    void HitCopy(Ref<BubbleHandler> copy);
    void LoseOneColor(Ref<BubbleHandler> bubble);
    void Repaint(const BubbleHandler& paint);
    void Soak(const BubbleHandler& balloon);
    void Pop(Ref<BubbleHandler> bubble);
    void Remove(const BubbleHandler& bubble, Routine animation);

    BoardHost& host;
    const Hud& hud;
    LevelState& level; ///< the moves that plus and minus bubbles give
    const Aiming& aim;
    BubbleGrid& grid;
    ScoreKeeper& score;
    BubbleList nextMatchBubbles; ///< the queue
    BubbleList matchBubbles;     ///< those that have been handled, and are not handled again
};

} // namespace dawdle::puzzle
