/*
 * Works in two passes for clouds: the Set methods mark them by state, then CloudBubble bursts what
 * is marked and has MatchRules remove the orphans. CreateBubble is separate and moves creators
 * from cell to cell, leaving covers behind. The returned seconds are the time the started
 * animations need, 0 when there was nothing to do.
 */
#include "bubble/play/cloud_rules.h"

#include "bubble/play/match_rules.h"
#include "bubble/play/score_keeper.h"

namespace dawdle::puzzle {
namespace {

constexpr float kBurstSeconds = 0.5f, kMoveSeconds = 0.3f;
constexpr int kCreatorRowsInView = 10;

} // namespace

void CloudRules::SetRemainCloudState() {
    for (const auto& cloud : stage.grid->GetUnLinkCloud()) cloud->state = BubbleState::Cloud;
}

void CloudRules::SetCloudState() {
    // Without a last shot there is no cell to look around.
    if (!shotState.moveShooter) return;
    for (const auto& bubble : stage.grid->GetNeighborBubbles(shotState.moveShooter->Cell())) {
        if (bubble->Kind() == BubbleType::Cloud) bubble->state = BubbleState::Cloud;
    }
}

float CloudRules::CloudBubble() {
    // Takes null as well, since a cell may lack the layer asked for. A duck is freed before its
    // bubble bursts.
    const auto burst = [this](Ref<BubbleHandler> bubble) {
        if (!bubble) return;
        bubble->effectTime = 0;
        if (bubble->Kind() == BubbleType::RubberDuck) hud.FreeDuck(bubble);
        host.StartRoutine(bubble->CoAnimationCloud(0, 1, true, scoreKeeper.Collect("CoCloudBubble")));
    };
    const BubbleList marked = stage.grid->GetCloudBubbles();
    if (marked.empty()) return 0;
    for (const auto& cloud : marked) {
        // A rope lies in the cover layer, so that is emptied first; the next line then takes the
        // bubble it held.
        if (cloud->Kind() == BubbleType::Rope) burst(stage.grid->DestroyCover(cloud->Cell()));
        burst(stage.grid->Destroy(cloud->Cell(), false));
    }
    // Once, after the last marked cell is emptied, so the search sees the board as the bursts
    // leave it.
    matchRules.RemoveOrphans();
    return kBurstSeconds;
}

float CloudRules::CreateBubble(BubbleType fromType, BubbleType toType) {
    // Listed before anything moves, so a creator that lands in a new cell is not met again in the
    // same pass.
    const BubbleList creators = stage.grid->GetCreators(fromType);
    // Rows count downwards: with the lowest at 25, creators above row 15 stay idle.
    const int topRow = stage.grid->GetHighY() - kCreatorRowsInView;
    for (const auto& creator : creators) {
        const Point cell = creator->Cell();
        if (cell.y < topRow) continue;
        if (!stage.grid->GetCover(cell)) {
            stage.grid->Place({cell.x, cell.y, 0, toType}, BubbleGrid::kCoverZ)->AnimationCreateCover(toType);
        }
        // With no seat to go to, the creator stays, though its cell has been covered.
        if (const auto seat = ChooseNextSeat(cell)) MoveCreator(creator, seat->Cell());
    }
    // The time is given even if the creators were all out of view.
    return creators.empty() ? 0 : kMoveSeconds;
}

// An uncovered bubble that can be popped if there is one, else any; never one that has a creator.
Ref<BubbleHandler> CloudRules::ChooseNextSeat(Point cell) const {
    BubbleList open, others;
    for (const auto& bubble : stage.grid->GetNeighborBubbles(cell)) {
        // Keeps creators to one a cell, including seats taken by an earlier move of this pass.
        if (stage.grid->GetCreator(bubble->Cell())) continue;
        (IsDestroyType(bubble->Kind()) && !stage.grid->GetCover(bubble->Cell()) ? open : others).push_back(bubble);
    }
    const BubbleList& choice = open.empty() ? others : open;
    return choice.empty() ? nullptr : RandomItem(choice);
}

void CloudRules::MoveCreator(Ref<BubbleHandler> creator, Point to) {
    stage.grid->DestroyCreator(creator->Cell());
    QZPool::Abandon(creator->object);
    const auto moved = stage.grid->Place({to.x, to.y, 0, creator->Kind()}, BubbleGrid::kCreatorZ);
    // Read before the object is put back at the old place, because it is where the tween must end.
    // The start is shifted along kBack, and the tween brings the depth back too.
    const Vec3 seat = moved->object->LocalPosition();
    moved->object->SetPosition(creator->object->Position() + 10.f * kBack);
    moved->StartRoutine(moved->CoAnimationMoveCreator(kMoveSeconds));
    Tween::LocalMove(moved->object, seat, kMoveSeconds);
}

} // namespace dawdle::puzzle
