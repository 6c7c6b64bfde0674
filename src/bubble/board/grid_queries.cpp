/*
 * Answers questions about what the board holds and where. Most lists come from `Scan`, which walks
 * one layer of the cells from the top row down, or from `GetNeighborBubbles`, which looks around a
 * single cell. `GetUnLinkBubble` and `GetAllDropBubbles` are more than queries: they write the
 * bubbles' states, and `SetCollider` switches their colliders. The two collision tests turn a
 * position into a cell and check only that cell and its neighbours.
 */
#include <algorithm>

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_grid.h"

namespace dawdle {
namespace {

/// How many rows above the lowest one can be seen.
constexpr int kRowsInScreen = 11;

constexpr auto kAny = [](const BubbleHandler&) { return true; };

auto OfKind(BubbleType type) {
    return [type](const BubbleHandler& bubble) { return bubble.Kind() == type; };
}

// Needs a range of references that are not empty, since each one is dereferenced for the test.
template <class Range, class Test>
BubbleList Those(const Range& bubbles, Test test) {
    BubbleList found;
    std::ranges::copy_if(bubbles, std::back_inserter(found), [&](const auto& bubble) { return test(*bubble); });
    return found;
}

/// Whether the test holds for a cell or one of its neighbours.
template <class Test>
bool AnyAround(Point cell, Test test) {
    return test(cell) || std::ranges::any_of(Coordinate::GetNeighborPoints(cell), test);
}

} // namespace

template <class Test>
BubbleList BubbleGrid::Scan(Layer layer, Test test, int firstRow) const {
    BubbleList found;
    // A negative first row is raised to 0, so callers may subtract from a row number without
    // checking. Despite its name, `lastCols` bounds the rows.
    for (int y = std::max(firstRow, 0); y < lastCols; ++y) {
        for (const Cell& cell : rows[y]) {
            if (const auto& held = cell.*layer; held && test(*held)) found.push_back(held);
        }
    }
    return found;
}

int BubbleGrid::GetRemainCount() const {
    return static_cast<int>(GetRemainBubbles(false).size());
}

// Asked in every frame, so it builds no list.
int BubbleGrid::GetRemainColorBubbleCount() const {
    int count = 0;
    for (int y = 0; y < lastCols; ++y) {
        for (const Cell& cell : rows[y])
            count += cell.bubble && IsColorType(cell.bubble->Kind()) && cell.bubble->IsResting();
    }
    return count;
}

int BubbleGrid::GetHighY() const {
    // Rows count downwards, so the lowest occupied row has the highest number. Row 0 is not
    // examined: an empty board and one with bubbles only in the top row both give 0.
    for (int y = lastCols - 1; y > 0; --y) {
        if (std::ranges::any_of(rows[y], [](const Cell& cell) { return static_cast<bool>(cell.bubble); })) return y;
    }
    return 0;
}

bool BubbleGrid::IsRemainBubble(BubbleType type) const {
    return !GetBubbles(type, false).empty();
}

BubbleList BubbleGrid::GetRemainBubbles(bool isInScreen) const {
    // With the lowest bubble in row 20 this takes rows 9 to 20; on a short board the negative
    // start means all rows.
    return Scan(&Cell::bubble, kAny, isInScreen ? GetHighY() - kRowsInScreen : 0);
}

BubbleList BubbleGrid::GetBubbles(BubbleType type, bool isInScreen) const {
    return Scan(&Cell::bubble, OfKind(type), isInScreen ? GetHighY() - kRowsInScreen : 0);
}

BubbleList BubbleGrid::GetBubbles(BubbleState state) const {
    return Scan(&Cell::bubble, [state](const BubbleHandler& bubble) { return bubble.state == state; });
}

BubbleList BubbleGrid::GetCovers(BubbleType type) const {
    return Scan(&Cell::cover, OfKind(type));
}

BubbleList BubbleGrid::GetCreators(BubbleType type) const {
    return Scan(&Cell::creator, OfKind(type));
}

BubbleList BubbleGrid::GetAttachments() const {
    // Covers come first, then creators; a cell that has both appears once for each.
    BubbleList found = Scan(&Cell::cover, kAny);
    std::ranges::copy(Scan(&Cell::creator, kAny), std::back_inserter(found));
    return found;
}

BubbleList BubbleGrid::GetSpecialBubbles() const {
    return Scan(&Cell::bubble, [](const BubbleHandler& bubble) {
        using enum BubbleState;
        return bubble.state == Lightning || bubble.state == Bomb || bubble.state == Rocket;
    });
}

BubbleList BubbleGrid::GetAllDropBubbles() {
    const BubbleList all = GetRemainBubbles(false);
    // The bubbles are marked as dropping here but stay in their cells.
    for (const auto& bubble : all) bubble->state = BubbleState::Drop;
    return all;
}

BubbleList BubbleGrid::GetBubbleOverDeadline(int deadline, int highY) const {
    // Both ends are included: `deadline` is the first row and `highY` the last.
    return Scan(&Cell::bubble, [highY](const BubbleHandler& bubble) { return bubble.Cell().y <= highY; }, deadline);
}

BubbleList BubbleGrid::GetCloudBubbles() const {
    // Reads the separate list of clouds instead of the cells, and leaves out those whose state has
    // changed.
    return Those(cloudBubbles, [](const BubbleHandler& cloud) { return cloud.state == BubbleState::Cloud; });
}

BubbleList BubbleGrid::GetUnLinkCloud() const {
    return Those(cloudBubbles, [this](const BubbleHandler& cloud) { return !HasRestingNeighbor(cloud.Cell()); });
}

Neighbors<Ref<BubbleHandler>> BubbleGrid::GetNeighborBubbles(Point point) const {
    Neighbors<Ref<BubbleHandler>> found;
    // A point off the board has no neighbours, even where it borders on a valid cell.
    if (!IsValidPoint(point)) return found;
    for (const Point cell : Coordinate::GetNeighborPoints(point)) {
        if (const auto bubble = Get(cell)) found.Add(bubble);
    }
    return found;
}

BubbleList BubbleGrid::GetNeighborBubblesByState(Point point, BubbleState state) const {
    return Those(GetNeighborBubbles(point), [state](const BubbleHandler& bubble) { return bubble.state == state; });
}

bool BubbleGrid::HasRestingNeighbor(Point point) const {
    return std::ranges::any_of(GetNeighborBubbles(point), [](const auto& bubble) { return bubble->IsResting(); });
}

bool BubbleGrid::HasEmptyNeighbor(Point point) const {
    // Fewer bubbles than neighbouring cells means that at least one of those cells is empty.
    return GetNeighborBubbles(point).size() < Coordinate::GetNeighborPoints(point).size();
}

BubbleList BubbleGrid::GetEdgeBubbles() const {
    return Scan(&Cell::bubble, [this](const BubbleHandler& bubble) { return HasEmptyNeighbor(bubble.Cell()); });
}

void BubbleGrid::SetCollider() {
    // A bubble enclosed on all sides cannot be touched, so its collider is off. The setting does
    // not follow later changes of the board; call this again after bubbles come or go.
    for (const auto& bubble : GetRemainBubbles(false)) bubble->collider->SetEnabled(HasEmptyNeighbor(bubble->Cell()));
}

std::vector<Point> BubbleGrid::GetEdgeBubblePointsInScreen(bool ignoreDistance) const {
    constexpr float kSpinnerReach = 5;
    const bool nearSpinnerOnly = BoardHost::SpinnerRunning() && !ignoreDistance;
    const Vec3 spinner = Coordinate::PuzzleToWorld(Coordinate::spinnerPoint);
    const int lowest = GetHighY();
    std::vector<Point> cells;
    // From the row below the lowest bubble upwards: with the lowest at 15, rows 16 to 5. The
    // lowest cells therefore come first in the result.
    for (int y = lowest + 1; y >= std::max(lowest - 10, 0); --y) {
        for (Point cell(0, y); IsValidPoint(cell); ++cell.x) {
            if (nearSpinnerOnly && Distance(Coordinate::PuzzleToWorld(cell), spinner) > kSpinnerReach) continue;
            // A cell whose bubble is not resting counts as free.
            if (const auto held = Get(cell); held && held->IsResting()) continue;
            // The top row needs no neighbour to hold on to.
            if (y == 0 || HasRestingNeighbor(cell)) cells.push_back(cell);
        }
    }
    return cells;
}

// Finds the bubbles that no longer hang on anything, by spreading out from the anchors. The states
// serve as marks during the search, so whatever a bubble had before, other than Match, is lost and
// ends as Stay.
BubbleList BubbleGrid::GetUnLinkBubble() {
    const bool ceilingHolds = !BoardHost::SpinnerRunning();
    const BubbleList all = GetRemainBubbles(false);
    BubbleList held;
    for (const auto& bubble : all) {
        // The top row holds bubbles only on an ordinary board; ropes, clouds and spinners hold on
        // both kinds.
        const bool isAnchor = (ceilingHolds && bubble->Cell().y == 0 && bubble->IsResting()) ||
                              HasCover(bubble->Cell(), BubbleType::Rope) ||
                              IsOneOf(bubble->Kind(), BubbleType::Cloud, BubbleType::Spinner);
        if (isAnchor) held.push_back(bubble);
        // A matched bubble keeps its state unless it is an anchor. Because the spread passes only
        // through Unlink, it breaks the chain: if A in the top row holds B, and B alone holds C, a
        // matched B makes C loose.
        if (isAnchor || bubble->state != BubbleState::Match)
            bubble->state = isAnchor ? BubbleState::Link : BubbleState::Unlink;
    }

    for (std::size_t next = 0; next < held.size(); ++next) {
        for (const auto& neighbor : GetNeighborBubbles(held[next]->Cell())) {
            if (neighbor->state != BubbleState::Unlink) continue;
            neighbor->state = BubbleState::Link;
            held.push_back(neighbor);
        }
    }

    // Must be collected before the loop below, which wipes the Unlink marks.
    const BubbleList loose = GetBubbles(BubbleState::Unlink);
    for (const auto& bubble : all) {
        if (bubble->state != BubbleState::Match) bubble->state = BubbleState::Stay;
    }
    return loose;
}

bool BubbleGrid::IsCollidingBubble(Vec3 startPos, Vec3 endPos) const {
    const Vec3 origin = object->Position();
    const Vec3 start = startPos - origin, end = endPos - origin;
    // Only the cells around the middle of the segment are tested, so the path has to be passed in
    // short steps. A bubble that is not beside the segment gets `kFarAway` as its distance and
    // does not count.
    return AnyAround(Coordinate::WorldToPuzzle((start + end) / 2.f), [&](Point cell) {
        const auto bubble = Get(cell);
        return bubble && bubble->IsSolid() &&
               Coordinate::GetDistancePointToLine(Coordinate::PuzzleToWorld(cell), start, end) <=
                   Coordinate::sizeX * collisionRate;
    });
}

bool BubbleGrid::OverlapsBubble(Vec3 centre, float radius) const {
    const Vec3 local = object->ToLocal(centre);
    return AnyAround(Coordinate::WorldToPuzzle(local), [&](Point cell) {
        const auto bubble = Get(cell);
        // Depth is ignored. The collider's radius is a share of the cell width, hence the factor.
        return bubble && bubble->IsSolid() && bubble->state == BubbleState::Stay &&
               Distance(Vec2(Coordinate::PuzzleToWorld(cell)), Vec2(local)) <=
                   radius + bubble->collider->radius * Coordinate::sizeX;
    });
}

} // namespace dawdle
