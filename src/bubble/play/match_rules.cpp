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
    const auto shot = pc.moveShooter;
    pc.flight->NoteResolved();
    pc.matchPump.matchCount = 0;
    pc.matchPump.plainShot = shot && shot->Kind() == BubbleType::Normal;
    pc.matchPump.shotLanded = static_cast<bool>(shot);
    if (shot) {
        MatchLanded(shot);
    } else {
        pc.shooterState = ShooterState::Stay;
    }

    ChangeMorphBubble();
    Flip(pc.grid->GetGhostBubbles(), &BubbleHandler::CoChangeGhostBubble);
    Flip(pc.grid->GetFrogBubbles(), &BubbleHandler::CoChangeFrogBubble);
    if (shot) {
        ChangePlusMinusBubble();
        Flip(pc.grid->GetChangeSpikeBubbles(), &BubbleHandler::CoChangeSpikeBubble);
        pc.boosters->CheckBooster();
    }
    pc.queue->GenerateShooter(false);
}

void MatchRules::MatchLanded(Ref<BubbleHandler> shot) {
    const int movesBefore = pc.remainCount;
    // A turning board may have carried the shot into a wall since it landed.
    if (pc.grid->Holds(shot) || shot->Kind() == BubbleType::Rocket) {
        pc.matchPump.matchCount = MatchResolution(pc).Resolve(shot);
    }
    pc.StartRoutine(CoShowChallenge());
    if (pc.remainCount != movesBefore) pc.StartRoutine(CoAnimateRemainCount(pc.remainCount - movesBefore));
    pc.grid->SetRemainGhost();
    RemoveOrphans();
    SetUnlinkBubbles();
}

void MatchRules::RemoveOrphans() {
    for (const auto& attached : pc.grid->GetAttachments()) {
        const Point cell = attached->Cell();
        if (pc.grid->Get(cell)) continue;
        pc.grid->GetCover(cell) == attached ? pc.grid->DestroyCover(cell) : pc.grid->DestroyCreator(cell);
        pc.StartRoutine(attached->CoAnimationCoverMatch(0, false, pc.scoreKeeper->Collect("RemoveOrphans")));
    }
}

void MatchRules::SetUnlinkBubbles() {
    if (pc.grid->GetRemainCount() == 0) return;
    pc.matchPump.SetUnlinkBubbles(pc.dropRules->TakeLooseBubbles());
    if (pc.matchPump.GetUnlinkBubbles().empty()) {
        pc.shooterState = ShooterState::Stay;
    } else {
        pc.onShowTutorial(TutorialStep::kBubblesLoose);
    }
}

Routine MatchRules::CoShowChallenge() {
    co_await NextFrame();
    pc.challenge->ShowDailyChallengeBubble();
}

Routine MatchRules::CoAnimateRemainCount(int changeCount) {
    pc.remainCount = std::max(pc.remainCount, 0);
    co_await Seconds(0.3);
    const Vec3 overShooter = pc.currentPosition->ToWorld(kUp + BubbleLift::kNumber);
    const auto label = TakeBubbleEffect<RemainPlusMinusHandler>("RemainPlusMinus", pc.currentPosition, overShooter);
    if (label) label->SetData(changeCount);
    pc.AnnounceMoves();
    pc.queue->CheckRemainShooter();
}

void MatchRules::ChangeMorphBubble() {
    const auto& colors = pc.currentLevel->boardCondition.color;
    if (colors.empty()) return;
    for (const auto& morph : pc.grid->GetBubbles(BubbleType::Morph, true)) {
        morph->StartRoutine(morph->CoChangeMorphBubble(0, RandomItem(colors)));
    }
}

// Each flips a frame later, so the second list does not hold those of the first.
void MatchRules::ChangePlusMinusBubble() {
    Flip(pc.grid->GetBubbles(BubbleType::PlusTurn, false), &BubbleHandler::CoChangePlusMinusBubble);
    Flip(pc.grid->GetBubbles(BubbleType::MinusTurn, false), &BubbleHandler::CoChangePlusMinusBubble);
}

} // namespace dawdle::puzzle
