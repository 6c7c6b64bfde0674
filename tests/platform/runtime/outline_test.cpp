/*
 * Tests the geometry that draws outlines round groups of grid blocks, from the grid points up to
 * finished meshes. Blocks are drawn as rows of text and turned into a bitmap; labelling then
 * numbers the connected groups, an edge walk lists the points round one label, and the mesh
 * builder lays a textured strip along them. The expected vertex counts follow from the points
 * walked and the corners rounded, so a change to either shows up as a different number.
 */
#include "platform/runtime/toolkit/block_grid.h"
#include "platform/runtime/toolkit/outline_meshes.h"
#include "support/support.h"

namespace dawdle::QZCommon::QZTool {
namespace {

using enum LineOffset;

/// Rows from the top, with "#" for a block.
std::vector<Point> Blocks(const std::vector<std::string>& rows) {
    std::vector<Point> blocks;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // The picture is flipped, because y grows upwards: in three rows the top one gets y =
            // 2 and the bottom one y = 0.
            if (rows[y][x] == '#') blocks.emplace_back(x, static_cast<int>(rows.size()) - 1 - y);
        }
    }
    return blocks;
}

int GroupCount(const std::vector<std::string>& rows, bool use8Way) {
    const int xmax = static_cast<int>(rows[0].size()), ymax = static_cast<int>(rows.size());
    BlockGrid labels(xmax, ymax);
    ConnectedComponentLabeling(CreateBitMapFromBlocks(Blocks(rows), 1, 0, xmax, ymax), labels, xmax, ymax, use8Way);
    // One label is the background. The picture therefore needs at least one empty cell, or the
    // count comes out one too low.
    return static_cast<int>(std::set(labels.cells.begin(), labels.cells.end()).size()) - 1;
}

TEST(GridPoint, MeasuresAndPoints) {
    using enum Point::CardinalDirection;
    // The last two arguments are bounds: 5 is brought down to 4, and -3 up to 0.
    EXPECT_EQ(Point(5, -3, 0, 4).ToString(), "[4,0]");
    EXPECT_EQ(Point(1, 1).DistanceTo({4, 5}), 5);
    EXPECT_TRUE(Point().Adjacent({0, 1}) && !Point().Adjacent({1, 1}) && !Point().Adjacent({}));
    EXPECT_EQ(Point(2, 2).DirectionTo({2, 3}), N);
    EXPECT_EQ(Point(5, 0).DirectionTo({0, 9}), NE);
    EXPECT_EQ(Point(0, 4).DirectionTo({3, 0}), SW);
    EXPECT_EQ(Point(1, 1).DirectionTo({1, 1}), None);
}

TEST(Outlines, AStripLiesWhereItsOffsetSays) {
    const Vec3 line[] = {{0, 0, 0}, {2.4f, 0, 0}};
    const Mesh outer = CreateLineMesh(line, 2, 1, true, false, Outer);
    // Vertices come in pairs, one on the line and one a strip's width away; Outer puts the second
    // above a line running right, Inner below, and Centered puts one on either side.
    EXPECT_EQ(outer.positions, (std::vector<Vec3>{{0, 0, 0}, {0, 2, 0}, {2.4f, 0, 0}, {2.4f, 2, 0}}));
    // The texture repeats exactly twice over a length of 2.4, so it is not broken off within a
    // repeat.
    EXPECT_EQ(outer.uvs, (std::vector<Vec2>{{0, 1}, {0, 0}, {2, 1}, {2, 0}}));
    EXPECT_EQ(outer.indices, (std::vector<std::uint32_t>{0, 3, 2, 0, 1, 3}));
    EXPECT_EQ(CreateLineMesh(line, 2, 1, false, false, Inner).positions[0].y, -2);
    EXPECT_EQ(CreateLineMesh(line, 2, 1, false, false, Centered).positions[0].y, -1);
    // The closed rectangle has five points with the first repeated. Rounding makes three of each,
    // and two vertices for each of the 15 give 30.
    EXPECT_EQ(CreateBoundMeshFromRect({0, 0, 4, 3}, 0.1f, 0.5f, 1, Centered).positions.size(), 30u);
}

TEST(Outlines, DegenerateLinesStayFinite) {
    test::ExpectError("pos_lenth_fail");
    const std::vector<Vec3> same(2, kOne);
    EXPECT_TRUE(CreateLineMesh({}, 1, 1, false, true, Outer).positions.empty());
    const Mesh dot = CreateLineMesh(std::span(same).first(1), 1, 1, false, true, Outer);
    EXPECT_TRUE(dot.positions == same && dot.indices.empty());
    // Two equal points make a line of no length; the texture coordinate must stay at 0 and not
    // become the result of a division by zero.
    EXPECT_EQ(CreateLineMesh(same, 1, 1, false, true, Outer).uvs.back(), Vec2(0, 1));
}

TEST(Outlines, FindsGroupsHoweverTheyWind) {
    EXPECT_EQ(GroupCount({".#", "#."}, true), 1);
    EXPECT_EQ(GroupCount({".#", "#."}, false), 2);
    // The arms start as separate groups in the top rows and meet further down, so labels given
    // early have to be merged, also through one another.
    EXPECT_EQ(GroupCount({"#.......#", "#.#...#.#", "#.#.#.###", "#.#####..", "###......"}, false), 1);
    std::string dots;
    // With 300 separate blocks the labels go beyond 255, more than a byte can hold.
    for (int dot = 0; dot < 300; ++dot) dots += "#.";
    EXPECT_EQ(GroupCount({dots}, true), 300);
}

TEST(Outlines, WalksRoundBlocksAndTheirHoles) {
    EXPECT_EQ(CreateEdgePointsForLabel(BlockGrid(1, 1, 1), 1),
              (std::vector<Point>{{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}));
    EXPECT_FALSE(CreateEdgePointsForLabel(BlockGrid(1, 1, 1), 2));
    // Two blocks that touch at a corner share a label and are walked in one loop: eight edges,
    // plus the first point again, make nine.
    for (const auto& diagonal : {Blocks({".#", "#."}), Blocks({"#.", ".#"})}) {
        EXPECT_EQ(CreateEdgePointsForLabel(CreateBitMapFromBlocks(diagonal, 1, 0, 2, 2), 1)->size(), 9u);
    }

    // Thirteen points outside and five round the hole; each of the five corners of both becomes three.
    const Mesh ring = CreateBoundMeshFromBlocks(Blocks({"###", "#.#", "###"}), 2, 0, 0.2f, 0.1f, 1, Outer, Outer);
    // Outside, 13 points and two extra for each of five corners make 23; round the hole, 5 + 10
    // make 15. Each point gives two vertices.
    ASSERT_EQ(ring.positions.size(), 2u * (23 + 15));
    EXPECT_TRUE(ring.IsValid());
    EXPECT_EQ(ring.uvs.front().y, 0);
    // The hole's strip starts after the 46 outer vertices, with the texture's other edge first.
    EXPECT_EQ(ring.uvs[2 * 23].y, 1);
    // Blocks of size 2 centred at 0, 2 and 4 reach from -1 to 5, and the strip adds nothing beyond
    // that.
    EXPECT_EQ(ring.LocalBounds().Min(), Vec3(-1, -1, 0));
    EXPECT_EQ(ring.LocalBounds().Max(), Vec3(5, 5, 0));
    const Mesh bay = CreateBoundMeshFromBlocks(Blocks({"#.#", "###"}), 2, 0, 0.2f, 0.1f, 1, Outer, Outer);
    // The notch leaves 12 edges, so 13 points, and nine corners including the repeated first one.
    EXPECT_EQ(bay.positions.size(), 2u * (13 + 2 * 9));
}

} // namespace
} // namespace dawdle::QZCommon::QZTool
