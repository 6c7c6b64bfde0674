/*
 * Brings down what has lost its hold. TakeLooseBubbles empties the cells, and Drop sends winged
 * bubbles to new cells and the others to DropBubbles, which plans the falls and starts them with
 * reports that credit points and feed the bomb. DropEverything uses the same falls for the whole
 * board. DestroyByWall and Drop2 serve a turning spinner, with falls that bring neither points nor
 * bomb progress.
 */
#include "bubble/play/drop_rules.h"

#include <algorithm>

#include "bubble/play/boosters.h"
#include "bubble/play/score_keeper.h"
#include "bubble/play/shot_flight.h"

namespace dawdle::puzzle {
namespace {

constexpr float kScatter = 3;     ///< how far a fall or flight may swerve to either side
constexpr float kStagger = 0.01f; ///< seconds from one fall to the next

} // namespace

std::vector<LooseBubble> DropRules::TakeLooseBubbles() {
    std::vector<LooseBubble> loose;
    for (const auto& bubble : stage.grid->GetUnLinkBubble()) {
        bubble->state = BubbleState::Drop;
        const Point cell = bubble->Cell();
        // The three layers of a cell are taken together, bubble first. Cover and creator are null
        // where the cell had none.
        loose.push_back(
            {stage.grid->Destroy(cell, true), stage.grid->DestroyCover(cell), stage.grid->DestroyCreator(cell)});
    }
    return loose;
}

void DropRules::Drop(std::vector<LooseBubble> loose) {
    std::vector<LooseBubble> falling;
    std::vector<Point> cells;
    for (const LooseBubble& one : loose) {
        const bool isWinged = one.cover && one.cover->Kind() == BubbleType::Wing;
        // Looked up when the first winged bubble needs it and again when the list runs out. With
        // three winged bubbles and two cells, the third asks anew, since the two landings may have
        // opened further edge cells; if none is found, it falls.
        if (isWinged && cells.empty()) cells = LandingCells();
        if (!isWinged || cells.empty()) {
            falling.push_back(one);
            continue;
        }
        const auto chosen = cells.begin() + RandomIndex(cells);
        FlyTo(*chosen, one);
        // A cell is used once, so two bubbles cannot land in the same place.
        cells.erase(chosen);
    }
    scoreKeeper.AnimationGoodJob(matchPump.matchCount + static_cast<int>(falling.size()));
    // By the turn's own shot: a turn that the next shot finishes keeps its drops even when that shot is lost.
    if (matchPump.shotLanded) DropBubbles(falling, true);
}

std::vector<Point> DropRules::LandingCells() const {
    // Cells within the distance limit are preferred; the limit is lifted only if none of them is
    // free.
    for (const bool ignoreDistance : {false, true}) {
        auto cells = stage.grid->GetEdgeBubblePointsInScreen(ignoreDistance);
        // Neither onto a bubble, whatever its state, nor into the cell that the next shot is already flying to.
        std::erase_if(cells, [this](Point cell) { return stage.grid->Get(cell) || cell == flight->ReservedCell(); });
        if (!cells.empty()) return cells;
    }
    return {};
}

// The wing must be present, which Drop has checked; a creator does not fly along and goes back to
// the pool.
void DropRules::FlyTo(Point cell, const LooseBubble& winged) {
    constexpr Vec3 kAboveBoard = 3.f * kBack;
    const auto [bubble, wing, creator] = winged;
    if (creator) QZPool::Abandon(creator->object);
    // Bounces end first, so that the positions read next are those of rest.
    bubble->FinishBounce();
    wing->FinishBounce();
    const Vec3 bubbleStart = bubble->object->LocalPosition(), wingStart = wing->object->LocalPosition();
    // The cell is taken at once, before the flight ends, so later searches see it as filled. The
    // old positions are then restored, or the flight would not start where the bubble hung.
    stage.grid->Set(cell, bubble);
    stage.grid->SetCover(cell, wing);
    bubble->object->SetLocalPosition(bubbleStart);
    wing->object->SetLocalPosition(wingStart);

    const Vec3 start = Vec3(Vec2(bubbleStart), 0) + kAboveBoard, end = Coordinate::PuzzleToWorld(cell) + kAboveBoard;
    // The bend goes through world space because minX and maxX are world limits. Both objects fly
    // the same path, which keeps the wing on its bubble.
    Vec3 bend = stage.grid->object->ToWorld((start + end) / 2.f + kAboveBoard);
    bend.x = Clamp(bend.x + RandomFloat(-kScatter, kScatter), stage.minX, stage.maxX);
    const std::vector path{start, stage.grid->object->ToLocal(bend), end};
    bubble->Fly(path);
    wing->Fly(path);
}

DropRules::Fall DropRules::PlanFall(const BubbleHandler& bubble, float delay) const {
    constexpr float kSpeed = 6.5f;
    const Vec3 from = bubble.object->Position(), floor = stage.dropPosition->Position();
    const Vec3 to{Clamp(from.x + RandomFloat(-kScatter, kScatter), stage.minX, stage.maxX),
                  floor.y + RandomFloat(0, 0.5f), floor.z};
    // Time follows height up to one second: 3.25 units take 0.5 s, while 13 would take 2 s and are
    // cut to 1. A start at or below the floor gets 0.7 s. The random part could turn a very short
    // fall negative, hence the bound at 0.
    const float atSpeed = (from.y - to.y) / kSpeed;
    const float seconds = (atSpeed <= 0 ? 0.7f : std::min(atSpeed, 1.f)) + RandomFloat(-0.05f, 0.05f);
    return {delay, std::max(seconds, 0.f), from, to};
}

RoutineHandle DropRules::StartFall(Ref<BubbleHandler> bubble, Fall fall, float lift, BubbleReport report) {
    // Lifts a piece along kBack at both ends, so it stays in front of its bubble on the way down.
    const Vec3 nearer = kBack * lift;
    return host.StartRoutine(
        bubble->CoAnimationDrop(fall.delay, fall.seconds, fall.from + nearer, fall.to + nearer, std::move(report)));
}

float DropRules::DropBubbles(const std::vector<LooseBubble>& loose, bool savesDucks) {
    // Copied now, because the reports run when falls end and the pump may hold another shot by
    // then.
    const bool plainShot = matchPump.plainShot;
    float delay = 0, end = 0;
    for (const auto& [bubble, cover, creator] : loose) {
        scoreKeeper.StopAwaiting(bubble);
        const Fall fall = PlanFall(*bubble, delay);
        // The time at which the last piece is done, with 0.3 s to spare. The third bubble with a
        // fall of 0.8 s gives 0.02 + 0.8 + 0.3 = 1.12; an empty list gives 0.
        end = std::max(end, delay + fall.seconds + 0.3f);
        delay += kStagger;
        tally.scoreInfo.dropScore += bubble->GetDropScore();
        tally.scoreInfo.dropComboPositions.push_back(fall.to);

        for (const auto& attached : {cover, creator}) {
            // Attached pieces share the bubble's plan and so fall with it. They earn points but
            // add nothing to the bomb's count.
            if (attached) dropCoroutines.Add(attached, StartFall(attached, fall, 1, FallReport(plainShot, false)));
        }
        if (savesDucks && bubble->Kind() == BubbleType::RubberDuck) {
            SaveDuck(bubble, plainShot);
        } else {
            dropCoroutines.Add(bubble, StartFall(bubble, fall, 0, FallReport(plainShot, true)));
        }
    }
    return end;
}

// A freed duck has no fall and hence no report, so its points and its share of the bomb's count
// are entered here. The object is hidden at once but returns to the pool only when the freeing is
// over.
void DropRules::SaveDuck(Ref<BubbleHandler> duck, bool plainShot) {
    hud.FreeDuck(duck, [duck] {
        if (duck) QZPool::Abandon(duck->object);
    });
    duck->object->SetActive(false);
    if (host.State() != GAMESTATE::PENDING) scoreKeeper.Credit(duck->dropScore);
    if (plainShot && boosters.IsBombCharging()) ++tally.scoreInfo.dropCount;
}

BubbleReport DropRules::FallReport(bool plainShot, bool countsForBomb) {
    return [=, this](Ref<BubbleHandler> fallen, int points) {
        scoreKeeper.Credit(points);
        // Whether the bomb is charging is asked on landing, not at the drop, so bubbles that land
        // after the charge was granted send no copy.
        if (fallen && plainShot && boosters.IsBombCharging()) {
            if (countsForBomb) ++tally.scoreInfo.dropCount;
            // Has to come before GiveBack, as the copy takes its data and position from the fallen
            // bubble. The count is already raised, so the gauge will include it.
            host.StartRoutine(boosters.CoChargeBooster(fallen->bubbleInfo, fallen->object->Position()));
        }
        GiveBack(fallen, "CoDropBubble");
    };
}

float DropRules::DropEverything() {
    std::vector<LooseBubble> all;
    for (const auto& bubble : stage.grid->GetAllDropBubbles()) {
        all.push_back({bubble, stage.grid->GetCover(bubble->Cell()), stage.grid->DestroyCreator(bubble->Cell())});
    }
    // With false, ducks fall like other bubbles instead of being freed.
    return DropBubbles(all, false);
}

// The cell must hold a bubble, as it is read without a test; TurnTo makes sure of that. Cover and
// creator burst in the bubble's base colour.
void DropRules::DestroyByWall(Point cell) {
    const auto bubble = stage.grid->Destroy(cell, false);
    const int color = ColorCode::Base(bubble->bubbleInfo.c);
    for (const auto& broken : {bubble, stage.grid->DestroyCover(cell), stage.grid->DestroyCreator(cell)}) {
        if (!broken) continue;
        host.StartRoutine(
            broken->CoAnimationMatch(BubbleType::Normal, 0, 0, false, color, scoreKeeper.Collect("DestroyByWall")));
    }
}

// Everything falls at once, without the stagger, and winged bubbles fall too. These falls are not
// entered in dropCoroutines.
void DropRules::Drop2() {
    const auto report = [](Ref<BubbleHandler> fallen, int) { GiveBack(fallen, "CoDropBubble"); };
    for (const auto& [bubble, cover, creator] : TakeLooseBubbles()) {
        const Fall fall = PlanFall(*bubble, 0);
        StartFall(bubble, fall, 0, report);
        if (cover) StartFall(cover, fall, 1, report);
        // Lifted further than the cover, so the creator stays in front of it.
        if (creator) StartFall(creator, fall, 3, report);
    }
}

} // namespace dawdle::puzzle
