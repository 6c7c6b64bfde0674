#pragma once

#include <string>
#include <vector>

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

/// Adds up the score and shows it, pays the combos and praises big turns.
class ScoreKeeper {
public:
    ScoreKeeper(BoardHost& host, const Stage& stage, const Hud& hud, ScoreState& tally)
        : host(host), stage(stage), hud(hud), tally(tally) {}

    /// Centred under the positions.
    static Vec3 GetComboPosition(const std::vector<Vec3>& positions);

    void Reset();
    /// Clears what belongs to one turn.
    void InitComboScore();
    void Credit(int points);
    /// Has the turn wait for the bubble's pop; false when it does already.
    bool AwaitPop(Ref<BubbleHandler> bubble);
    /// The same, and counts it towards the pop combo.
    void CountPop(Ref<BubbleHandler> bubble);
    void StopAwaiting(Ref<BubbleHandler> bubble);
    /// The usual report: the turn waits no longer, the points are credited and the bubble goes back to the pool.
    /// `who` names the caller if the bubble turns out to be gone.
    BubbleReport Collect(const char* who);

    void SetPopCombo();
    void SetDropCombo();
    void AnimationGoodJob(int popNDropCount);

private:
    Routine CoComboAnimation(int bonus, Vec3 position);
    Routine CoInactiveGoodjob();
    void HidePraise();

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    ScoreState& tally;
};

/// Pools a bubble that has reported, which should still exist.
void GiveBack(Ref<BubbleHandler> bubble, const char* who);

} // namespace dawdle::puzzle
