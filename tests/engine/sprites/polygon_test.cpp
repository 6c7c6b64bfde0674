/*
 * Checks triangulating and slicing by area: whatever the shape, the triangles of the pieces must
 * add up to the area that went in. Covered does the measuring for all the tests and fails on any
 * triangle that faces the wrong way or is flat.
 */
#include "engine/sprites/polygon.h"

#include "support/support.h"

namespace dawdle {
namespace {

const Polygon kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const Polygon kCup{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

/// The area covered by triangles, which must all face the viewer.
float Covered(Polygon points, const std::vector<Polygon>& holes = {}) {
    const auto triangles = Triangulate(points, holes);
    // The triangles' indices count the outline first and then the holes in order, so the points
    // are joined the same way.
    for (const Polygon& hole : holes) points.insert(points.end(), hole.begin(), hole.end());
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        // SignedArea is positive for counterclockwise points, while triangles facing the viewer
        // run clockwise; hence the minus.
        const float own =
            -SignedArea(Polygon{points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]});
        EXPECT_GT(own, 0);
        area += own;
    }
    return area;
}

TEST(Polygon, TrianglesCoverExactlyTheShape) {
    // The cup is a 3 by 3 square less a gap of 1 by 2.
    EXPECT_FLOAT_EQ(Covered(kCup), 7);
    EXPECT_FLOAT_EQ(Covered({kCup.rbegin(), kCup.rend()}), 7);
    // A doubled point on a straight edge must yield no flat triangle.
    EXPECT_FLOAT_EQ(Covered({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}), 4);
    // The holes wind in opposite directions, and both must be cut out: 16 - 1 - 2.
    EXPECT_FLOAT_EQ(Covered(kSquare, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{2.5, 1}, {2.5, 3}, {3.5, 3}, {3.5, 1}}}), 13);
    // Points on one line enclose nothing, so no triangles may come back.
    EXPECT_EQ(Covered({{0, 0}, {1, 1}, {2, 2}}), 0);
}

TEST(Polygon, ACutSeversOnlyWhereItPassesRightThrough) {
    // Areas are listed in ascending order; an empty list means that the cut severs nothing. The
    // cut ending at x = 2.5 stops inside the right arm, so it takes only the left arm's tip of 1
    // and leaves 6.
    const struct {
        const char* name;
        Polygon shape;
        Vec2 from, to;
        std::vector<float> areas;
    } cases[] = {
        {"across", kSquare, {-1, 1}, {5, 1}, {4, 12}},
        {"through two corners", kSquare, {-1, -1}, {5, 5}, {8, 8}},
        {"stops inside", kSquare, {-1, 1}, {3, 1}, {}},
        {"along an edge", kSquare, {-1, 0}, {5, 0}, {}},
        {"grazes a corner", kSquare, {-1, 1}, {1, -1}, {}},
        {"has no length", kSquare, {1, 1}, {1, 1}, {}},
        {"both arms", kCup, {-1, 2}, {4, 2}, {1, 1, 5}},
        {"one arm and a half", kCup, {-1, 2}, {2.5, 2}, {1, 6}},
        {"along the inner floor", kCup, {-1, 1}, {4, 1}, {2, 2, 3}},
    };
    for (const auto& each : cases) {
        for (const bool backwards : {false, true}) {
            std::vector<float> areas;
            for (const Polygon& piece :
                 SlicePolygon(each.shape, backwards ? each.to : each.from, backwards ? each.from : each.to)) {
                // Rounded to hundredths, so that the areas can be compared for equality.
                areas.push_back(std::round(Covered(piece) * 100) / 100);
            }
            std::ranges::sort(areas);
            EXPECT_EQ(areas, each.areas) << each.name << (backwards ? ", backwards" : "");
        }
    }
}

TEST(Polygon, RepeatedCutsOfAJaggedShapeLoseNothing) {
    for (int round = 0; round < 50; ++round) {
        std::vector<Polygon> pieces(1);
        // One point every 15 degrees, at a random distance, gives a counterclockwise outline that
        // cannot cross itself.
        for (int i = 0; i < 24; ++i) pieces[0].push_back(Rotated({RandomFloat(0.3f, 2), 0}, 15.f * i));
        const float whole = SignedArea(pieces[0]);
        for (int cut = 0; cut < 4; ++cut) {
            // The cut reaches 9 to either side, so both ends lie well outside a shape of radius 2
            // and it passes right through what it meets.
            const Vec2 through = RandomInCircle(), way = Rotated({9, 0}, RandomFloat(0, 360));
            for (const Polygon& piece : std::exchange(pieces, {})) {
                auto parts = SlicePolygon(piece, through - way, through + way);
                // An empty result means the piece was missed; it must be kept, or its area would
                // be lost from the sum.
                if (parts.empty()) parts = {piece};
                pieces.insert(pieces.end(), parts.begin(), parts.end());
            }
        }
        float area = 0;
        for (const Polygon& piece : pieces) area += Covered(piece);
        EXPECT_NEAR(area, whole, 1e-3);
    }
}

} // namespace
} // namespace dawdle
