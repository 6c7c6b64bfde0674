/*
 * Edits a level on a board of staggered rows, held as three grids of the same size for bubbles,
 * covers and creators. Each frame the mouse position is turned into a cell, and the held keys
 * decide whether one cell, a pattern of cells or a pair of rows is painted or erased. Painting
 * uses currentBubble, whose kind also selects the grid. Bubble objects are taken from and returned
 * to a pool, and the record inside each handler is what gets collected again for saving. Init sets
 * the cell size that later placement depends on, so it comes before loading or painting.
 */
#include "bubble/screens/editor/edit_ctrl.h"

#include <cmath>

#include "bubble/board/coordinate.h"
#include "bubble/data/bubble_kinds.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "platform/runtime/pool.h"

namespace dawdle {
namespace {

constexpr int kSpinnerKind = 1300;

Data::Bubble MakeRecord(Point cell, int colour, BubbleType kind) {
    return {.x = cell.x, .y = cell.y, .c = colour, .t = kind};
}

} // namespace

// Odd rows hold one cell fewer. The lower edge is not tested here, so code that indexes a grid
// also checks cell.y against kRows.
bool EditCtrl::IsValidPoint(Point cell) {
    return cell.y >= 0 && cell.x >= 0 && cell.x <= (Coordinate::IsOddRow(cell.y) ? kColumns - 2 : kColumns - 1);
}

// Creators are tested first, so a kind that met both tests would count as a creator.
EditCtrl::LayerKind EditCtrl::LayerOf(BubbleType kind) {
    if (IsCreatorType(kind)) return LayerKind::Creator;
    if (IsCoverType(kind)) return LayerKind::Cover;
    return LayerKind::Bubble;
}

// Gives each layer its own z, so that a bubble, its cover and its creator can share a cell without
// lying at the same depth.
float EditCtrl::DepthOf(LayerKind kind) {
    return kind == LayerKind::Creator ? -2.f : kind == LayerKind::Cover ? -1.f : 0.f;
}

EditCtrl::Layer& EditCtrl::LayerFor(LayerKind kind) {
    return kind == LayerKind::Creator ? gridCreator : kind == LayerKind::Cover ? gridCover : grid;
}

const EditCtrl::Layer& EditCtrl::LayerFor(LayerKind kind) const {
    return kind == LayerKind::Creator ? gridCreator : kind == LayerKind::Cover ? gridCover : grid;
}

// Gives null for an empty cell or one off the board. The pointer leads into the cell's handler, so
// copy what you need before that cell is erased or repainted.
const Data::Bubble* EditCtrl::At(Point cell, LayerKind layer) const {
    if (!IsValidPoint(cell) || cell.y >= kRows) return nullptr;
    const auto& handler = LayerFor(layer)[cell.x][cell.y];
    return handler ? &handler->bubbleInfo : nullptr;
}

void EditCtrl::EmptyAll() {
    for (Layer* layer : {&grid, &gridCover, &gridCreator}) {
        for (auto& column : *layer) {
            for (auto& cell : column) {
                if (cell) QZPool::Abandon(cell->object);
                cell = {};
            }
        }
    }
}

// The cell size is set first, because the markers made at the end are scaled by it. It is the
// width of the camera's view divided by the number of columns; without a camera the earlier size
// stays.
void EditCtrl::Init() {
    if (viewCamera) {
        const float nearClip = viewCamera->nearClip;
        const Vec3 low = viewCamera->ViewportToWorld({0, 0, nearClip});
        const Vec3 high = viewCamera->ViewportToWorld({1, 1, nearClip});
        Coordinate::SetCellSize((high.x - low.x) / kColumns);
    }
    EmptyAll();
    currentBubble = MakeRecord({0, 0}, 0, BubbleType::Normal);
    for (const auto& marker : defaultBoards) {
        if (marker) QZPool::Abandon(marker);
    }
    defaultBoards.clear();
    DefaultBoardMake();
}

void EditCtrl::DefaultBoardMake() {
    for (int y = 0; y < kRows; ++y) {
        // IsValidPoint ends the row, one cell earlier on odd rows.
        for (int x = 0; IsValidPoint({x, y}); ++x) {
            const Ref<Object> marker = QZPool::GetItem("DefaultBoard", board);
            if (!marker) return;
            marker->SetLocalPosition(Coordinate::PuzzleToWorld(x, y));
            marker->SetLocalScale(Vec3(Coordinate::sizeX));
            defaultBoards.push_back(marker);
        }
    }
}

// Destroys the markers, where Init hands them back to the pool for reuse.
void EditCtrl::Delete() {
    EmptyAll();
    for (const auto& marker : defaultBoards) Destroy(marker);
    defaultBoards.clear();
}

// Overwrites the cell without returning its old object to the pool and without checking bounds.
// Callers make sure that the cell is on the board and that its former object has been dealt with.
void EditCtrl::Place(Point cell, LayerKind layer, const Data::Bubble& record) {
    const Ref<BubbleHandler> handler = BubbleHandler::Take(board, record);
    if (!handler) return;
    handler->object->name = "bubble";
    Vec3 position = Coordinate::PuzzleToWorld(cell);
    position.z = DepthOf(layer);
    handler->object->SetLocalPosition(position);
    handler->object->SetLocalScale(Vec3(Coordinate::sizeX));
    LayerFor(layer)[cell.x][cell.y] = handler;
}

// Replaces only the cells that the level has records for; other bubbles stay, so the grids need
// emptying first, as Init does. Records off the board are not shown, though currentLevel keeps
// them.
void EditCtrl::LevelLoad(const Data::Level& level) {
    currentLevel = level;
    const auto show = [&](const std::vector<Data::Bubble>& records, LayerKind layer) {
        for (const auto& record : records) {
            const Point cell{record.x, record.y};
            if (!IsValidPoint(cell) || cell.y >= kRows) continue;
            // When two records name the same cell, the later one wins and the earlier object goes
            // back to the pool.
            if (const auto& old = LayerFor(layer)[cell.x][cell.y]) QZPool::Abandon(old->object);
            Place(cell, layer, record);
        }
    };
    show(level.bubbles, LayerKind::Bubble);
    show(level.covers, LayerKind::Cover);
    show(level.creators, LayerKind::Creator);
}

// Walks row by row, so the last record lies in the lowest filled row, which the level report uses
// as its row count. With onlyOverBubbles, a cover or creator is left out if its cell has no
// bubble.
std::vector<Data::Bubble> EditCtrl::Records(LayerKind kind, bool onlyOverBubbles) const {
    std::vector<Data::Bubble> records;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const auto& handler = LayerFor(kind)[x][y];
            if (!handler || (onlyOverBubbles && !grid[x][y])) continue;
            records.push_back(handler->bubbleInfo);
        }
    }
    return records;
}

std::vector<Data::Bubble> EditCtrl::GetBubbles() const {
    return Records(LayerKind::Bubble, false);
}

std::vector<Data::Bubble> EditCtrl::GetCovers() const {
    return Records(LayerKind::Cover, true);
}

std::vector<Data::Bubble> EditCtrl::GetCreators() const {
    return Records(LayerKind::Creator, true);
}

// Switching on clears the cell in the three layers before placing the spinner. Switching off
// removes the bubble only if it is the spinner, so something else painted there survives.
void EditCtrl::SetSpinnerBoard(bool isSpinner) {
    const auto spinner = static_cast<BubbleType>(kSpinnerKind);
    if (isSpinner) {
        for (const auto layer : {LayerKind::Bubble, LayerKind::Cover, LayerKind::Creator}) {
            DeleteBubble(kSpinnerCell, layer);
        }
        Place(kSpinnerCell, LayerKind::Bubble, MakeRecord(kSpinnerCell, 0, spinner));
    } else if (const Data::Bubble* there = At(kSpinnerCell); there && there->t == spinner) {
        DeleteBubble(kSpinnerCell, LayerKind::Bubble);
    }
}

// Paints currentBubble into an empty cell. A filled cell changes only when both bubbles are Normal
// and their colours can be mixed.
void EditCtrl::SetBubble(Point cell, LayerKind layer) {
    if (!IsValidPoint(cell) || cell.y >= kRows) return;
    Data::Bubble record = MakeRecord(cell, currentBubble.c, currentBubble.t);
    Ref<BubbleHandler>& handler = LayerFor(layer)[cell.x][cell.y];
    if (handler) {
        // Two colours meet in one cell; any other bubble must be erased before it is painted over.
        if (record.t != BubbleType::Normal || handler->bubbleInfo.t != BubbleType::Normal) return;
        const int old = handler->bubbleInfo.c;
        // 99 cannot be mixed, and an old value above 9 is either 99 or already a mix, so a third
        // colour is refused. Dragging over the same cell again therefore changes nothing more.
        if (record.c == 99 || old > 9 || old == record.c) return;
        // The smaller colour goes in the units and the larger in the tens, so the order of
        // painting does not matter: 1 over 3 and 3 over 1 both give 31. The smallest mix, 0 with
        // 1, is 10 and so stays apart from the single colours.
        record.c = std::min(old, record.c) + 10 * std::max(old, record.c);
        handler->SetData(record, BubbleState::Stay);
        return;
    }
    Place(cell, layer, record);
}

void EditCtrl::DeleteBubble(Point cell, LayerKind layer) {
    if (!IsValidPoint(cell) || cell.y >= kRows) return;
    Ref<BubbleHandler>& handler = LayerFor(layer)[cell.x][cell.y];
    if (handler) QZPool::Abandon(handler->object);
    handler = {};
}

// The first held key in the order Q, W, E, R decides: the whole row, the neighbours, or one of two
// diagonals of three cells. The column steps depend on the row's parity because rows are
// staggered. From (4, 3) in an odd row, E gives (4, 3), (5, 2), (4, 4) and R gives (4, 3), (4, 2),
// (5, 4). Cells off the board are dropped, so callers may index the grids directly.
std::vector<Point> EditCtrl::Targets(Point cell) const {
    std::vector<Point> targets;
    const auto add = [&](Point point) {
        if (IsValidPoint(point) && point.y < kRows) targets.push_back(point);
    };
    const bool odd = Coordinate::IsOddRow(cell.y);
    if (Input::KeyHeld(Key::Q)) {
        for (int x = 0; x < kColumns; ++x) add({x, cell.y});
    } else if (Input::KeyHeld(Key::W)) {
        for (const Point near : Coordinate::GetNeighborPoints(cell)) add(near);
    } else if (Input::KeyHeld(Key::E)) {
        add(cell);
        add({cell.x + (odd ? 1 : 0), cell.y - 1});
        add({cell.x - (odd ? 0 : 1), cell.y + 1});
    } else if (Input::KeyHeld(Key::R)) {
        add(cell);
        add({cell.x - (odd ? 0 : 1), cell.y - 1});
        add({cell.x + (odd ? 1 : 0), cell.y + 1});
    }
    return targets;
}

void EditCtrl::SetBubbles(Point cell, LayerKind layer) {
    const bool patterned =
        Input::KeyHeld(Key::Q) || Input::KeyHeld(Key::W) || Input::KeyHeld(Key::E) || Input::KeyHeld(Key::R);
    if (!patterned) return SetBubble(cell, layer);
    for (const Point target : Targets(cell)) {
        // A pattern fills only empty cells, so it does not mix colours with bubbles already there;
        // painting a single cell can.
        if (!LayerFor(layer)[target.x][target.y]) SetBubble(target, layer);
    }
}

void EditCtrl::DeleteBubbles(Point cell, LayerKind layer) {
    const bool patterned =
        Input::KeyHeld(Key::Q) || Input::KeyHeld(Key::W) || Input::KeyHeld(Key::E) || Input::KeyHeld(Key::R);
    if (!patterned) return DeleteBubble(cell, layer);
    for (const Point target : Targets(cell)) DeleteBubble(target, layer);
}

// Opens two empty rows at the cell by moving the rows from there on down by two; the last two rows
// fall off. With cell.y at 3, row 5 takes row 3 and row 6 takes row 4. Moving by two keeps each
// row's parity, so the columns still fit. prevPoint stops a held button from repeating this on the
// same cell.
void EditCtrl::AddTowLinesInGrid(Point cell) {
    if (cell == prevPoint) return;
    prevPoint = cell;
    if (cell.y < 0 || cell.y >= kRows) return;
    // Goes from the bottom up, so that row i - 2 is still intact when row i copies it.
    for (int i = kRows - 1; i >= cell.y; --i) {
        for (int x = 0; x < kColumns; ++x) {
            if (!IsValidPoint({x, i})) continue;
            // The target has to be emptied first, since SetBubble would mix with or refuse a
            // bubble already there.
            for (const auto layer : {LayerKind::Bubble, LayerKind::Cover, LayerKind::Creator})
                DeleteBubble({x, i}, layer);
            if (i < cell.y + 2) continue;
            for (const auto layer : {LayerKind::Creator, LayerKind::Cover, LayerKind::Bubble}) {
                const Data::Bubble* from = At({x, i - 2}, layer);
                if (!from) continue;
                // SetBubble takes its colour and kind from currentBubble, so the copy has to pass
                // through it.
                currentBubble.c = from->c;
                currentBubble.t = from->t;
                SetBubble({x, i}, layer);
            }
        }
    }
}

// The reverse of AddTowLinesInGrid: removes two rows and pulls the rest up, leaving the last two
// rows empty. It runs from the top down, so that row i + 2 is read before it is replaced itself.
// With cell.y at 3, row 3 takes row 5.
void EditCtrl::DeleateTowLinesInGrid(Point cell) {
    if (cell == prevPoint) return;
    prevPoint = cell;
    if (cell.y < 0 || cell.y >= kRows) return;
    for (int i = cell.y; i < kRows; ++i) {
        for (int x = 0; x < kColumns; ++x) {
            if (!IsValidPoint({x, i})) continue;
            for (const auto layer : {LayerKind::Bubble, LayerKind::Cover, LayerKind::Creator})
                DeleteBubble({x, i}, layer);
            if (i + 2 > kRows - 1) continue;
            for (const auto layer : {LayerKind::Creator, LayerKind::Cover, LayerKind::Bubble}) {
                const Data::Bubble* from = At({x, i + 2}, layer);
                if (!from) continue;
                currentBubble.c = from->c;
                currentBubble.t = from->t;
                SetBubble({x, i}, layer);
            }
        }
    }
}

// Goes through the board's local space because OnFrame can move and scale the board.
Point EditCtrl::ScreenToCell(Vec2 screenPoint) const {
    const Vec3 world = viewCamera ? viewCamera->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
    return Coordinate::WorldToPuzzle(board ? board->ToLocal(world) : world);
}

void EditCtrl::OnMouseLeftDrag(Vec2 screenPoint) {
    const Point cell = ScreenToCell(screenPoint);
    if (!IsValidPoint(cell) || cell.y >= kRows) return;
    SetBubbles(cell, LayerOf(currentBubble.t));
}

void EditCtrl::OnMouseRightDrag(Vec2 screenPoint) {
    const Point cell = ScreenToCell(screenPoint);
    // Only the row is checked, so with Q held the row can be erased even from beside the board.
    // The delete functions check each cell themselves.
    if (cell.y < 0 || cell.y >= kRows) return;
    DeleteBubbles(cell, LayerOf(currentBubble.t));
}

void EditCtrl::OnMouseLeftClick(Vec2 screenPoint) {
    AddTowLinesInGrid(ScreenToCell(screenPoint));
}

void EditCtrl::OnMouseRightClick(Vec2 screenPoint) {
    DeleateTowLinesInGrid(ScreenToCell(screenPoint));
}

// pressOnBoard is decided when a button goes down and kept until the next press, so a drag that
// began on the palette does not paint after moving onto the board. Holding X switches from
// painting cells to inserting or removing rows.
void EditCtrl::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    const bool rows = Input::KeyHeld(Key::X);
    bool triedRows = false;
    // A press belongs to the board only when it starts there, not on the palette, the panel or a dialog above.
    if (Input::PointerPressed(MouseButton::Left) || Input::PointerPressed(MouseButton::Right)) {
        const bool overBoard = !viewCamera || viewCamera->ScreenToWorld(pointer).y >= inputFloor;
        pressOnBoard = overBoard && !Ui::IsPointerOver();
    }
    if (!pressOnBoard) {
        // Nothing to paint.
    } else if (Input::PointerHeld(MouseButton::Left)) {
        triedRows = rows;
        rows ? OnMouseLeftClick(pointer) : OnMouseLeftDrag(pointer);
    } else if (Input::PointerHeld(MouseButton::Right)) {
        triedRows = rows;
        rows ? OnMouseRightClick(pointer) : OnMouseRightDrag(pointer);
    }
    // Forgets the last cell once no row edit is under way, so a new press on the same cell works
    // again.
    if (!triedRows) prevPoint = {-1, -1};

    if (!board) return;
    if (Input::KeyHeld(Key::Down)) {
        board->Translate({0, 1, 0});
    } else if (Input::KeyHeld(Key::Up)) {
        board->Translate({0, -1, 0});
    } else if (Input::KeyHeld(Key::Left)) {
        // Tested before the step, so the scale moves by 0.1 per frame while the key is held and
        // stops around 0.5; the branch below stops around 1.
        if (board->LocalScale().x > 0.5f) board->SetLocalScale(board->LocalScale() - Vec3(0.1f));
    } else if (Input::KeyHeld(Key::Right)) {
        if (board->LocalScale().x < 1.0f) board->SetLocalScale(board->LocalScale() + Vec3(0.1f));
    }
}

// The shapes: rows of random-coloured bubbles about the centre cell.

void EditCtrl::Fill(int y, int x0, int count, const std::vector<std::pair<int, int>>& skipped) {
    // Shapes may reach past the grid, as cells outside it are passed over. Filled cells keep their
    // bubble, which lets shapes overlap.
    for (int x = x0; x < x0 + count; ++x) {
        const bool skip = std::ranges::find(skipped, std::pair{x, y}) != skipped.end();
        if (skip || y < 0 || y >= kRows || x < 0 || x >= kColumns) continue;
        if (!grid[x][y]) Place({x, y}, LayerKind::Bubble, MakeRecord({x, y}, 99, BubbleType::Normal));
    }
}

namespace {
// Gives the first column of a row of n cells. A row of 5 runs from two left of the centre to two
// right of it; a row of 4 ends one right of it.
int Centred(int n) {
    return EditCtrl::kShapeCentre.x - n / 2;
}
} // namespace

// Size 2 gives rows of 3, 4, 5, 4 and 3 cells.
void EditCtrl::MakeHexagon(int s) {
    const int cy = kShapeCentre.y;
    for (int y = cy - s; y <= cy + s; ++y) {
        const int n = 2 * s + 1 - std::abs(y - cy);
        Fill(y, Centred(n), n);
    }
}

// Narrows like the hexagon but carries on to a single cell at both ends: size 2 has nine rows,
// from 1 up to 5 and back to 1.
void EditCtrl::MakeDiamond(int s) {
    const int cy = kShapeCentre.y;
    for (int y = cy - 2 * s; y <= cy + 2 * s; ++y) {
        const int n = 2 * s + 1 - std::abs(y - cy);
        if (n > 0) Fill(y, Centred(n), n);
    }
}

// A hexagon with both end cells taken off the top, middle and bottom rows: size 2 gives 1, 4, 3, 4
// and 1.
void EditCtrl::MakeCircle(int s) {
    const int cy = kShapeCentre.y;
    for (int y = cy - s; y <= cy + s; ++y) {
        const int n = 2 * s + 1 - std::abs(y - cy);
        const int x0 = Centred(n);
        const bool trimmed = y == cy - s || y == cy || y == cy + s;
        Fill(y, x0, n,
             trimmed ? std::vector<std::pair<int, int>>{{x0, y}, {x0 + n - 1, y}} : std::vector<std::pair<int, int>>{});
    }
}

// Rows shrink by one going down, and the first loses both ends. Size 2 gives 5, 6, 5, 4, 3 and 2.
void EditCtrl::MakeTriangle(int s) {
    const int cy = kShapeCentre.y;
    for (int k = 0; k < 3 * s; ++k) {
        const int y = cy - s + k, n = 3 * s + 1 - k, x0 = Centred(n);
        Fill(y, x0, n,
             k == 0 ? std::vector<std::pair<int, int>>{{x0, y}, {x0 + n - 1, y}} : std::vector<std::pair<int, int>>{});
    }
}

// Adds the same triangle upside down over the first; Fill skips the cells they share.
void EditCtrl::MakeStar(int s) {
    MakeTriangle(s);
    const int cy = kShapeCentre.y;
    for (int k = 0; k < 3 * s; ++k) {
        const int y = cy + s - k, n = 3 * s + 1 - k, x0 = Centred(n);
        Fill(y, x0, n,
             k == 0 ? std::vector<std::pair<int, int>>{{x0, y}, {x0 + n - 1, y}} : std::vector<std::pair<int, int>>{});
    }
}

void EditCtrl::MakeParallelogram(int s) {
    const int cy = kShapeCentre.y;
    for (int y = cy - s; y <= cy + s; ++y) {
        const int n = 2 * s + 1;
        // The start moves by one column every two rows. Rounding down matters below the centre,
        // where integer division would round toward zero: for size 2 the shifts from top to bottom
        // are 1, 0, 0, -1 and -1.
        Fill(y, kShapeCentre.x - s + static_cast<int>(std::floor((cy - y) / 2.0)), n);
    }
}

void EditCtrl::MakeRectangle(int s) {
    const int cy = kShapeCentre.y;
    // Odd rows get one cell fewer to keep the sides even: 5 and 4 in turn for size 2.
    for (int y = cy - s; y <= cy + s; ++y) Fill(y, kShapeCentre.x - s, Coordinate::IsOddRow(y) ? 2 * s : 2 * s + 1);
}

REGISTER_COMPONENT(EditCtrl, viewCamera, board, currentBubble, inputFloor, MakeHexagon, MakeTriangle, MakeStar,
                   MakeCircle, MakeDiamond, MakeParallelogram, MakeRectangle, SetSpinnerBoard);

} // namespace dawdle
