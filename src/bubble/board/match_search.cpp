/*
 * Finds what a shot sets off and when each bubble reacts. `GetMatchArea` picks the search by the
 * kind of bubble: blasts take a fixed set of cells as one step, a rainbow starts a colour search
 * from each coloured neighbour, and other kinds spread ring by ring through one colour. Results
 * are lists of steps, while the timing itself is written into each bubble's `effectTime`. Many of
 * these searches also change states or colours, although they are const, so calling one merely to
 * look can leave marks on the board.
 */
#include "bubble/board/match_search.h"

#include <algorithm>

namespace dawdle {
namespace {

void AddAtStep(StepList& steps, std::size_t step, Ref<BubbleHandler> bubble) {
    // Steps that were skipped over are created as empty lists.
    if (steps.size() <= step) steps.resize(step + 1);
    steps[step].push_back(bubble);
}

/// The bubbles that pass the test and connect to `start`, nearest first.
template <class Test>
BubbleList Spread(const BubbleGrid& grid, Point start, Test joins) {
    BubbleList group;
    const auto growFrom = [&](Point cell) {
        for (const auto& bubble : grid.GetNeighborBubbles(cell)) {
            // `start` is told apart by its cell and never joins the group, so callers add it
            // themselves if they need it.
            if (bubble->Cell() != start && joins(*bubble) && !Contains(group, bubble)) group.push_back(bubble);
        }
    };
    growFrom(start);
    // `group` is both the result and the queue. New members go to the end, which gives the order
    // from near to far.
    for (std::size_t next = 0; next < group.size(); ++next) growFrom(group[next]->Cell());
    return group;
}

bool HasTwoColors(const BubbleHandler& bubble) {
    return bubble.Kind() == BubbleType::Normal && ColorCode::IsPair(bubble.bubbleInfo.c);
}

} // namespace

std::vector<Point> CellsOfRow(int row) {
    std::vector<Point> cells;
    // Always the width of the larger board; on an ordinary one the surplus cells hold nothing and
    // `Blast` passes over them.
    for (int x = 0; x < Coordinate::gridWidth; ++x) cells.emplace_back(x, row);
    return cells;
}

bool MatchSearch::IsMatchTarget(const BubbleHandler& targetBubble, int matchColor) {
    const int code = targetBubble.bubbleInfo.c;
    // A two-coloured bubble matches through either of its colours, any other only through its
    // exact code.
    return HasTwoColors(targetBubble) ? ColorCode::Carries(code, matchColor) : code == matchColor;
}

float MatchSearch::CalcDistance(Vec3 a, Vec3 b, Vec3 c) {
    // The distance of `c` from the endless line through `a` and `b`. For (0,0), (0,20) and (3,4)
    // the direction is (0,1) and the cross product -3, so the result is 3.
    return std::abs(Cross(Normalized(Vec2(b - a)), Vec2(c - a)));
}

void MatchSearch::SortingByEffectTime(BubbleList& bubbles) {
    // Stable, so bubbles with equal times keep their order from the search.
    std::ranges::stable_sort(bubbles, {}, [](const auto& bubble) { return bubble->effectTime; });
}

bool MatchSearch::IsShut(Point cell) const {
    const auto cover = grid.GetCover(cell);
    // A cover that can be destroyed does not keep its bubble from matching.
    return cover && !IsDestroyType(cover->Kind());
}

bool MatchSearch::Matches(const BubbleHandler& bubble, int color) const {
    return IsColorType(bubble.Kind()) && IsDestroyType(bubble.Kind()) && IsMatchTarget(bubble, color) &&
           !IsShut(bubble.Cell());
}

BubbleList MatchSearch::ColorGroupAt(Point cell, int color) const {
    return Spread(grid, cell, [&](const BubbleHandler& bubble) { return Matches(bubble, color); });
}

bool MatchSearch::IsMatchable(const BubbleHandler& bubble) const {
    // The group leaves out the bubble itself, so two others make the three that a match takes.
    return ColorGroupAt(bubble.Cell(), bubble.bubbleInfo.c).size() >= 2;
}

BubbleList MatchSearch::GetMatchBubble(Ref<BubbleHandler> bubble, int matchColor) const {
    // Looser than `Matches`: covers and bubbles that cannot be destroyed do not stop this spread.
    BubbleList group = Spread(grid, bubble->Cell(), [&](const BubbleHandler& other) {
        return IsColorType(other.Kind()) && IsMatchTarget(other, matchColor);
    });
    group.insert(group.begin(), bubble);
    return group;
}

std::vector<Point> MatchSearch::GetRocketArea() const {
    constexpr float kReach = 0.7f;
    std::vector<Point> cells;
    for (const auto& bubble : grid.GetRemainBubbles(true)) {
        // The point at 20 only gives the line its direction. It does not limit the reach, which is
        // every bubble on screen within 0.7 of the line.
        if (CalcDistance(aim.origin, aim.At(20), bubble->object->Position()) <= kReach) cells.push_back(bubble->Cell());
    }
    return cells;
}

BubbleList MatchSearch::GetSpecialBubbles(Ref<BubbleHandler> shot, Point landing) const {
    BubbleList found{shot};
    std::ranges::copy(grid.GetNeighborBubbles(landing), std::back_inserter(found));
    // The shot may be empty, so that is checked before its kind is read.
    std::erase_if(found, [](const auto& bubble) { return !bubble || !IsSpecialBubble(bubble->Kind()); });
    return found;
}

StepList MatchSearch::GetMatchArea(Ref<BubbleHandler> bubble, int matchColor, float offsetTime,
                                   bool isContainCopyBubble, const BubbleList& nextMatchBubbles) const {
    using enum BubbleState;
    const Point cell = bubble->Cell();
    switch (bubble->Kind()) {
        case BubbleType::Lightning:
            return {Blast(bubble, Lightning, CellsOfRow(cell.y), LightningMatch, offsetTime)};
        case BubbleType::Bomb:
            return {Blast(bubble, Bomb, Coordinate::GetNeighbor2Points(cell, 2), BombMatch, offsetTime)};
        case BubbleType::Rocket:
            return {Blast(bubble, Rocket, GetRocketArea(), RocketMatch, offsetTime)};
        case BubbleType::WaterBomb:
            return {Blast(bubble, WaterBomb, Coordinate::GetNeighbor2Points(cell, 1), WaterBombMatch, offsetTime,
                          nextMatchBubbles)};
        case BubbleType::Rainbow:
            return RainbowArea(bubble, offsetTime);
        default:
            return GetStepMatchBubble(bubble, matchColor, isContainCopyBubble);
    }
}

BubbleList MatchSearch::Blast(Ref<BubbleHandler> bubble, BubbleState own, const std::vector<Point>& cells,
                              BubbleState caught, float time, const BubbleList& alreadyTimed) const {
    bubble->state = own;
    bubble->effectTime = time;
    BubbleList area{bubble};
    for (const Point cell : cells) {
        const auto other = grid.Get(cell);
        if (!other) continue;
        other->state = caught;
        // Bubbles that an earlier search has timed keep that time, but they still change state and
        // join the area.
        if (!Contains(alreadyTimed, other)) other->effectTime = time;
        area.push_back(other);
    }
    return area;
}

StepList MatchSearch::RainbowArea(Ref<BubbleHandler> rainbow, float offsetTime) const {
    rainbow->state = BubbleState::Rainbow;
    rainbow->effectTime = offsetTime;
    StepList area{{rainbow}};
    for (const auto& neighbor : grid.GetNeighborBubbles(rainbow->Cell())) {
        if (neighbor->Kind() == BubbleType::Copy) {
            neighbor->state = BubbleState::RainbowMatch;
            area.front().push_back(neighbor);
        } else if (IsColorType(neighbor->Kind())) {
            // Each neighbour's steps go behind the previous ones instead of being merged by ring,
            // so the place in the list does not tell the time. A neighbour without partners still
            // adds itself.
            std::ranges::move(GetColorTypeStepMatchBubbles(true, neighbor, offsetTime), std::back_inserter(area));
        }
    }
    return area;
}

StepList MatchSearch::GetStepMatchBubble(Ref<BubbleHandler> bubble, int matchColor, bool isContainCopyBubble) const {
    StepList steps{{bubble}};
    bubble->effectTime = 0;
    if (!IsColorType(bubble->Kind())) return steps;

    BubbleList seen{bubble}, ring{bubble};
    // The first ring shares step 0 and time 0 with the bubble itself; the second ring is step 1,
    // one `kRingSeconds` later.
    for (std::size_t step = 0; !ring.empty(); ++step) {
        BubbleList nextRing;
        for (const auto& member : ring) {
            for (const auto& other : grid.GetNeighborBubbles(member->Cell())) {
                const bool spreads = Matches(*other, matchColor);
                const bool copies = isContainCopyBubble && other->Kind() == BubbleType::Copy && !IsShut(other->Cell());
                if ((!spreads && !copies) || Contains(seen, other)) continue;
                // Only matching bubbles carry the search on. A copy bubble that does not match is
                // collected and takes the shot's colour, but nothing spreads from it.
                if (spreads) nextRing.push_back(other);
                if (copies) other->bubbleInfo.c = bubble->bubbleInfo.c;
                other->effectTime = step * kRingSeconds;
                seen.push_back(other);
                AddAtStep(steps, step, other);
            }
        }
        ring = std::move(nextRing);
    }
    return steps;
}

StepList MatchSearch::GetColorTypeStepMatchBubbles(bool isMatch, Ref<BubbleHandler> targetBubble,
                                                   float offsetTime) const {
    const int code = targetBubble->bubbleInfo.c;
    // A two-coloured bubble is searched once for each colour, the overlay first.
    const auto colors =
        HasTwoColors(*targetBubble) ? std::vector{ColorCode::Overlay(code), ColorCode::Base(code)} : std::vector{code};
    StepList result;
    BubbleList collected;
    for (const int color : colors) {
        // Writes times that start at 0, which is why the offset is added only after it returns.
        const StepList group = GetStepMatchBubble(targetBubble, color, isMatch);
        for (std::size_t step = 0; step < group.size(); ++step) {
            for (const auto& bubble : group[step]) {
                // A bubble reached through both colours is listed once, at the step of the first.
                const bool isFirstColor = !Contains(collected, bubble);
                if (isFirstColor) {
                    collected.push_back(bubble);
                    AddAtStep(result, step, bubble);
                    bubble->effectTime = step * kRingSeconds + offsetTime;
                }
                const bool isPair = ColorCode::IsPair(bubble->bubbleInfo.c);
                // Without `isMatch` only the lists and times are made. Otherwise, for a target
                // with overlay 2 and base 0, the first pass sets Stay and matched colour 2, and
                // the second sets Match and matched colour 0. A bubble of one colour is marked
                // once and stays at Stay.
                if (!isMatch || !(isPair ? ColorCode::Carries(bubble->bubbleInfo.c, color) : isFirstColor)) continue;
                // Match says that both of a bubble's colours have been matched.
                bubble->state = isFirstColor ? BubbleState::Stay : BubbleState::Match;
                bubble->matchedColor = color;
            }
        }
    }
    return result;
}

} // namespace dawdle
