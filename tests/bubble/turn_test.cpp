/*
 * Plays turns of the bubble puzzle on boards drawn as text, then checks what the controller, the
 * grid and the score hold. A test draws a level, starts it on the fixture's table and shoots at a
 * cell, at an angle or with a simulated finger. Shots made through the table can be judged as soon
 * as the call returns, while tests that look into the middle of a turn call the controller's
 * ShootAt and step the frames themselves. In a drawing a slash begins the next row and a dot
 * leaves a cell empty.
 */
#include "bubble/drawn_board.h"
#include "bubble/play/board_mover.h"
#include "bubble/play/director_state.h"
#include "platform/services/wallet/wallet.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

using Outcome = PlayTable::Outcome;

class BubbleTurn : public testing::Test {
protected:
    void Start(const std::string& drawing, const std::string& shooters = "rr", int moves = 20) {
        const auto level = DrawLevel(drawing, shooters);
        level->boardCondition.moveCount = moves;
        table.Start(level);
    }
    void ShootTo(Point cell) { table.Shoot(AngleTo(ctrl, cell)); }
    float MissingAngle() const {
        // Tries whole degrees upwards from 60 until the preview says the shot is lost. If none is
        // lost it ends at 170, so the board has to leave a gap below that.
        float angle = 60;
        while (angle < 170 && !ctrl.PreviewShot(angle).lost) ++angle;
        return angle;
    }
    int ShooterColor() const { return ctrl.Shooter()->bubbleInfo.c; }
    Vec2 ScreenPointAt(float degrees) {
        // The camera is spawned on first use and kept on the controller. The point lies 4 units
        // from the shooter, so 90 degrees is straight above it.
        if (!ctrl.viewCamera)
            ctrl.viewCamera = Spawn("{position: [0, 0, -100], Camera: {orthographicSize: 9.778}}")->Get<Camera>();
        return ctrl.viewCamera->WorldToScreen(ctrl.currentPosition->Position() + Vec3(Rotated({4, 0}, degrees), 0));
    }
    int DotsShown() const {
        return std::ranges::count_if(ctrl.directions, [](const auto& dot) { return dot->object->ActiveSelf(); });
    }

    // Has to stay above ctrl: members are built in the order of declaration, and the reference is
    // taken from the table.
    PlayTable table{PlayTable::Pace::Real};
    PuzzleCtrl& ctrl = table.Ctrl();
};

TEST_F(BubbleTurn, AFingerAimsAlongTheDotsAndShootsWhenItLifts) {
    Start("g r . . . . . . . . y");
    const float bankShot = 150;
    const ShotPath expected = ctrl.PreviewShot(bankShot);
    ASSERT_GE(expected.reflectCount, 1);
    PressAt(ScreenPointAt(bankShot));
    ASSERT_GT(DotsShown(), 20);
    EXPECT_EQ(ctrl.directions[0]->image.Name(), "obj_guideball_red");
    // Indexing with DotsShown() - 1 relies on the shown dots being the first ones of the list,
    // without gaps.
    EXPECT_LT(Distance(Vec2(ctrl.directions[DotsShown() - 1]->object->Position()), Vec2(expected.movePaths.back())),
              2.5f);

    LiftFinger();
    EXPECT_EQ(DotsShown(), 0);
    const int released = Time::FrameCount();
    table.RunUntil([&] { return ctrl.MoveCount() == 1; });
    EXPECT_EQ(Time::FrameCount() - released, std::ssize(expected.movePaths) + 1) << "a point a frame";
    EXPECT_EQ(ctrl.grid->Get(expected.parkingStateInfo.destPoint), ctrl.moveShooter);
}

TEST_F(BubbleTurn, ASlipAsTheFingerLiftsIsUndoneAndAWideOneCallsTheShotOff) {
    Start("g r . . . . . . . . y");
    PressAt(ScreenPointAt(90));
    // A slide of 40 degrees before lifting is too wide, so no shot leaves.
    SlideTo(ScreenPointAt(130));
    LiftFinger();
    EXPECT_EQ(ctrl.shooterState, ShooterState::Stay);

    PressAt(ScreenPointAt(90));
    SlideTo({540, 100});
    EXPECT_EQ(DotsShown(), 0) << "below the play area";
    LiftFinger();
    EXPECT_EQ(ctrl.shooterState, ShooterState::Stay);

    PressAt(ScreenPointAt(90));
    // A slide of 20 degrees counts as a slip: the shot still goes and fills the middle one of the
    // eleven columns, as the first aim at 90 degrees would.
    SlideTo(ScreenPointAt(70));
    LiftFinger();
    table.Settle();
    EXPECT_TRUE(ctrl.grid->Get({5, 0}));
}

TEST_F(BubbleTurn, AnItemMarksTheCellsItWouldReach) {
    Start("g g b b b r y y y y y");
    // The eleven drawn bubbles are recyclers too and are taken off the count. The result is
    // unsigned, so fewer than eleven would wrap to a huge number and fail the comparison.
    const auto marks = [&] { return ctrl.grid->object->GetAllInChildren<QZRecycler>().size() - 11; };
    ctrl.BallRainbow(true);
    table.Settle();
    PressAt(ScreenPointAt(AngleTo(ctrl, {2, 1}) - 1));
    EXPECT_EQ(marks(), 3u);
    // Disabling the aim while the finger is down must clear the marks and also keep the later lift
    // from shooting.
    ctrl.SetAimDisable();
    EXPECT_EQ(marks(), 0u);
    LiftFinger();
    EXPECT_EQ(ctrl.shooterState, ShooterState::Stay);
}

TEST_F(BubbleTurn, TheQueueDealsStartColoursThenNoColourThriceAndNoneThatHasGone) {
    Start("r r . b b . g g", "bbr");
    EXPECT_EQ(ShooterColor(), 2);
    // The shot joins the two blues and pops the last of that colour. The second b of \"bbr\" would
    // come up next and has to be recoloured, while the r behind it stays.
    ShootTo({3, 1});
    EXPECT_NE(ShooterColor(), 2) << "the last blue has gone";
    EXPECT_EQ(ctrl.NextShooter()->bubbleInfo.c, 0);

    // Only red (0) and green (1) are on this board, and the shots miss so that it stays as it is.
    // The 60 moves outlast the 40 shots.
    Start("/ / / / / / . . . r r mother g g", "", 60);
    std::string dealt;
    for (int shot = 0; shot < 40; ++shot) {
        table.Shoot(MissingAngle());
        dealt += std::to_string(ctrl.NextShooter()->bubbleInfo.c);
    }
    EXPECT_FALSE(Contains(dealt, "000") || Contains(dealt, "111")) << dealt;
}

TEST_F(BubbleTurn, SwapsAndCancelledItemsKeepTheQueue) {
    Start("r g b", "rg");
    table.Swap();
    EXPECT_EQ(ShooterColor(), 1);
    ctrl.BallBomb(true);
    table.Settle();
    // Putting up a second item replaces the first, and a swap leaves it in place. Cancelling must
    // bring back the green that the first swap put up, not the bomb.
    ctrl.BallLightning(true);
    table.Settle();
    table.Swap();
    EXPECT_EQ(ctrl.CurrentItemType(), BubbleType::Lightning);
    ctrl.ItemCancel();
    table.Settle();
    EXPECT_EQ(ShooterColor(), 1);
    EXPECT_TRUE(ctrl.Shooter()->object->ActiveSelf());
    EXPECT_LT(Distance(ctrl.Shooter()->object->Position(), ctrl.currentPosition->Position()), 0.001f);

    // A booster pushes the two back, and a swap then turns all three.
    ctrl.SetRocketShooter();
    table.Settle();
    EXPECT_EQ(ctrl.Shooter()->Kind(), BubbleType::Rocket);
    // Behind the rocket wait green (1) and red (0). Two swaps bring them up in that order, and a
    // third returns the rocket, which the shot then uses up.
    for (const int color : {1, 0}) {
        table.Swap();
        EXPECT_EQ(ShooterColor(), color);
    }
    table.Swap();
    table.Shoot(60);
    EXPECT_EQ(ShooterColor(), 1);
    EXPECT_FALSE(ctrl.hasRocketBubble);
}

TEST_F(BubbleTurn, AnItemIsPaidForWhenItIsFiredUnlessChargedOrOnTrial) {
    Spawn("PursewickContext: {}");
    const struct {
        void (PuzzleCtrl::*putUp)(bool);
        const char* id;
        int level;
        bool charged;
        int cost;
    } cases[]{
        {&PuzzleCtrl::BallBomb, "bomb", 1, false, 1},
        {&PuzzleCtrl::BallBomb, "bomb", 1, true, 0},
        {&PuzzleCtrl::BallRocket, "rocket", 1, false, 1},
        {&PuzzleCtrl::BallRocket, "rocket", 1, true, 0},
        {&PuzzleCtrl::BallRainbow, "rainbow", 14, false, 0},
        {&PuzzleCtrl::BallRainbow, "rainbow", 19, true, 1},
        {&PuzzleCtrl::BallLightning, "lightning", 19, false, 0},
        {&PuzzleCtrl::BallLightning, "lightning", 14, false, 1},
    };
    for (const auto& one : cases) {
        Quillora::Wallet::Gain(one.id, 2);
        // Read anew for each case, because the gains of earlier cases stay in the wallet.
        const int before = Quillora::Wallet::GetItemCount(one.id);
        Start("r g / b / y");
        // The stored number counts from zero, so level 14 is set as 13. It is set after Start,
        // which puts a new level in place.
        ctrl.currentLevel->levelNumber = one.level - 1;
        ctrl.hasBombBubble = ctrl.hasRocketBubble = one.charged;
        (ctrl.*one.putUp)(true);
        table.Settle();
        // Putting the item up takes nothing yet; the wallet may change only with the shot below.
        EXPECT_EQ(Quillora::Wallet::GetItemCount(one.id), before);
        ShootTo({8, 0});
        EXPECT_EQ(before - Quillora::Wallet::GetItemCount(one.id), one.cost) << one.id << " on level " << one.level;
    }
}

TEST_F(BubbleTurn, AContinueAfterACancelledItemOnTheLastMoveDealsNewBubbles) {
    Start("r g b", "rg", 1);
    ctrl.BallBomb(true);
    table.Settle();
    ctrl.ItemCancel();
    table.Settle();
    // With a single move left there is no second bubble to show, and cancelling the item must not
    // bring one back.
    EXPECT_FALSE(ctrl.NextShooter()->object->ActiveSelf());
    table.Shoot(80);
    ASSERT_EQ(table.Result(), Outcome::Failed);
    EXPECT_EQ(ctrl.State(), GAMESTATE::OVER);

    ctrl.ContinueGame();
    ctrl.AddMove(5);
    table.Settle();
    // The bubble of the failed shot now sits in the grid, so the continue has to deal a new
    // shooter instead of using that one again.
    EXPECT_FALSE(ctrl.grid->Holds(ctrl.Shooter()));
    EXPECT_TRUE(ctrl.Shooter()->object->ActiveSelf() && ctrl.NextShooter()->object->ActiveSelf());
    table.Shoot(100);
    StepSeconds(0.5f);
    EXPECT_EQ(ctrl.remainCount, 4);
    EXPECT_EQ(StrayBubbles(ctrl), "");
}

TEST_F(BubbleTurn, ClearingWithTheLastMoveWins) {
    Start("r r block", "rr", 1);
    ShootTo({0, 1});
    EXPECT_EQ(table.Result(), Outcome::Cleared);
    // The two drawn reds and the shot give 30, the block 50.
    EXPECT_EQ(ctrl.Score(), 30 + 50) << "the block falls in the bonus time";
}

TEST_F(BubbleTurn, TheBonusTimePaysTheSameWhenSkippedAndReportsOnce) {
    std::vector<int> counts, scores;
    ctrl.onClearRemainCount.Subscribe(&table, [&](int left) { counts.push_back(left); });
    ctrl.onPuzzleClear.Subscribe(&table, [&](const ScoreInfo& info) { scores.push_back(info.score); });
    Start("r r block", "rr", 4);
    ShootTo({0, 1});
    // One of four moves is spent, and the bonus time counts the other three down to 0.
    // RemainCount() still gives 3 afterwards.
    EXPECT_EQ(counts, (std::vector{2, 1, 0}));
    EXPECT_EQ(ctrl.RemainCount(), 3);
    // A skip after the end must not report again; a second report would make the list of scores
    // longer than four.
    ctrl.Skip();

    // The three moments fall at different stages of the bonus time. Stepping 3 more seconds after
    // the skip gives a late second report the chance to show up.
    for (const float seconds : {0.2f, 1.7f, 2.2f}) {
        Start("r r block", "rr", 4);
        ctrl.ShootAt(AngleTo(ctrl, {0, 1}));
        table.RunUntil([&] { return ctrl.State() == GAMESTATE::FINAL; });
        StepSeconds(seconds);
        ctrl.Skip();
        StepSeconds(3);
        EXPECT_EQ(ctrl.Score(), scores.back());
    }
    EXPECT_EQ(scores, std::vector(4, 30 + 50 + 3 * 500));
}

TEST_F(BubbleTurn, ADuckLevelIsClearedByItsLastDuck) {
    const auto level = DrawLevel("r r . y / . duck-g", "rr");
    // The duck count has to be on the level before the table starts it, so the Start helper is not
    // used.
    level->rubberDuckCount = 1;
    level->boardCondition.moveCount = 1;
    table.Start(level);
    ShootTo({0, 1});
    EXPECT_EQ(table.Result(), Outcome::Cleared);
    EXPECT_EQ(ctrl.Score(), 30 + 100 + 2 * 100 + 20);
}

TEST_F(BubbleTurn, TheBoardScrollsToKeepItsLowestRowInView) {
    std::string column = "y r";
    // Rows 1 to 15 are green and rows 16 to 20 red. The shot at row 21 pops those five reds, so
    // the lowest row goes from 20 to 15 and the board moves by five row heights of 0.866, from
    // 11.9 to 6.9 of them.
    for (int row = 1; row <= 20; ++row) column += row < 16 ? "/ . g" : "/ . r";
    Start(column);
    EXPECT_NEAR(ctrl.grid->object->LocalPosition().y, 11.9f * 0.866f, 0.001f);
    ShootTo({1, 21});
    EXPECT_NEAR(ctrl.grid->object->LocalPosition().y, 6.9f * 0.866f, 0.001f);
}

TEST_F(BubbleTurn, AShotThatOvertakesTheTurnBeforeStillLetsItsWingsFly) {
    // The pop takes long to run along the row and down the chain.
    Start(
        "r r r r r r r r r r y / . . . . . . . . . r / . . . . . . . . . r / . . . . . . . . r / . . . . . . . . r /"
        " . . . . . . . r / . . . . . . . r / . . . . . . g:wing . . . / . . . . . . y",
        "ry");
    ctrl.ShootAt(AngleTo(ctrl, {0, 1}));
    table.RunUntil([&] { return ctrl.MoveCount() == 1 && ctrl.CanShoot(); });
    // The winged green and the yellow below it hang from the red chain alone, so matching the reds
    // sets both loose.
    const auto loose = ctrl.matchPump.GetUnlinkBubbles();
    ASSERT_EQ(loose.size(), 2u);
    ctrl.ShootAt(90);
    table.RunUntil([&] { return ctrl.shooterState == ShooterState::Park; });
    // Makes sure that the second shot has parked while the first turn is still running; without
    // that overlap the test would show nothing.
    ASSERT_FALSE(ctrl.IsAllBubbleStable());
    table.Settle();
    StepSeconds(2);
    EXPECT_TRUE(ctrl.grid->Holds(loose.front().bubble));
    EXPECT_EQ(StrayBubbles(ctrl), "");
}

TEST_F(BubbleTurn, SevenPopsInARowChargeTheRocketAndTwentyDropsTheBomb) {
    Start("r . . y y y y y y y y / r / r g g g g g g g g g g / r b b b b b b b b b / . . p");
    ctrl.isUnlockBomb = ctrl.isUnlockRocket = true;
    // Pops the red column at the left edge. Ten greens, nine blues and the p below them lose their
    // hold, which makes the twenty drops.
    ShootTo({0, 4});
    StepSeconds(0.5f);
    EXPECT_TRUE(ctrl.hasBombBubble);

    const auto popAPair = [&] {
        for (const int x : {0, 1}) ctrl.grid->Set({x, 0}, BubbleHandler::Take({}, {.c = 0}));
        // Overrides the dealt colour, so that each call is sure to pop three reds.
        ctrl.Shooter()->SetData({.c = 0});
        ShootTo({0, 1});
    };
    // The shot at the red column was the first pop and these five make six. The bomb in between
    // leaves the run at six, and the last pair is the seventh.
    for (int pops = 1; pops < 6; ++pops) popAPair();
    ctrl.BallBomb(false);
    table.Settle();
    ShootTo({9, 1});
    EXPECT_FALSE(ctrl.hasBombBubble);
    EXPECT_FALSE(ctrl.hasRocketBubble) << "an item that pops neither counts nor breaks the run";
    popAPair();
    EXPECT_TRUE(ctrl.hasRocketBubble);
}

TEST_F(BubbleTurn, ASpinnerTurnsTheWayItIsHitAndLosesShotsThatMissIt) {
    const char* wheel = "/ / / / / . . . . g b / . . . . y mother p / . . . . o g";
    for (const float angle : {84.f, 96.f}) {
        Start(wheel);
        table.Shoot(angle);
        // DeltaAngle turns an angle such as 350 into -10, so the sign tells the direction. A shot
        // leaning right at 84 degrees turns the wheel positively, one at 96 negatively.
        EXPECT_EQ(Sign(DeltaAngle(0, ctrl.spinnerCenter->Euler().z)), angle < 90 ? 1 : -1);
        EXPECT_NEAR(DeltaAngle(0, ctrl.grid->Get({8, 10})->object->Euler().z), 0, 0.01f) << "bubbles stay upright";
        EXPECT_EQ(StrayBubbles(ctrl), "");
    }
    Start(wheel);
    table.Shoot(MissingAngle());
    // All seven drawn bubbles are left and the lost one has not joined them, yet the move is
    // spent: 20 - 1 = 19.
    EXPECT_EQ(ctrl.grid->GetRemainCount(), 7);
    EXPECT_EQ(ctrl.remainCount, 19);
}

TEST_F(BubbleTurn, AWallThatTakesTheLastColourClearsTheLevel) {
    Start("/ / / / / / . . . . . mother block block block block / . . . . . . . . . block / . . . . . . . . . . r");
    // The turn is started directly on the mover, without a shot, so no move is counted and all 20
    // remain for the bonus.
    ctrl.boardMover->Rotate({.direction = {Rotated({0, 1}, -8), 0}, .hitWallPos = ctrl.currentPosition->Position()});
    table.RunUntil([&] { return table.Result() == Outcome::Cleared; });
    EXPECT_EQ(ctrl.MoveCount(), 0);
    EXPECT_EQ(ctrl.Score(), 2 * 500 + 20 * 500 + 5 * 50) << "the mother duck scores twice";
}

TEST_F(BubbleTurn, TheDailyChallengeCountsWhatTheDayAsksFor) {
    using namespace std::chrono;
    DirectorState::isChallengeOpen = [] { return true; };
    // From a Sunday: green, red, stars, blue, moves left, yellow, first attempt.
    for (int day = 0; const int points : {0, 3, 0, 0, 19, 0, 1}) {
        Calendar::Set(sys_days(2024y / June / 2) + days(day++) + 12h);
        DirectorState::totalChallengeCount = 0;
        Start("r r / . b");
        ShootTo({0, 1});
        EXPECT_EQ(DirectorState::totalChallengeCount, points) << day;
    }
    const auto level = DrawLevel("r r");
    level->record().isClear = true;
    table.Start(level);
    ShootTo({0, 1});
    // The counter is not reset after the loop, so the 1 from Saturday has to stand unchanged.
    EXPECT_EQ(DirectorState::totalChallengeCount, 1) << "nothing more on a level that was cleared before";
}

TEST_F(BubbleTurn, ALoadInTheMiddleOfATurnLeavesNothingBehind) {
    const char* board = "r r r y / . g duck-b:honey:bee / . . cloud";
    Start(board);
    // Inactive objects are counted too, so bubbles and effects resting in a pool cannot pile up
    // unnoticed.
    const auto objects = AllObjects(Inactive::Include).size();
    // Breaks off the turn after 1, 8, 15 and so on up to 113 frames, to catch it in its various
    // stages.
    for (int frames = 1; frames < 120; frames += 7) {
        ctrl.ShootAt(AngleTo(ctrl, {0, 1}));
        Step(frames);
        Start(board);
        EXPECT_EQ(ctrl.Score(), 0);
        EXPECT_EQ(StrayBubbles(ctrl), "");
    }
    // The pool has meanwhile made a mold of each effect.
    EXPECT_LT(AllObjects(Inactive::Include).size(), objects + 25);
}

} // namespace
} // namespace dawdle::test
