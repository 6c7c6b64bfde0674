/*
 * Works out everything a landed shot sets off. Resolve fills nextMatchBubbles from the shot's area
 * and its neighbours, then handles the bubbles in order of effectTime, while specials add more to
 * the same list. matchBubbles holds what has been handled, so nothing is handled twice, and its
 * size is the result. The grid changes at once, while the animations get effectTime as their delay
 * and report their points to the score keeper through Collect.
 */
#include "bubble/play/match_resolution.h"

#include "bubble/board/floating_numbers.h"
#include "bubble/play/aiming.h"
#include "bubble/play/score_keeper.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle::puzzle {
namespace {

using enum BubbleType;

constexpr int kAudible = 1; ///< a `soundIndex` that plays the pop
constexpr int kRecolorRows = 10;

int MovesGivenBy(BubbleType kind) {
    return kind == Plus ? 2 : kind == PlusTurn ? 1 : kind == MinusTurn ? -1 : kind == Minus ? -2 : 0;
}

bool IsPlainAndResting(Ref<BubbleHandler> bubble) {
    return bubble && bubble->Kind() == Normal && bubble->state == BubbleState::Stay;
}

/// A wing or open frog stays on a bubble that only turns or loses one of its colours.
bool IsDeleteCover(const BubbleHandler& cover, const BubbleHandler& bubble) {
    // A wing over a Copy or a two-colour bubble stays, but one over a plain red bubble goes. Other
    // covers reaching this test go in both cases.
    const bool bubbleStays = bubble.Kind() == Copy || ColorCode::IsPair(bubble.bubbleInfo.c);
    return !(bubbleStays && IsOneOf(cover.Kind(), Wing, FrogOpen));
}

} // namespace

int MatchResolution::Resolve(Ref<BubbleHandler> shot) {
    const MatchSearch search = aim.Search();
    const bool madeMatch = search.IsMatchable(*shot);
    BubbleList area;
    // Kinds that need no colour get their area even when the shot made no match.
    if (madeMatch || IsMatchableWithoutColor(shot->Kind())) {
        for (const auto& ring : search.GetMatchArea(shot, shot->bubbleInfo.c, 0, true, {})) {
            area.insert(area.end(), ring.begin(), ring.end());
        }
    }
    for (const auto& bubble : area) score.CountPop(bubble);
    Touch(shot, madeMatch);
    nextMatchBubbles.insert(nextMatchBubbles.end(), area.begin(), area.end());
    // This must be set for the whole list before the loop, because MatchCover, Hit and Pop read
    // the hitter's kind or colour through it.
    for (const auto& bubble : nextMatchBubbles) bubble->hitBubble = shot;

    MatchSearch::SortingByEffectTime(nextMatchBubbles);
    while (!nextMatchBubbles.empty()) {
        const auto bubble = nextMatchBubbles.front();
        nextMatchBubbles.erase(nextMatchBubbles.begin());
        // A bubble can be listed twice, once by Touch and once by the shot's own area.
        if (!Contains(matchBubbles, bubble)) Handle(bubble);
    }

    // A rainbow's marks on a two-colour bubble that a cover saved must not outlast the turn.
    for (const auto& bubble : area) {
        if (!grid.Holds(bubble)) continue;
        if (bubble->state == BubbleState::Match) bubble->state = BubbleState::Stay;
        if (ColorCode::IsPair(bubble->bubbleInfo.c)) bubble->matchedColor = -1;
    }
    return static_cast<int>(matchBubbles.size());
}

// Deals with the cells next to the shot, whether or not it made a match. Shut cells are passed
// over before their leaves are stripped.
void MatchResolution::Touch(Ref<BubbleHandler> shot, bool madeMatch) {
    for (const auto& touched : grid.GetNeighborBubbles(shot->Cell())) {
        if (aim.Search().IsShut(touched->Cell())) continue;
        StripLeaves(touched->Cell(), 0);
        if (IsMatchableWithoutColor(touched->Kind())) {
            // It goes first, so that its ring goes together with the shot's own.
            if (touched->Kind() == WaterBomb) touched->effectTime = -MatchSearch::kRingSeconds;
            nextMatchBubbles.push_back(touched);
            score.AwaitPop(touched);
        }
        // An item is no longer at rest: its own area has marked it.
        if (!madeMatch && IsAroundMatchBubble(touched->Kind()) && shot->state == BubbleState::Stay) BurstShot(shot);
    }
}

void MatchResolution::BurstShot(Ref<BubbleHandler> shot) {
    // Leaving Stay also keeps a second such neighbour from bursting the shot again. The shot does
    // not go into matchBubbles.
    shot->state = BubbleState::Spike;
    Remove(*shot,
           shot->CoAnimationMatch(shot->Kind(), 0, kAudible, false, shot->bubbleInfo.c, score.Collect("CoWoodBubble")));
}

void MatchResolution::Handle(Ref<BubbleHandler> bubble) {
    // Listed before anything else happens, so that SetOff cannot queue it again; Hit takes out
    // those that should not count.
    matchBubbles.push_back(bubble);
    const bool isReached = MatchCover(bubble);
    // The creator goes even when a cover has shielded the bubble.
    MatchCreator(*bubble);
    if (!isReached) return;
    for (const auto& neighbor : grid.GetNeighborBubbles(bubble->Cell())) {
        // The leaves around a bubble start one ring earlier than the bubble itself.
        StripLeaves(neighbor->Cell(), bubble->effectTime - MatchSearch::kRingSeconds);
    }
    IsSpecialBubble(bubble->Kind()) ? SetOff(bubble) : Hit(bubble);
}

// Tells whether the hit gets through to the bubble. Honey takes the hit itself and leaves the
// bubble at rest; a cover that cannot be destroyed also stops it. In both cases no pop will
// follow, so the score keeper must stop waiting for one.
bool MatchResolution::MatchCover(Ref<BubbleHandler> bubble) {
    const auto cover = grid.GetCover(bubble->Cell());
    if (!cover) return true;
    if (cover->Kind() == Honey) {
        grid.DestroyCover(bubble->Cell());
        bubble->state = BubbleState::Stay;
        host.StartRoutine(cover->CoAnimationHoney(bubble->effectTime, true, score.Collect("HoneyBubble")));
    }
    if (cover->Kind() == Honey || !IsDestroyType(cover->Kind())) {
        score.StopAwaiting(bubble);
        return false;
    }
    // A special hitter removes the cover even if the bubble below would stay. A cover that is kept
    // still lets the hit through.
    if (IsSpecialBubble(bubble->hitBubble->Kind()) || IsDeleteCover(*cover, *bubble)) {
        grid.DestroyCover(bubble->Cell());
        host.StartRoutine(cover->CoAnimationCoverMatch(bubble->effectTime, true, score.Collect("MatchCover")));
    }
    return true;
}

void MatchResolution::MatchCreator(const BubbleHandler& bubble) {
    const auto creator = grid.DestroyCreator(bubble.Cell());
    if (!creator) return;
    QZSoundHelper::Play("bubble_insect");
    host.StartRoutine(creator->CoAnimationEtc(bubble.effectTime, true, score.Collect("MatchCreator")));
}

void MatchResolution::StripLeaves(Point cell, float delay) {
    // Without this test there might be no cover for the next call to animate.
    if (!grid.HasCover(cell, Leaves)) return;
    host.StartRoutine(
        grid.DestroyCover(cell)->CoAnimationLeaves(delay, kAudible, true, score.Collect("CoAnimationLeaves")));
}

// Removes a special and queues what its area catches, which may hold further specials. The chain
// comes to an end because a bubble already queued or handled is skipped.
void MatchResolution::SetOff(Ref<BubbleHandler> special) {
    Remove(*special, special->CoAnimationSpecialMatch(special->effectTime, true, score.Collect("CoMatch")));
    // A water bomb's ring follows one ring after the bomb. One touched by the shot has effectTime
    // -kRingSeconds, so its ring starts at 0.
    const float time = special->effectTime + (special->Kind() == WaterBomb ? MatchSearch::kRingSeconds : 0);
    for (const auto& ring : aim.Search().GetMatchArea(special, -1, time, true, nextMatchBubbles)) {
        for (const auto& caught : ring) {
            if (Contains(nextMatchBubbles, caught) || Contains(matchBubbles, caught)) continue;
            // From now on the bubble counts as hit by the special, which decides whether its cover
            // goes and whether a two-colour bubble pops whole.
            caught->hitBubble = special;
            nextMatchBubbles.push_back(caught);
            score.CountPop(caught);
        }
    }
    // Resolve takes from the front, and a new catch may be due before bubbles that were already
    // waiting.
    MatchSearch::SortingByEffectTime(nextMatchBubbles);
}

void MatchResolution::Hit(Ref<BubbleHandler> bubble) {
    const BubbleType kind = bubble->Kind(), hitter = bubble->hitBubble->Kind();
    const float time = bubble->effectTime;
    // Moves are counted before the test below, so kinds that cannot be destroyed give or take them
    // too. With one move left, a Minus brings the count to -1.
    level.remainCount += MovesGivenBy(kind);
    if (!IsDestroyType(kind)) {
        score.StopAwaiting(bubble);
        // It stays on the board, so it must not count in the result of Resolve.
        std::erase(matchBubbles, bubble);
        return;
    }

    // Cases that return have dealt with the bubble themselves; those that break go on to Pop.
    switch (kind) {
        case Beachball:
            return Remove(*bubble, bubble->CoAnimationBeachBall(time, true, score.Collect("CoAnimationBeachBall")));
        case Cloud:
            return Remove(*bubble, bubble->CoAnimationCloud(time, kAudible, true, score.Collect("CloudBubble")));
        case Pinata:
        case Wood:
            return HitSturdy(bubble);
        case Copy:
            return HitCopy(bubble);
        case Rainbow:
            QZSoundHelper::Play("27_item rainbow paint");
            break;
        case Paint:
            Repaint(*bubble);
            break;
        case Waterballoon:
            Soak(*bubble);
            break;
        case Normal: {
            // A rainbow that matched a two-colour bubble takes it whole, as a special hitter does.
            // Otherwise it loses just one colour.
            const bool bothMatched = hitter == Rainbow && bubble->state == BubbleState::Match;
            if (ColorCode::IsPair(bubble->bubbleInfo.c) && !IsSpecialBubble(hitter) && !bothMatched)
                return LoseOneColor(bubble);
            break;
        }
        default:
            break;
    }
    Pop(bubble);
}

// The number in bubbleInfo.c is the hits it withstands before the last: with 2 it drops to 1, then
// to 0, and the third hit removes it.
void MatchResolution::HitSturdy(Ref<BubbleHandler> bubble) {
    const bool isWood = bubble->Kind() == Wood;
    if (bubble->bubbleInfo.c < 1) {
        const BubbleReport report = score.Collect("CoStoneBubble");
        return Remove(*bubble, isWood ? bubble->CoAnimationWood(bubble->effectTime, kAudible, true, report)
                                      : bubble->CoAnimationPinata(bubble->effectTime, true, report));
    }
    --bubble->bubbleInfo.c;
    score.StopAwaiting(bubble);
    // These points are credited directly, as no animation is started here to report them.
    score.Credit(bubble->GetPopScore());
    BubbleScoreHandler::Show(bubble->GetPopScore(), bubble->object->Position() + BubbleLift::kTopmost);
    bubble->SetData(bubble->bubbleInfo, isWood ? BubbleState::Wood : BubbleState::Pinata);
}

void MatchResolution::HitCopy(Ref<BubbleHandler> copy) {
    score.StopAwaiting(copy);
    // Any state besides Stay and Match was set by an item's area, and then the copy pops instead
    // of turning into a normal bubble.
    const bool inAnItemsArea = copy->state != BubbleState::Stay && copy->state != BubbleState::Match;
    if (inAnItemsArea) return Pop(copy);
    // The search has given it the group's colour.
    std::erase(matchBubbles, copy);
    copy->bubbleInfo.t = Normal;
    copy->SetData(copy->bubbleInfo, BubbleState::Copy);
}

void MatchResolution::LoseOneColor(Ref<BubbleHandler> bubble) {
    const BubbleHandler& hitter = *bubble->hitBubble;
    // Back at rest, the bubble stays on the grid with its other colour and can be matched later.
    bubble->state = BubbleState::Stay;
    // A colour already noted is kept; -1 means none has been, and the hitter's colour is used.
    if (bubble->matchedColor == -1) bubble->matchedColor = hitter.bubbleInfo.c;
    host.OnBubblePopped(*bubble);
    // The waiting ends only when the animation reports, not at once as in HitCopy.
    const auto report = [&score = score](Ref<BubbleHandler> stayer, int points) {
        score.StopAwaiting(stayer);
        score.Credit(points);
    };
    host.StartRoutine(
        bubble->CoAnimationMatch(hitter.Kind(), bubble->effectTime, kAudible, true, bubble->matchedColor, report));
}

void MatchResolution::Repaint(const BubbleHandler& paint) {
    const auto colors = grid.GetRemainColor(kRecolorRows);
    for (const auto& bubble : grid.GetNeighborBubbles(paint.Cell())) {
        // Bubbles caught in this turn's match are no longer at rest, so they keep their colour.
        if (IsPlainAndResting(bubble)) bubble->StartRoutine(bubble->CoChangePaintBubble(paint.effectTime, colors));
    }
}

void MatchResolution::Soak(const BubbleHandler& balloon) {
    const auto colors = grid.GetRemainColor(kRecolorRows);
    // RandomItem needs at least one colour to choose from.
    if (colors.empty()) return;
    // One colour is drawn for all the cells, while Repaint hands each bubble the whole list.
    const int color = RandomItem(colors);
    for (const Point cell : Coordinate::GetNeighbor2Points(balloon.Cell(), 2)) {
        // The area may include empty cells; IsPlainAndResting turns those away.
        const auto bubble = grid.Get(cell);
        if (IsPlainAndResting(bubble))
            bubble->StartRoutine(bubble->CoChangeWaterballoonBubble(balloon.effectTime, color));
    }
}

void MatchResolution::Pop(Ref<BubbleHandler> bubble) {
    const BubbleHandler& hitter = *bubble->hitBubble;
    // The cell is freed at once, and the animation plays on with the bubble held by its reference.
    grid.Destroy(bubble->Cell(), false);
    if (bubble->Kind() == RubberDuck) hud.FreeDuck(bubble);
    host.StartRoutine(bubble->CoAnimationMatch(hitter.Kind(), bubble->effectTime, kAudible, true, hitter.bubbleInfo.c,
                                               score.Collect("CoMatch")));
}

// The animation is already made when this is called; here the cell is emptied first and then the
// animation starts.
void MatchResolution::Remove(const BubbleHandler& bubble, Routine animation) {
    grid.Destroy(bubble.Cell(), false);
    host.StartRoutine(std::move(animation));
}

} // namespace dawdle::puzzle
