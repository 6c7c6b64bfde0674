#pragma once

#include <vector>

#include "bubble/board/bubble_grid.h"

namespace dawdle {

/// The bubbles of a spreading search by the step that first reached them. Entry 0 has the start and its first ring.
using StepList = std::vector<BubbleList>;

/// Finds what a bubble matches or sets off. Unless said otherwise, the searches mark what they find with the time,
/// and the areas also with the state, that the resolution goes by.
class MatchSearch {
public:
    static constexpr float kRingSeconds = 0.1f;

    /// `aim` is the line that a rocket would fly along.
    MatchSearch(const BubbleGrid& grid, Ray aim) : grid(grid), aim(aim) {}

    static bool IsMatchTarget(const BubbleHandler& targetBubble, int matchColor);
    /// From `c` to the whole line through `a` and `b`, in the plane.
    static float CalcDistance(Vec3 a, Vec3 b, Vec3 c);
    /// Earliest first; equal times keep their order.
    static void SortingByEffectTime(BubbleList& bubbles);

    /// Under a closed frog, where nothing reaches it.
    bool IsShut(Point cell) const;
    /// What a plain shot of that colour in `cell` would join, nearest first. Marks nothing.
    BubbleList ColorGroupAt(Point cell, int color) const;
    /// Whether it makes three of its colour. Marks nothing.
    bool IsMatchable(const BubbleHandler& bubble) const;
    /// Its group, shut and faded bubbles too. Marks nothing.
    BubbleList GetMatchBubble(Ref<BubbleHandler> bubble, int matchColor) const;
    /// The cells in view on the rocket's line. Marks nothing.
    std::vector<Point> GetRocketArea() const;
    /// The shot and its neighbours, as far as they are special. Marks nothing.
    BubbleList GetSpecialBubbles(Ref<BubbleHandler> shot, Point landing) const;

    /// What the bubble sets off, by its kind. Those already in `nextMatchBubbles` keep their time in a water bomb's
    /// ring.
    StepList GetMatchArea(Ref<BubbleHandler> bubble, int matchColor, float offsetTime, bool isContainCopyBubble,
                          const BubbleList& nextMatchBubbles) const;
    /// Copy bubbles beside the group, when taken in, get the start's colour but do not spread it.
    StepList GetStepMatchBubble(Ref<BubbleHandler> bubble, int matchColor, bool isContainCopyBubble) const;
    /// The groups of each of the target's colours, as a rainbow matches them. Without `isMatch` only times are marked.
    StepList GetColorTypeStepMatchBubbles(bool isMatch, Ref<BubbleHandler> targetBubble, float offsetTime) const;

private:
    bool Matches(const BubbleHandler& bubble, int color) const;
    BubbleList Blast(Ref<BubbleHandler> bubble, BubbleState own, const std::vector<Point>& cells, BubbleState caught,
                     float time, const BubbleList& alreadyTimed = {}) const;
    StepList RainbowArea(Ref<BubbleHandler> rainbow, float offsetTime) const;

    const BubbleGrid& grid;
    Ray aim;
};

/// The cells that lightning in that row strikes.
std::vector<Point> CellsOfRow(int row);

inline bool Contains(const BubbleList& bubbles, const Ref<BubbleHandler>& bubble) {
    return std::ranges::find(bubbles, bubble) != bubbles.end();
}

} // namespace dawdle
