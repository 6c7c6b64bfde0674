#pragma once

#include "bubble/board/board_host.h"
#include "bubble/play/pumps.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

class Aiming;
class Boosters;
class ChallengeCounter;
class DropRules;
class ScoreKeeper;
class ShooterQueue;
class ShotFlight;

/// All that follows at once when a shot has parked: its resolution, what comes loose, the changes of the changing
/// kinds, and the next shooter.
class MatchRules {
public:
    MatchRules(BoardHost& host, const Stage& stage, const Hud& hud, const Reports& reports, ShotState& shotState,
               LevelState& level, MatchPump& matchPump, ShotFlight& flight, ShooterQueue& queue, Boosters& boosters,
               const Aiming& aiming, DropRules& dropRules, ScoreKeeper& scoreKeeper, ChallengeCounter& challenge)
        : host(host),
          stage(stage),
          hud(hud),
          reports(reports),
          shotState(shotState),
          level(level),
          matchPump(matchPump),
          flight(flight),
          queue(queue),
          boosters(boosters),
          aiming(aiming),
          dropRules(dropRules),
          scoreKeeper(scoreKeeper),
          challenge(challenge) {}

    void Match();
    /// Takes away the covers and creators whose bubble has gone from under them.
    void RemoveOrphans();

private:
    void MatchLanded(Ref<BubbleHandler> shot);
    void SetUnlinkBubbles();
    Routine CoAnimateRemainCount(int changeCount);
    Routine CoShowChallenge();
    void ChangeMorphBubble();
    void ChangePlusMinusBubble();

    BoardHost& host;
    const Stage& stage;
    const Hud& hud;
    const Reports& reports;
    ShotState& shotState;
    LevelState& level;
    MatchPump& matchPump; ///< what the turn's drop needs
    ShotFlight& flight;
    ShooterQueue& queue;
    Boosters& boosters;
    const Aiming& aiming;
    DropRules& dropRules;
    ScoreKeeper& scoreKeeper;
    ChallengeCounter& challenge;
};

} // namespace dawdle::puzzle
