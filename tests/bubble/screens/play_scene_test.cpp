/*
 * Boots the play screen and takes levels through their endings: popups, records, the streak, the
 * daily challenge and the way back out. No shots are fired; Win and Lose call the controller's own
 * callbacks, and Answer closes a popup with the result a player would choose. Between levels a
 * test has to wait with AwaitShooter, since the next ending needs a level that is up and running.
 */
#include "bubble/screens/play_scene.h"

#include "bubble/data/data_container.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/openers.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/wallet/wallet.h"
#include "shell/booted_box.h"
#include "support/log_lines.h"
#include "support/support.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {
using namespace test;

bool IsShowing(std::string_view popup) {
    // Open alone is not enough, as a popup that is still on its way in counts as open too.
    return Scene::IsPopupOpen(popup) && !Scene::IsPopupShowing();
}

void AwaitShooter() {
    // The handler is looked for first, so the controller is not touched before the scene is there.
    // A timeout ends this helper but not the test that called it.
    ASSERT_TRUE(StepUntil([] { return FindComponent<PlaySceneHandler>() && Coordinate::PC->CanShoot(); }));
}

void BootInto(std::function<void()> route) {
    BootBox();
    // The route has to be in place before the scene loads, because it decides what the scene opens
    // with.
    Director::firstRoute = std::move(route);
    ASSERT_TRUE(Scenes::LoadNow("Play"));
    AwaitShooter();
}

/// Ends the running level as the controller would, and waits for the clear popup.
void Win(int stars) {
    Coordinate::PC->shooterState = ShooterState::None;
    // The score follows the stars: Win(2) reports 2000.
    Coordinate::PC->onPuzzleClear(ScoreInfo{.score = stars * 1000, .star = stars});
    ASSERT_TRUE(StepUntil([] { return IsShowing("ClearPopup"); }));
}

void Answer(const std::string& popup, const std::any& result) {
    ASSERT_TRUE(StepUntil([&] { return IsShowing(popup); })) << popup;
    Scene::ClosePopup(popup, result);
    // Waits until the popup is gone, so that the next step does not meet one that is still
    // closing.
    ASSERT_TRUE(StepUntil([] { return !Scene::IsPopupClosing(); }));
}

// Turns down the offer to continue and then retries, which brings a level up again.
void Lose() {
    Coordinate::PC->onPuzzleFail();
    Answer("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
    Answer("FailPopup", FAILPOPUP_RESULT::RETRY);
}

TEST(PlayScene, TheStreakFollowsFirstClearsAndLosses) {
    Settings::SetString("DataSet", "B");
    BootInto([] { ShooterStage::Play(52); });
    // The saved "B" is replaced during the boot.
    EXPECT_EQ(Settings::GetString("DataSet"), "qotraA");
    const struct {
        int before;
        bool wins;
        int after;
    } cases[]{{-2, true, 0}, {4, true, 5}, {5, true, 5}, {3, false, 0}, {0, false, -1}, {-5, false, -5}};
    // A win takes a losing streak straight to 0 and otherwise adds one, up to 5. A loss takes a
    // winning streak to 0 and otherwise subtracts one, down to -5.
    for (const auto& [before, wins, after] : cases) {
        Settings::SetInt("VICTORY_COUNT", before);
        wins ? Win(1) : Lose();
        // Win leaves its popup open for the caller, while Lose has already answered its own.
        if (wins) Answer("ClearPopup", ClearType::Next);
        EXPECT_EQ(Settings::GetInt("VICTORY_COUNT"), after) << before;
        AwaitShooter();
    }
}

TEST(PlayScene, AnUnknownSavedDataSetIsSaidAndReplacedByTheFirst) {
    Settings::SetString("DataSet", "qotraZ");
    // Starts listening before the boot, during which the message is written.
    const LogLines log;
    BootInto([] { ShooterStage::Play(52); });
    EXPECT_EQ(Settings::GetString("DataSet"), "qotraA");
    EXPECT_EQ(log.Holding("The saved data set \"qotraZ\" is none that the game has"), 1);
}

TEST(PlayScene, RecordsOnlyRise) {
    BootInto([] { ShooterStage::Play(8); });
    // The better result comes first, so the second win would lower the record if it were simply
    // written over. The tries still count both.
    for (const int stars : {2, 1}) {
        Win(stars);
        Answer("ClearPopup", ClearType::Next);
        AwaitShooter();
        ShooterStage::Play(8);
        // Next has already started another level, whose shooter could satisfy the wait below
        // before level 8 replaces it.
        StepSeconds(1);
        AwaitShooter();
    }
    const LevelPtr level = LevelInfo::ByNumber(8);
    ASSERT_TRUE(level->LoadContext());
    EXPECT_EQ(std::tuple(level->record().starCount, level->record().bestScore, level->record().tryCount),
              std::tuple(2, 2000, 2));
    EXPECT_FALSE(LevelInfo::ByNumber(9)->record().locked);
}

TEST(PlayScene, APlayTestCountsForNothingAndEndsInTheEditor) {
    BootInto([] {
        if (const auto screens = FindObject("GameScene"); !screens->Find("EditScene")) {
            const auto editor = Spawn("{name: EditScene, use: screens/scene, PlainScene: {}}");
            editor->SetParent(screens);
        }
        // Level 31 is the next to clear and a daily challenge is running, so an ordinary win here
        // would count for both. The checks at the end show that neither has moved.
        ShooterStage::ClearUpTo(30);
        Director::SetDailyChallenge();
        Settings::SetInt(Director::kChallengeShownKey, 1);
        Root::Data()->currentLevel = LevelInfo::ByNumber(31);
        Scene::ChangeTo("PlayScene", PlaySceneParam{.isEdit = true});
    });
    Director::totalChallengeCount = 12;
    Win(3);
    Answer("ClearPopup", ClearType::Next);
    EXPECT_TRUE(StepUntil([] { return Scene::CurrentScene()->name == "EditScene"; }));
    EXPECT_EQ(Settings::GetInt(Director::kChallengeReachKey), 0);
    EXPECT_FALSE(LevelInfo::IsCleared(31));
}

TEST(PlayScene, GoingHomeFromAClearOpensTheNextPackageAndStartsNothing) {
    BootInto([] {
        ShooterStage::ClearUpTo(29);
        ShooterStage::Play(30);
    });
    const int listeners = Quillora::Wallet::itemChangedCallback.ListenerCount();
    Win(1);
    // The way home is chosen before the popup answers Next, so that answer must not start level
    // 31.
    Director::ReturnToBox();
    Scene::ClosePopup("ClearPopup", ClearType::Next);
    ASSERT_TRUE(StepUntil([] { return !Director::instance; }));
    EXPECT_EQ(Director::GetLastLevelNumber(), 31);
    // Level 31 is now the last one reached, but 30 is still the current one, as no new level was
    // started.
    EXPECT_EQ(Root::Data()->currentLevel, LevelInfo::ByNumber(30));
    EXPECT_EQ(TELVOHelper::StageName(), "");
    // Leaving must take at least two listeners off the wallet, or they would be called for a
    // screen that is gone.
    EXPECT_LE(Quillora::Wallet::itemChangedCallback.ListenerCount(), listeners - 2);
}

TEST(PlayScene, TheBarFollowsTheThresholds) {
    BootInto([] { ShooterStage::Play(6); });
    const auto bar = FindComponent<BubbleProgress>();
    int threeStars = 0;
    bar->OnThreeStar = [&] { ++threeStars; };
    bar->Init({1000, 2500, 4000});
    // The last threshold is 100 percent: 2600 of 4000 gives 65, and 6000 gives 150 without being
    // cut off. Two of the scores earn three stars, yet the callback may come just once.
    for (const auto& [score, percent, stars] : {std::tuple(2600, 65, 2), {4000, 100, 3}, {6000, 150, 3}}) {
        ScoreInfo info{.score = score};
        bar->SetProgress(info);
        EXPECT_FLOAT_EQ(bar->scoreProgress->Percent, percent);
        EXPECT_EQ(info.star, stars);
    }
    EXPECT_EQ(threeStars, 1);

    // Thresholds of 0 must give an empty bar, not a division by zero.
    bar->Init({0, 0, 0});
    ScoreInfo info{.score = 50};
    bar->SetProgress(info);
    EXPECT_EQ(bar->scoreProgress->Percent, 0);
}

TEST(Director, DamagedLevelsLeadBackToTheMenu) {
    ProvideText("Data.Root.MASTER", "\xff\xff not levels");
    ExpectError("is damaged");
    BootBox();
    // Loads the scene directly, since BootInto would wait for a shooter that damaged data can
    // never bring up.
    ASSERT_TRUE(Scenes::LoadNow("Play"));
    EXPECT_TRUE(StepUntil([] { return Scenes::Current() == "Main_NewUI"; }));
}

} // namespace
} // namespace dawdle
