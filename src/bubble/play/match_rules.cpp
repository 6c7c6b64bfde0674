/*
 * Carries out what follows a parked shot: the hit is resolved, orphaned covers and creators are
 * taken off, loose bubbles go to the match pump for its later drop, the changing kinds flip, and
 * the shooter is refilled. The rules change the board within the call, while routines started on
 * the host or on the bubbles play what is seen. The pump's counters are set first, because the
 * turn's later steps rely on them.
 */
#include "bubble/play/match_rules.h"

#include <algorithm>

#include "bubble/board/floating_numbers.h"
#include "bubble/play/boosters.h"
#include "bubble/play/challenge_counter.h"
#include "bubble/play/drop_rules.h"
#include "bubble/play/match_resolution.h"
#include "bubble/play/score_keeper.h"
#include "bubble/play/shooter_queue.h"
#include "bubble/play/shot_flight.h"

namespace dawdle::puzzle {
namespace {

void Flip(const BubbleList& bubbles, Routine (BubbleHandler::*change)(float)) {
    for (const auto& bubble : bubbles) bubble->StartRoutine(((*bubble).*change)(0));
}

} // namespace

void MatchRules::Match() {
    const auto shot = shotState.moveShooter;
    flight.NoteResolved();
    matchPump.matchCount = 0;
    matchPump.plainShot = shot && shot->Kind() == BubbleType::Normal;
    matchPump.shotLanded = static_cast<bool>(shot);
    if (shot) {
        MatchLanded(shot);
    } else {
        // With no shot nothing was hit and nothing can come loose, so the shooter is freed here
        // instead of in `SetUnlinkBubbles`.
        shotState.shooterState = ShooterState::Stay;
    }

    ChangeMorphBubble();
    Flip(stage.grid->GetGhostBubbles(), &BubbleHandler::CoChangeGhostBubble);
    Flip(stage.grid->GetFrogBubbles(), &BubbleHandler::CoChangeFrogBubble);
    if (shot) {
        ChangePlusMinusBubble();
        Flip(stage.grid->GetChangeSpikeBubbles(), &BubbleHandler::CoChangeSpikeBubble);
        boosters.CheckBooster();
    }
    queue.GenerateShooter(false);
}

void MatchRules::MatchLanded(Ref<BubbleHandler> shot) {
    // Plus and minus bubbles change `remainCount` during the resolution, and the label shows the
    // difference: 10 before and 13 after gives 3.
    const int movesBefore = level.remainCount;
    // A turning board may have carried the shot into a wall since it landed.
    if (stage.grid->Holds(shot) || shot->Kind() == BubbleType::Rocket) {
        // A fresh object for each shot, so its queue and its list of handled bubbles start empty.
        matchPump.matchCount = MatchResolution(host, stage, hud, level, scoreKeeper, aiming).Resolve(shot);
    }
    host.StartRoutine(CoShowChallenge());
    if (level.remainCount != movesBefore) host.StartRoutine(CoAnimateRemainCount(level.remainCount - movesBefore));
    stage.grid->SetRemainGhost();
    RemoveOrphans();
    SetUnlinkBubbles();
}

void MatchRules::RemoveOrphans() {
    for (const auto& attached : stage.grid->GetAttachments()) {
        const Point cell = attached->Cell();
        if (stage.grid->Get(cell)) continue;
        // A cell can hold both a cover and a creator. Comparing with the cover tells which one
        // this is, so that only its own slot is emptied.
        stage.grid->GetCover(cell) == attached ? stage.grid->DestroyCover(cell) : stage.grid->DestroyCreator(cell);
        host.StartRoutine(attached->CoAnimationCoverMatch(0, false, scoreKeeper.Collect("RemoveOrphans")));
    }
}

void MatchRules::SetUnlinkBubbles() {
    // On an empty board `shooterState` is left alone, so this does not open another aim.
    if (stage.grid->GetRemainCount() == 0) return;
    matchPump.SetUnlinkBubbles(dropRules.TakeLooseBubbles());
    if (matchPump.GetUnlinkBubbles().empty()) {
        shotState.shooterState = ShooterState::Stay;
    } else {
        reports.onShowTutorial(TutorialStep::kBubblesLoose);
    }
}

Routine MatchRules::CoShowChallenge() {
    co_await NextFrame();
    challenge.ShowDailyChallengeBubble();
}

Routine MatchRules::CoAnimateRemainCount(int changeCount) {
    // Minus bubbles can take the count below zero: 1 move less 3 gives -2, held at 0, while the
    // label still shows -3.
    level.remainCount = std::max(level.remainCount, 0);
    co_await Seconds(0.3);
    const Vec3 overShooter = stage.currentPosition->ToWorld(kUp + BubbleLift::kNumber);
    const auto label = TakeBubbleEffect<RemainPlusMinusHandler>("RemainPlusMinus", stage.currentPosition, overShooter);
    if (label) label->SetData(changeCount);
    reports.AnnounceMoves(level.remainCount);
    queue.CheckRemainShooter();
}

void MatchRules::ChangeMorphBubble() {
    const auto& colors = host.currentLevel->boardCondition.color;
    if (colors.empty()) return;
    for (const auto& morph : stage.grid->GetBubbles(BubbleType::Morph, true)) {
        morph->StartRoutine(morph->CoChangeMorphBubble(0, RandomItem(colors)));
    }
}

// Each flips a frame later, so the second list does not hold those of the first.
void MatchRules::ChangePlusMinusBubble() {
    Flip(stage.grid->GetBubbles(BubbleType::PlusTurn, false), &BubbleHandler::CoChangePlusMinusBubble);
    Flip(stage.grid->GetBubbles(BubbleType::MinusTurn, false), &BubbleHandler::CoChangePlusMinusBubble);
}

} // namespace dawdle::puzzle
