/*
 * Steps a turn through its phases, each `Next` giving the phase for the following frame. A phase
 * that has to wait gives itself, and its `isWait` tells the first call, which starts the work,
 * from the later ones, which only check whether it is over. `Enter` resets the following pump, so
 * that flags from the last turn do not skip its work.
 */
#include "bubble/play/pumps.h"

#include <utility>

#include "bubble/play/cloud_rules.h"
#include "bubble/play/drop_rules.h"
#include "bubble/play/match_rules.h"
#include "bubble/play/puzzle_ctrl.h"
#include "bubble/play/score_keeper.h"

namespace dawdle {
namespace {

GamePump& Enter(GamePump& pump) {
    pump.ResetPump();
    return pump;
}

/// Counts a frame off; false once the time has run out.
bool StillWaiting(float& waitTime) {
    // The test comes before the subtraction, so even a wait of 0 holds for one frame.
    if (waitTime < 0) return false;
    waitTime -= Time::Delta();
    return true;
}

} // namespace

GamePump& GamePump::GetNextPhaseOfEnd() {
    // A shot that is already on its way starts a turn of its own, and the end of that turn decides.
    if (PC.IsShotUnderway()) return PC.idlePump;
    // Clear is tested before fail, so a last move that empties the board still wins with
    // `remainCount` at 0.
    if (PC.IsClear(true)) return PC.clearPump;
    if (PC.IsFailLevel()) return PC.failPump;
    return PC.idlePump;
}

void IdlePump::EndIfCleared() {
    if (PC.IsIdle() && PC.IsClear(false)) PC.SetPump(GetNextPhaseOfEnd());
}

GamePump& MatchPump::Next() {
    if (!PC.IsAllBubbleStable()) return *this;
    if (!std::exchange(isWait, true)) {
        matchRules->Match();
        return *this;
    }
    FinishTurn();
    return Enter(PC.cloudPump);
}

void MatchPump::FinishTurn() {
    // Makes a second call harmless: combos are paid and bubbles dropped once for each match that
    // has run.
    if (!std::exchange(isWait, false)) return;
    scoreKeeper->SetPopCombo();
    dropRules->Drop(std::exchange(dropBubbles, {}));
    scoreKeeper->SetDropCombo();
}

void MatchPump::Begin() {
    ResetPump();
    PC.SetPump(*this);
}

void MatchPump::InitPump() {
    isWait = false;
    matchCount = 0;
    dropBubbles.clear();
}

GamePump& CloudPump::Next() {
    if (!std::exchange(isWait, true)) {
        cloudRules->SetRemainCloudState();
        waitTime = cloudRules->CloudBubble();
        return *this;
    }
    return StillWaiting(waitTime) ? *this : Enter(PC.createPump);
}

void CloudPump::ResetPump() {
    isWait = false;
    waitTime = 0;
}

GamePump& CreatePump::Next() {
    cloudRules->CreateBubble(BubbleType::Bee, BubbleType::Honey);
    cloudRules->CreateBubble(BubbleType::Ladybird, BubbleType::Leaves);
    return Enter(PC.endPump);
}

GamePump& EndPump::Next() {
    if (!std::exchange(isWait, true)) {
        finished = PC.IsStart;
        // `finished` is already false when the scroll starts, so a callback that comes at once is
        // not lost.
        if (!finished) PC.BoardPosition(false, [this] { finished = true; });
        return *this;
    }
    return finished ? GetNextPhaseOfEnd() : *this;
}

void ClearPump::SetWaitTime(bool wait, float seconds) {
    isWait = wait;
    waitTime = seconds;
}

GamePump& ClearPump::Next() {
    if (isWait && StillWaiting(waitTime)) return *this;
    PC.SetState(GAMESTATE::FINAL);
    PC.ExecuteBonusTime();
    return PC.idlePump;
}

GamePump& FailPump::Next() {
    // Leaving PLAY stops `CoPump` from calling `Next`, so giving this same phase does not fail the
    // level again.
    PC.SetState(GAMESTATE::FINAL);
    PC.ExecuteFail();
    return *this;
}

} // namespace dawdle
