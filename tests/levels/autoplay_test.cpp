/*
 * Plays the first episode's levels through the script command autoplay, once to win and once to
 * lose, on a table running at real pace.
 */
#include "bubble/data/data_container.h"
#include "drive/script.h"
#include "levels/play_table.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(Autoplay, PlaysByTouchesToAWinOrALoss) {
    drive::Stage stage({});
    stage.SkipBoot();
    drive::Player player(stage);
    const auto play = [&](const std::string& line) { player.Run({{"test", line}}); };
    // No table has been set up yet, so the command must throw.
    EXPECT_ANY_THROW(play("autoplay"));

    PlayTable table(PlayTable::Pace::Real);
    PuzzleCtrl& ctrl = table.Ctrl();
    ctrl.viewCamera =
        Spawn("{position: [0, 0, -100], Camera: {orthographic: true, orthographicSize: 10}}")->Get<Camera>();
    ctrl.isUnlockBomb = ctrl.isUnlockRocket = true;
    Root::SetPostfix("MASTER");
    const auto& firstLevels = Root::Data()->packages[0]->levels;
    const auto outcome = [&] {
        // The command may return before the game is decided, so the table runs on until it is.
        table.RunUntil([&] { return table.Result() != PlayTable::Outcome::Playing; });
        return table.Result();
    };

    for (const auto& level : firstLevels) {
        SCOPED_TRACE(level->key);
        table.Start(level);
        // A single shot shows that the limit is kept; the plain command then finishes the same
        // game.
        play("autoplay shots 1");
        EXPECT_EQ(ctrl.MoveCount(), 1);
        play("autoplay");
        EXPECT_EQ(outcome(), PlayTable::Outcome::Cleared);

        table.Start(level);
        play("autoplay badly");
        EXPECT_EQ(outcome(), PlayTable::Outcome::Failed);
    }
}

} // namespace
} // namespace dawdle::test
