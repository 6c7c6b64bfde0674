#pragma once

#include <array>
#include <vector>

#include "bubble/board/bubble_handler.h"
#include "bubble/data/level_data.h"
#include "engine/render/camera.h"
#include "platform/runtime/point.h"

namespace dawdle {

/// The level editor's board: three layers of an empty hex board of 100 rows that the designer paints and erases with
/// the pointer and the keys, inserts and deletes pairs of rows in, scrolls and zooms, and fills with shapes. It turns
/// a level record into cells and the cells back into records, and knows nothing of files or settings.
class EditCtrl : public Component {
public:
    static constexpr int kRows = 100;
    static constexpr int kColumns = 11;
    static constexpr Point kSpinnerCell{5, 6};
    static constexpr Point kShapeCentre{5, 6};

    /// One layer of cells, [x][y]; null is an empty cell.
    using Layer = std::array<std::array<Ref<BubbleHandler>, kRows>, kColumns>;
    enum class LayerKind { Bubble, Cover, Creator };

    Ref<Camera> viewCamera;
    Ref<Object> board;
    Data::Bubble currentBubble; ///< the brush: its colour and kind
    Data::Level currentLevel;
    Point prevPoint{-1, -1};
    std::vector<Ref<Object>> defaultBoards;
    /// The pointer paints nothing below this height of the view, where the palette and the panel lie.
    float inputFloor = -1e9f;

    /// An empty board with the brush reset to red; the cells fit the camera's view.
    void Init();
    /// The cells' markers of every valid cell.
    void DefaultBoardMake();
    /// Empties the layers and destroys the markers, when the editor is left.
    void Delete();
    /// Shows the level's records over what is there.
    void LevelLoad(const Data::Level& level);
    std::vector<Data::Bubble> GetBubbles() const;
    /// Only where the bubble layer holds a bubble.
    std::vector<Data::Bubble> GetCovers() const;
    std::vector<Data::Bubble> GetCreators() const;
    void SetSpinnerBoard(bool isSpinner);

    void MakeHexagon(int shapeSize);
    void MakeTriangle(int shapeSize);
    void MakeStar(int shapeSize);
    void MakeCircle(int shapeSize);
    void MakeDiamond(int shapeSize);
    void MakeParallelogram(int shapeSize);
    void MakeRectangle(int shapeSize);

    // What the pointer does, at a screen position.
    void OnMouseLeftDrag(Vec2 screenPoint);
    void OnMouseRightDrag(Vec2 screenPoint);
    void OnMouseLeftClick(Vec2 screenPoint);
    void OnMouseRightClick(Vec2 screenPoint);

    /// The cell under a screen point.
    Point ScreenToCell(Vec2 screenPoint) const;
    /// The record of a cell of a layer; none when it is empty or off the board.
    const Data::Bubble* At(Point cell, LayerKind layer = LayerKind::Bubble) const;
    static bool IsValidPoint(Point cell);
    static LayerKind LayerOf(BubbleType kind);

    // Painting and erasing one cell or a pattern of cells on a layer, as the modifier keys choose.
    void SetBubbles(Point cell, LayerKind layer);
    void SetBubble(Point cell, LayerKind layer);
    void DeleteBubbles(Point cell, LayerKind layer);
    void DeleteBubble(Point cell, LayerKind layer);
    void AddTowLinesInGrid(Point cell);
    void DeleateTowLinesInGrid(Point cell);

    void OnFrame() override;

private:
    Layer& LayerFor(LayerKind kind);
    const Layer& LayerFor(LayerKind kind) const;
    static float DepthOf(LayerKind kind);
    void Place(Point cell, LayerKind layer, const Data::Bubble& record);
    void EmptyAll();
    void Fill(int y, int x0, int count, const std::vector<std::pair<int, int>>& skipped = {});
    std::vector<Point> Targets(Point cell) const;
    std::vector<Data::Bubble> Records(LayerKind kind, bool onlyOverBubbles) const;

    Layer grid, gridCover, gridCreator;
    bool pressOnBoard = false;
};

} // namespace dawdle
