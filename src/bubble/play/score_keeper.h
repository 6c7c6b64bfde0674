#pragma once

#include <string>
#include <vector>

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// Adds up the score and shows it, pays the combos and praises big turns.
class ScoreKeeper {
public:
    explicit ScoreKeeper(PuzzleCtrl& pc) : pc(pc) {}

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

    PuzzleCtrl& pc;
};

/// Pools a bubble that has reported, which should still exist.
void GiveBack(Ref<BubbleHandler> bubble, const char* who);

} // namespace dawdle::puzzle
