/*
 * Checks the board from single cells up to whole levels: conversions between cells and positions,
 * the order of neighbours, the pictures of a bubble and the colours offered to the shooter. Most
 * boards are written in the notation of drawn_board.h, started on a PlayTable and read back with
 * Drawing or through the grid. The data set postfix and the streak setting are shared state, so
 * the test of the help sets both for each case before it starts the level.
 */
#include <set>

#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/drawn_board.h"
#include "engine/device/settings.h"

namespace dawdle::test {
namespace {

// Joins the cells in the order they come, so comparing the text checks the order as well as the
// set.
template <class Range>
std::string Cells(const Range& cells) {
    std::string text;
    for (const Point cell : cells) text += cell.ToString();
    return text;
}

TEST(BubbleBoard, CellsAndPositions) {
    using namespace Coordinate;
    EXPECT_EQ(PuzzleToWorld(0, 0), Vec3(-5, 0, 0));
    // Odd rows sit half a cell to the right: -5 + 9 + 0.5 = 4.5. Rows go down by 0.866, the height
    // of a triangle with side 1.
    EXPECT_EQ(PuzzleToWorld(9, 1), Vec3(4.5f, -0.866f, 0));
    // Both positions lie halfway between two cells, and the tie goes to the even column: 0.5 to 0
    // and 1.5 to 2.
    EXPECT_EQ(WorldToPuzzle({-4.5f, 0, 0}), Point(0, 0));
    EXPECT_EQ(WorldToPuzzle({-3.5f, 0, 0}), Point(2, 0));
    SetCellSize(0.72f);
    for (int i = 0; i < 19 * 40; ++i) {
        const Point cell(i % 19, i / 19);
        ASSERT_EQ(WorldToPuzzle(PuzzleToWorld(cell)), cell);
    }
}

TEST(BubbleBoard, NeighboursComeInAFixedOrder) {
    using namespace Coordinate;
    EXPECT_EQ(Cells(GetNeighborPoints({0, 0})), "[1,0][0,1]");
    EXPECT_EQ(Cells(GetNeighborPoints({10, 0})), "[9,0][9,1]");
    // The order is left, right, the row y + 1, then the row y - 1. An even row touches columns x -
    // 1 and x in the rows beside it, an odd row x and x + 1.
    EXPECT_EQ(Cells(GetNeighborPoints({5, 4})), "[4,4][6,4][4,5][5,5][4,3][5,3]");
    EXPECT_EQ(Cells(GetNeighborPoints({9, 1})), "[8,1][10,1][9,2][10,2][9,0][10,0]");
    // The six nearest come first, then what each of them adds in turn. The cell itself is in the
    // list, because [4,5] finds [5,5] as its own neighbour.
    EXPECT_EQ(Cells(GetNeighbor2Points({5, 5}, 2)),
              "[4,5][6,5][5,6][6,6][5,4][6,4][3,5][5,5][4,6][4,4][7,5][7,6][7,4][4,7][5,7][6,7][4,3][5,3][6,3]");
    {
        PlayTable table;
        table.Start(DrawLevel("/ / / / / / . . . . r mother"));
        EXPECT_EQ(Cells(GetNeighborPoints({10, 0})), "[9,0][11,0][9,1][10,1]");
        EXPECT_EQ(table.Ctrl().grid->Get(spinnerPoint)->Kind(), BubbleType::Spinner);
    }
    // The table ended with the block above, so these see the state without a running board.
    EXPECT_FALSE(PC);
    EXPECT_EQ(Columns(), 11);
}

TEST(BubbleBoard, Segments) {
    using namespace Coordinate;
    EXPECT_EQ(GetDistancePointToLine({0, 1}, {-1, 0}, {1, 0}), 1);
    // The point is on the endless line but past the end of the segment, which gives 999 instead of
    // 0.
    EXPECT_EQ(GetDistancePointToLine({2, 0}, {-1, 0}, {1, 0}), 999);
    EXPECT_EQ(GetIntersectPoint({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec3(1, 1, 0));
    // Parallel segments give kZero, and so do the two below that share their starting point.
    EXPECT_EQ(GetIntersectPoint({0, 0}, {2, 2}, {0, 1}, {2, 3}), kZero);
    EXPECT_EQ(GetIntersectPoint({1, 1}, {2, 2}, {1, 1}, {2, 0}), kZero);
}

TEST(BubbleBoard, RandomCellsTakeTheLevelsColoursButNoDuckIsOrange) {
    PlayTable table;
    const auto level = DrawLevel("fusion-? ? morph-r duck-?");
    level->boardCondition.color = {1, 5};
    std::set<std::string> boards;
    for (int seed = 0; seed < 40; ++seed) {
        table.Start(level, seed);
        boards.insert(Drawing(*table.Ctrl().grid));
    }
    // The fusion takes both colours, the plain bubble and the morph take either, and the duck
    // stays green, which makes 2 x 2 boards. The sets must be equal, so the 40 seeds have to bring
    // up all four.
    EXPECT_EQ(boards, (std::set<std::string>{"go g morph-g duck-g", "go g morph-o duck-g", "go o morph-g duck-g",
                                             "go o morph-o duck-g"}));
}

TEST(BubbleBoard, LooksFollowTheRecord) {
    // In 41 the units are the lower colour, 1 for green, and the tens the upper one, 4 for purple.
    const auto bubble = BubbleHandler::Take({}, {.c = 41});
    EXPECT_EQ(bubble->sprite->image.Name(), "bbl_green");
    EXPECT_EQ(bubble->sprite2->image.Name(), "bbl_fusion_purple");

    bubble->SetData({.t = BubbleType::Rocket});
    // Kept to show that the rocket's animator is gone once the bubble is a morph and a frame has
    // run.
    const auto rocket = bubble->animator;
    EXPECT_FALSE(bubble->sprite->object->ActiveSelf());
    bubble->SetData({.c = 2, .t = BubbleType::Morph});
    Step();
    EXPECT_FALSE(rocket);
    EXPECT_FALSE(bubble->sprite2->object->ActiveSelf());
    EXPECT_EQ(bubble->bubbleIn->image.Name(), "bbl_blue");

    // A hidden shooter is shown again without new data.
    bubble->object->SetActive(false);
    bubble->object->SetActive(true);
    EXPECT_TRUE(bubble->sprite->object->ActiveSelf());

    ExpectError("bubble_color_is_not_match_-_100");
    bubble->SetData({.c = 100});
}

TEST(BubbleBoard, CellsOffTheBoardAreReportedAndSkipped) {
    PlayTable table;
    const auto level = DrawLevel("r g");
    // Four cells off the board and one already taken. Row 1 has no column 10 here, and the last
    // record must not replace the red bubble at {0, 0}.
    level->bubbles.insert(level->bubbles.end(), {{10, 1}, {-1, 0}, {0, 100}, {INT32_MAX, INT32_MAX}, {0, 0, 2}});
    ExpectError("is off the board or taken");
    table.Start(level);
    EXPECT_EQ(Drawing(*table.Ctrl().grid), "r g");
}

TEST(BubbleBoard, AShotBelowTheLastRowGrowsTheBoard) {
    PlayTable table;
    const auto level = DrawLevel("r:honey");
    // Column 5 is filled from row 0 to row 99, so the shot comes to rest in row 100, which did not
    // exist before. The honey at {0, 0} shows that covers survive the growth.
    for (int y = 1; y < 100; ++y) level->bubbles.push_back({5, y, 1, BubbleType::Lego});
    level->bubbles.push_back({5, 0, 1});
    table.Start(level);
    table.Shoot(AngleTo(table.Ctrl(), {5, 100}));
    EXPECT_EQ(table.Ctrl().grid->Height(), 150);
    EXPECT_TRUE(table.Ctrl().grid->Get({5, 100}));
    EXPECT_TRUE(table.Ctrl().grid->GetCover({0, 0}));
}

TEST(BubbleBoard, TheShooterIsOfferedColoursThatCanMatchOnTheEdge) {
    PlayTable table;
    // Colours count from 0 in the order "rgbypo". In the last board the green row hides the purple
    // one, so purple remains but is not offered.
    const struct {
        const char* board;
        std::vector<int> edge, remaining;
    } cases[]{
        {"r r . b", {0}, {0, 2}},
        {"r g . b", {0, 1}, {0, 1, 2}},
        {"rb b", {2}, {0, 2}},
        {"r block b", {}, {0, 2}},
        {"p p p p p p p p p p p / g g g g g g g g g g", {1}, {4, 1}},
    };
    for (const auto& [board, edge, remaining] : cases) {
        table.Start(DrawLevel(board));
        auto offered = table.Ctrl().grid->GetEdgeColors(9, false);
        // The order of the edge colours is left open, but the remaining ones are compared as they
        // come: purple before green gives {4, 1}.
        std::ranges::sort(offered);
        EXPECT_EQ(offered, edge) << board;
        EXPECT_EQ(table.Ctrl().grid->GetRemainColor(9), remaining) << board;
    }
}

TEST(BubbleBoard, TheHelpDependsOnTheStreak) {
    PlayTable table;
    const struct {
        const char* dataSet;
        int level, streak;
        bool cleared;
        int percent;
    } cases[]{
        {"qotraA", 50, 7, false, 100}, {"qotraA", 51, 7, false, 1},   {"qotraA", 51, -7, false, 100},
        {"qotraA", 51, 7, true, 51},   {"qotraB", 31, -1, false, 51}, {"qotraC", 31, 1, false, 100},
    };
    for (const auto& one : cases) {
        Root::SetPostfix(one.dataSet);
        Settings::SetInt(Common::kStreakKey, one.streak);
        const auto level = DrawLevel("r r");
        // Levels count from 0 in the data and from 1 in the table of cases.
        level->levelNumber = one.level - 1;
        level->record().isClear = one.cleared;
        table.Start(level);
        int helped = 0;
        // The two reds can be matched, so an empty answer means that the help was withheld in this
        // draw.
        for (int i = 0; i < 2000; ++i) helped += !table.Ctrl().grid->GetEdgeColors(9, false).empty();
        // 2000 draws divided by 20 give a percentage: 1020 helped draws are 51. Chance moves that
        // by about 1.1 points, so a margin of 4 seldom fails by luck.
        EXPECT_NEAR(helped / 20.0, one.percent, 4) << one.dataSet << " " << one.level << " " << one.streak;
    }
}

} // namespace
} // namespace dawdle::test
