/*
 * Follows strokes through the mirror game: GetCurLineRender starts a stroke, DrawLine adds a point
 * to it and to its mirror image, and OnMyMouseUp hands it to the undo stack. Tests either wait for
 * the opening demonstration to finish or call these methods directly.
 */
#include "minigames/jingXiang/mirror_drawing.h"

#include "engine/content/resources.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

class MirrorDrawing : public testing::Test {
protected:
    void SetUp() override {
        game = Instantiate(Resources::Template("Games/ab3_enterGame_jingXiang"))->Get<enterGame_jingXiang>();
        Step();
    }

    Ref<enterGame_jingXiang> game;
};

TEST_F(MirrorDrawing, TheDemonstrationDrawsOneMirroredStrokeAndIsClearedAfterIt) {
    // Lands in the middle of the demonstration, while its stroke is still on the sheet.
    StepSeconds(3.5f);
    ASSERT_TRUE(game->isPlayingTeach);
    EXPECT_EQ(game->useLines->ChildCount(), 1);
    EXPECT_FALSE(game->canDraw);
    EXPECT_FALSE(game->btns->ActiveSelf());
    const auto& drawn = game->curLineRender->points;
    const auto& mirror = game->curJingXiangLineRender->points;
    ASSERT_EQ(drawn.size(), mirror.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(mirror[i], Vec3(-drawn[i].x, drawn[i].y, drawn[i].z));
    ASSERT_TRUE(StepUntil([&] { return game->canDraw; }, 5));
    EXPECT_EQ(game->useLines->ChildCount(), 0);
    EXPECT_TRUE(game->btns->ActiveSelf());
}

TEST_F(MirrorDrawing, PointsStayInsideTheBoxAndAStillFingerAddsNone) {
    game->GetCurLineRender();
    // Repeated points are dropped, also those that repeat once clamped.
    const Vec3 given[] = {{1, 1, 0}, {1, 1, 0}, {9, 1, 0}, {-9, -9, 0}, {0, 6, 0}, {-3.8f, -2.55f, 0}};
    for (const Vec3& point : given) game->DrawLine(point);
    // The last given point repeats the clamped (-9, -9), although (0, 5) came in between, so a
    // point is compared with the whole stroke and not just with its predecessor.
    const std::vector<Vec3> expected{{1, 1, 0}, {3.8f, 1, 0}, {-3.8f, -2.55f, 0}, {0, 5, 0}};
    EXPECT_EQ(game->curLineRender->points, expected);
    EXPECT_EQ(game->curJingXiangLineRender->points.back(), Vec3(0, 5, 0));
    // Mirroring comes after clamping: (9, 1) becomes (3.8, 1), then (-3.8, 1).
    EXPECT_EQ(game->curJingXiangLineRender->points[1], Vec3(-3.8f, 1, 0));
}

TEST_F(MirrorDrawing, UndoTakesStrokesFromTheNewestAndClearTakesAll) {
    game->canDraw = true;
    // A Ref to a destroyed object tests false, which is how the test tells removed strokes from
    // kept ones.
    std::vector<Ref<Object>> strokes;
    for (int s = 0; s < 3; ++s) {
        game->GetCurLineRender();
        game->DrawLine({static_cast<float>(s), 0, 0});
        strokes.push_back(game->curLineRenderCombin);
        game->OnMyMouseUp();
    }
    game->GetCurLineRender(); // one still being drawn stays out of the undo stack
    game->DrawLine({2, 2, 0});
    const Ref<Object> unfinished = game->curLineRenderCombin;
    game->Btn_Canle();
    Step();
    EXPECT_FALSE(strokes[2]);
    EXPECT_TRUE(strokes[1] && unfinished);
    game->Btn_Canle();
    game->Btn_Canle();
    game->Btn_Canle(); // with none left
    Step();
    EXPECT_TRUE(game->curUsrLines.empty());
    EXPECT_TRUE(unfinished);
    // Closing also takes the unfinished stroke, which undo could not reach.
    game->Btn_Close();
    Step();
    EXPECT_EQ(game->useLines->ChildCount(), 0);
}

} // namespace
} // namespace dawdle::test
