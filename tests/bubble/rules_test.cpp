/*
 * Plays single shots on small drawn boards and compares the board, score and moves left with what
 * the rules promise. In a drawing "/" ends a row, "." is an empty cell and ":" adds something to a
 * bubble. PlayShots runs the table of cases at either pace, and both paces must give the same
 * results. The tests after it cover what one drawing cannot show, such as the timing of pops,
 * flights and combos over several turns.
 */
#include "bubble/drawn_board.h"

namespace dawdle::test {
namespace {

using enum BubbleType;

/// One shot into a cell. Every board keeps a yellow bubble at its right end, so that the level goes on.
struct ShotCase {
    const char* name;
    const char* before;
    // Column first, then row, both from 0: {0, 1} is the first cell of the second row, which
    // touches the first two cells of the top row.
    Point cell;
    // Null where the shot only has to run its course and nothing is compared.
    const char* after;
    // Left empty where the score is not checked.
    std::optional<int> score = {};
    BubbleType item = Normal; ///< else a red bubble is shot
    // On top of the one move that the shot costs; negative where moves are lost.
    int movesGained = 0;
};

// clang-format off
const ShotCase kShots[]{
    {"two of a colour stay", "r y", {0, 1}, "r y / r", 0},
    {"three pop", "r r y", {0, 1}, ". . y", 30},
    {"what hung from them falls", "r r r y / . g / . g", {0, 1}, ". . . y", 40 + 40 + 2 * 40},
    {"a two-colour bubble passes the match on and keeps its other colour", "r rb r y", {0, 1}, ". b . y", 40},
    {"a copy takes the colour but does not pass it on", "r r copy r y", {0, 1}, ". . r r y", 30},
    {"honey takes the hit", "r r:honey y", {0, 1}, ". r y", 20},
    {"a closed frog shields, and then opens", "r r:shut y", {0, 1}, "r r:open y / r", 0},
    {"an open frog goes with its bubble", "r r:open y", {0, 1}, ". . y", 30},
    {"leaves go at a touch", "g:leaves g g:leaves y", {0, 1}, "g g g:leaves y / r", 0},
    {"leaves go beside a pop", "r r g:leaves y", {0, 1}, ". . g y", 30},
    {"a spike bursts a shot that matches nothing", "spike g y", {0, 1}, "spike g y", 0},
    {"but not one that matches", "spike r r y", {0, 1}, "spike . . y", 30},
    {"an awake spike bursts it and falls asleep", "awake g y", {0, 1}, "asleep g y", 0},
    {"a sleeping spike lets it be and wakes", "asleep g y", {0, 1}, "awake g y / r", 0},
    {"wood and pinata lose a stage", "wood-2 pinata-1 y", {0, 1}, "wood-1 pinata-0 y", 20},
    {"and break at the last", "wood-0 pinata-0 y", {0, 1}, ". . y", 20},
    {"a beach ball bursts with the shot, and its drop pays no combo", ". ball y / g", {1, 1}, ". . y", 10 + 20},
    {"a ghost matches", "ghost-r r y", {0, 1}, ". . y", 70},
    {"a faded ghost does not", "faded-r r y", {0, 1}, "ghost-r r y / r", 0},
    {"a shot takes a faded ghost's place", "g g y / faded-b", {0, 1}, "g g y / r", 0},
    {"which comes back if the shot pops", "r r y / faded-b y", {0, 1}, ". . y / ghost-b y", 30},
    {"a touched bomb clears two rings", "bomb g b p y", {0, 1}, ". . . p y", 40},
    {"blocks outlast a blast", "bomb g b y / . . block", {0, 1}, ". . . y / . . block", 40},
    {"a water bomb clears one ring", "g water g b y", {0, 1}, ". . . b y", 40},
    {"lightning sets off the bomb in its row, but spares a closed frog",
     "g g g g g g g g g g y / bolt b:shut rb b bomb", {0, 2}, "g g g . . . . g g g y / . b:open"},
    {"plus gives two moves", "plus-r r y", {0, 1}, ". . y", 30, Normal, 2},
    {"minus takes two", "minus-r r y", {0, 1}, ". . y", 30, Normal, -2},
    {"turn bubbles go at a touch, and the others swap", "up g down up y", {0, 1}, ". g up down y / r", 10, Normal, 1},
    {"paint gives its neighbours another colour", "r paint-r y . r", {0, 1}, ". . r . r", 30},
    {"a water balloon with no colour left recolours nothing", "balloon r", {0, 1}, nullptr, {}, Bomb},
    {"a cloud holds bubbles up", "r r y / . . / . . . . cloud b", {0, 1}, ". . y /  / . . . . cloud b", 30},
    {"and bursts once it holds none", "r r cloud . y", {0, 1}, ". . . . y", 80},
    {"a rope left alone bursts with its bubble", "r r g:rope . y", {0, 1}, ". . . . y", 40},
    {"a bee goes with its bubble", "r r:bee y", {0, 1}, ". . y", 30},
    {"a bee leaves honey and moves to the open neighbour", "g . block g:bee y", {0, 1}, "g . block g:honey y:bee / r"},
    {"a ladybird leaves leaves and settles for a covered one", "g . g:ladybird y:honey", {0, 1}, "g . g:leaves y:honey:ladybird / r"},
    {"nothing is left lying over a burst cloud", "r r cloud:honey:bee . y", {0, 1}, ". . . . y", 80},
    {"a wing stays on a copy that turns", "r r copy:wing y", {0, 1}, ". . r:wing y", 30},

    {"a bomb item", "g b g p y", {0, 1}, ". . . p y", 40, Bomb},
    {"a lightning item", "g g g g y / . b p rb", {0, 1}, "g g g g y", 40, Lightning},
    {"a rainbow pops the group of every colour it touches", "g b b p y", {0, 1}, ". . . p y", 40, Rainbow},
    {"and both colours of a bubble beside it, but one of those beyond", "g rb bp . y", {0, 1}, ". . p . y", {}, Rainbow},
    {"a rainbow leaves a shielded two-colour bubble at rest", "g rb:shut y", {0, 1}, ". rb:open y", {}, Rainbow},
    {"an item that lands under honey joins the board", "g g y / faded-b:honey", {0, 1}, "g g y / bolt", 0, Lightning},
};
// clang-format on

void PutUp(PlayTable& table, BubbleType item) {
    if (item == Bomb) table.Ctrl().BallBomb(true);
    if (item == Lightning) table.Ctrl().BallLightning(true);
    if (item == Rainbow) table.Ctrl().BallRainbow(true);
    if (item == Rocket) table.Ctrl().BallRocket(true);
    table.Settle();
}

void PlayShots(PlayTable::Pace pace) {
    // One table serves all the cases, so Start must clear away whatever the case before left
    // behind.
    PlayTable table(pace);
    PuzzleCtrl& ctrl = table.Ctrl();
    for (const ShotCase& shot : kShots) {
        SCOPED_TRACE(shot.name);
        table.Start(DrawLevel(shot.before));
        // Colour 0 is red. This comes after Start, which sets up the level, and before PutUp, so
        // that an item is not overwritten by a plain bubble.
        ctrl.Shooter()->SetData({.c = 0});
        PutUp(table, shot.item);
        table.Shoot(AngleTo(ctrl, shot.cell));
        if (!shot.after) continue;
        StepSeconds(1);
        EXPECT_EQ(Drawing(*ctrl.grid), shot.after);
        // An empty score is compared with the score itself, which cannot fail.
        EXPECT_EQ(ctrl.Score(), shot.score.value_or(ctrl.Score()));
        // An ordinary shot leaves 19 moves. "plus gives two moves" therefore expects 21, and
        // "minus takes two" 17.
        EXPECT_EQ(ctrl.remainCount, 19 + shot.movesGained);
        EXPECT_EQ(StrayBubbles(ctrl), "");
    }
}

TEST(BubbleRules, Shots) {
    PlayShots(PlayTable::Pace::Real);
}

TEST(BubbleRules, ShotsAreTheSameAtTheFastPace) {
    PlayShots(PlayTable::Pace::Fast);
}

TEST(BubbleRules, ARocketClearsItsLineAtAnyAngle) {
    PlayTable table;
    PuzzleCtrl& ctrl = table.Ctrl();
    const char* board = "g b g b g b g b g b g / p o p o p o p o p o";
    for (int column = 0; column < 11; ++column) {
        table.Start(DrawLevel(board));
        PutUp(table, Rocket);
        // Dead on the centre, where a distance worked out from the triangle's sides comes to nothing.
        table.Shoot(Heading(Vec2(ctrl.grid->Get({column, 0})->object->Position() - ctrl.currentPosition->Position())));
        EXPECT_FALSE(ctrl.grid->Get({column, 0})) << column;
        // The board starts with 11 + 10 = 21 bubbles, so the rocket may take no more than four: a
        // line and not an area.
        EXPECT_GE(ctrl.grid->GetRemainCount(), 17) << column;
    }
}

TEST(BubbleRules, PopsSpreadRingByRing) {
    PlayTable table;
    PuzzleCtrl& ctrl = table.Ctrl();
    table.Start(DrawLevel("r r r r y"));
    // Listed before the shot, because the popped bubbles can no longer be found on the grid
    // afterwards.
    const BubbleList before = ctrl.grid->GetRemainBubbles(false);
    table.Shoot(AngleTo(ctrl, {0, 1}));
    // The shot touches the first two reds, which pop at once. The third is one ring further and
    // waits 0.1 s, the fourth 0.2 s. The yellow one does not pop and stays at 0.
    const float expected[]{0, 0, 0.1f, 0.2f, 0};
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(before[i]->effectTime, expected[i]) << i;
}

TEST(BubbleRules, AWingedBubbleFliesToTheEdgeAndGoesOnFlipping) {
    PlayTable table(PlayTable::Pace::Real);
    PuzzleCtrl& ctrl = table.Ctrl();
    // The ghost hangs from the second red bubble. The shot pops both reds, and the wing has to
    // carry the ghost to a new place instead of letting it fall. The bee does not come along.
    table.Start(DrawLevel("r r . . . . . . . . y / . ghost-g:wing:bee", "rp"));
    const auto ghost = ctrl.grid->Get({1, 1});
    table.Shoot(AngleTo(ctrl, {0, 1}));
    StepSeconds(1);
    // An assertion, since the lines after it ask for the ghost's cell.
    ASSERT_TRUE(ctrl.grid->Holds(ghost));
    EXPECT_TRUE(ctrl.grid->HasCover(ghost->Cell(), Wing));
    EXPECT_TRUE(ctrl.grid->GetCreators(Bee).empty());
    EXPECT_EQ(StrayBubbles(ctrl), "");

    // Aims away from the side where the ghost came to rest, so that the shot does not hit it.
    table.Shoot(ghost->Cell().x < 5 ? 75 : 105);
    EXPECT_EQ(ghost->Kind(), GhostDisable);
}

TEST(BubbleRules, AWaterBalloonGivesTwoRingsOneColour) {
    PlayTable table;
    table.Start(DrawLevel("balloon g b p y"));
    table.Shoot(AngleTo(table.Ctrl(), {0, 1}));
    const BubbleGrid& grid = *table.Ctrl().grid;
    // The test does not say which colour is chosen, only that the first ring, the second ring and
    // the shot itself agree. The bubble in column 3 is outside both rings and keeps its colour, 4.
    EXPECT_EQ(grid.Get({1, 0})->bubbleInfo.c, grid.Get({2, 0})->bubbleInfo.c);
    EXPECT_EQ(grid.Get({0, 1})->bubbleInfo.c, grid.Get({2, 0})->bubbleInfo.c);
    EXPECT_EQ(grid.Get({3, 0})->bubbleInfo.c, 4);
}

TEST(BubbleRules, CombosGrowWithEachTurnThatPopsAndEndWithOneThatDoesNot) {
    PlayTable table;
    PuzzleCtrl& ctrl = table.Ctrl();
    // The second argument lists the colours to shoot, one for each turn in order, with one to
    // spare.
    table.Start(DrawLevel("r r . g g . b b . y y / . . . . o . . o", "rgbyy"));
    const struct {
        Point cell;
        int gain;
    } turns[]{
        {{0, 1}, 30},                        // no combo yet
        {{3, 1}, 30 + 30 + 20 + 2 * 20},     // pops once more, drops twice more
        {{6, 1}, 30 + 2 * 30 + 20 + 4 * 20}, //
        {{0, 0}, 0},                         // ends both
    };
    // A popped bubble pays 10 here and a dropped one 20, and combos pay the same sum again several
    // times. The third turn pops three and drops one: 30 + 2 * 30 + 20 + 4 * 20 = 190. The fourth
    // shot, a yellow one, lands where the reds were and matches nothing.
    for (const auto& [cell, gain] : turns) {
        const int before = ctrl.Score();
        table.Shoot(AngleTo(ctrl, cell));
        EXPECT_EQ(ctrl.Score() - before, gain) << cell.ToString();
    }
    // With no combo running the counters stand at -1, not 0.
    EXPECT_EQ(ctrl.scoreInfo.popCombo, -1);
    EXPECT_EQ(ctrl.scoreInfo.dropCombo, -1);
}

} // namespace
} // namespace dawdle::test
