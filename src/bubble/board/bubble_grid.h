#pragma once

#include <array>
#include <string>
#include <vector>

#include "bubble/board/bubble_handler.h"
#include "bubble/board/coordinate.h"

namespace dawdle {

/// The board: three layers of cells, whose objects are children of this one. Lists of cells come top row first,
/// left to right. Clearing a cell only forgets its object; whoever cleared it animates it and gives it back.
class BubbleGrid : public Component {
public:
    // The depth of each layer.
    static constexpr float kBubbleZ = 0, kCoverZ = -1, kCreatorZ = -2;
    static constexpr int width = Coordinate::gridWidth;
    /// How near, in cell widths, a passing shot must come to a bubble to touch it.
    static constexpr float collisionRate = 0.59f;

    // Cells (bubble_grid.cpp).

    /// Empties the board for a new level.
    void Init();
    void ExtendGrid();
    /// Lays one cell of the level data into the layer at depth `z`, drawing what is random from `color`.
    Ref<BubbleHandler> Create(Data::Bubble b, const std::vector<int>& color, bool isEvent, float z);
    /// Makes exactly this record in exactly its cell.
    Ref<BubbleHandler> Place(const Data::Bubble& info, float z);
    /// Puts in a bubble that has come to rest. A faded ghost in its cell is held aside until `SetRemainGhost`.
    void Set(Point point, Ref<BubbleHandler> bubble);
    void SetCover(Point point, Ref<BubbleHandler> cover);
    /// Puts the ghost back if its cell has come free; else it is gone.
    void SetRemainGhost();

    bool IsValidPoint(Point point) const;
    // Empty for a cell that is not valid.
    Ref<BubbleHandler> Get(Point point) const { return At(&Cell::bubble, point); }
    Ref<BubbleHandler> GetCover(Point point) const { return At(&Cell::cover, point); }
    Ref<BubbleHandler> GetCreator(Point point) const { return At(&Cell::creator, point); }
    bool HasCover(Point point, BubbleType type) const;
    /// Whether the bubble is in the bubble layer.
    bool Holds(Ref<BubbleHandler> bubble) const { return bubble && Get(bubble->Cell()) == bubble; }
    /// Whether a shot can come to rest there.
    bool CanTakeShot(Point point) const;

    // These give what the cell held.
    Ref<BubbleHandler> Destroy(Point point, bool isDrop);
    Ref<BubbleHandler> DestroyCover(Point point);
    Ref<BubbleHandler> DestroyCreator(Point point);

    const BubbleList& GetChangeSpikeBubbles() const { return spikeBubbles; }
    const BubbleList& GetGhostBubbles() const { return ghostBubbles; }
    const BubbleList& GetFrogBubbles() const { return frogBubbles; }
    int Height() const { return static_cast<int>(rows.size()); }
    /// One more than the lowest row that was ever filled.
    int GetLastCols() const { return lastCols; }
    /// Makes the copy bubbles shine in that row and the nine above it.
    void SetCopyShine(int colNumber);
    /// A line a row: 0 for an empty cell, 1 for a bubble, 2 for a covered one.
    std::string GetGridInfo() const;

    // Searches (grid_queries.cpp).

    int GetRemainCount() const;
    /// Those of a colour kind that are at rest.
    int GetRemainColorBubbleCount() const;
    /// The lowest row that holds a bubble.
    int GetHighY() const;
    bool IsRemainBubble(BubbleType type) const;
    BubbleList GetRemainBubbles(bool isInScreen) const;
    BubbleList GetBubbles(BubbleType type, bool isInScreen) const;
    BubbleList GetBubbles(BubbleState state) const;
    BubbleList GetCovers(BubbleType type) const;
    BubbleList GetCreators(BubbleType type) const;
    /// Every cover and creator.
    BubbleList GetAttachments() const;
    BubbleList GetSpecialBubbles() const;
    BubbleList GetDropBubbles() const { return GetBubbles(BubbleState::Drop); }
    /// Marks every bubble as dropping.
    BubbleList GetAllDropBubbles();
    BubbleList GetBubbleOverDeadline(int deadline, int highY) const;
    /// The clouds and ropes that are marked to burst.
    BubbleList GetCloudBubbles() const;
    /// The clouds and ropes that no resting bubble touches.
    BubbleList GetUnLinkCloud() const;
    Neighbors<Ref<BubbleHandler>> GetNeighborBubbles(Point point) const;
    BubbleList GetNeighborBubblesByState(Point point, BubbleState state) const;
    /// Those with an empty cell beside them.
    BubbleList GetEdgeBubbles() const;
    /// Leaves only those with a collider.
    void SetCollider();
    /// The free cells beside the resting board, lowest row first. On a spinner level only those that can turn without
    /// meeting a wall, unless `ignoreDistance`.
    std::vector<Point> GetEdgeBubblePointsInScreen(bool ignoreDistance) const;
    /// The bubbles that nothing holds up. Brings every bubble that is not marked as matched to rest.
    BubbleList GetUnLinkBubble();
    /// Whether a short step in the world passes close to a solid bubble. The board must not be turned.
    bool IsCollidingBubble(Vec3 startPos, Vec3 endPos) const;
    /// Whether a circle in the world overlaps the collider of a solid bubble, however the board is turned.
    bool OverlapsBubble(Vec3 centre, float radius) const;

    // Colours for the shooter (grid_colors.cpp).

    /// The colours in the lowest rows, or else in those above them.
    std::vector<int> GetRemainColor(int calculateColorLineCount) const;
    /// The colours that can make a match on the board's open edge; none when luck refuses that help this time.
    std::vector<int> GetEdgeColors(int calculateColorLineCount, bool isShooter) const;

private:
    struct Cell {
        Ref<BubbleHandler> bubble, cover, creator;
    };
    using Layer = Ref<BubbleHandler> Cell::*;

    static Layer LayerAt(float z);
    Ref<BubbleHandler> At(Layer layer, Point point) const;
    void Put(Layer layer, Point point, float z, Ref<BubbleHandler> bubble);
    Ref<BubbleHandler> Remove(Layer layer, Point point);
    /// The list that its kind is kept in, if any.
    BubbleList* ListOf(const BubbleHandler& bubble);
    /// What passes the test, from `firstRow` down.
    template <class Test>
    BubbleList Scan(Layer layer, Test test, int firstRow = 0) const;
    bool HasRestingNeighbor(Point point) const;
    bool HasEmptyNeighbor(Point point) const;
    BubbleList OpenEdge(int lines) const;

    std::vector<std::array<Cell, width>> rows;
    int lastCols = 0;
    BubbleList cloudBubbles; ///< ropes too
    BubbleList ghostBubbles, frogBubbles, spikeBubbles;
    Ref<BubbleHandler> remainGhostBubble;
};

} // namespace dawdle
