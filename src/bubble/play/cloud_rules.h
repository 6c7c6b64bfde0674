#pragma once

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class MatchRules;
class ScoreKeeper;

/// What the board does by itself after the drop: clouds and ropes that hold nothing burst, and bees and ladybirds
/// spread their covers.
class CloudRules {
public:
    CloudRules(BoardHost& host, const Stage& stage, const Hud& hud, const ShotState& shotState,
               ScoreKeeper& scoreKeeper, MatchRules& matchRules)
        : host(host), stage(stage), hud(hud), shotState(shotState), scoreKeeper(scoreKeeper), matchRules(matchRules) {}

    /// Marks the clouds and ropes that no resting bubble touches.
    void SetRemainCloudState();
    /// Marks the clouds beside the last shot.
    void SetCloudState();
    /// Bursts those that are marked, a rope together with its bubble. Gives the seconds that takes.
    float CloudBubble();
    /// Each creator of `fromType` in view leaves a cover of `toType` and moves on. Gives the seconds that takes.
    float CreateBubble(BubbleType fromType, BubbleType toType);

private:
    Ref<BubbleHandler> ChooseNextSeat(Point cell) const;
    void MoveCreator(Ref<BubbleHandler> creator, Point to);

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    const ShotState& shotState;
    ScoreKeeper& scoreKeeper;
    MatchRules& matchRules;
};

} // namespace dawdle::puzzle
