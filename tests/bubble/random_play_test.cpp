/*
 * Plays boards with random shots and items to find runs that hang or bubbles left astray, checks
 * that a seed repeats its run, and times how long a shot takes to resolve. Monkey draws the
 * jumbled boards and plays them; ExpectSoundPlay alternates its bursts of play with settling and
 * checking. The board, the play and the table are all seeded from one number, which the trace
 * prints when a check fails.
 */
#include <algorithm>
#include <chrono>
#include <random>

#include "bubble/data/data_container.h"
#include "bubble/drawn_board.h"

namespace dawdle::test {
namespace {

/// A restless player and the boards to go with one. It has its own dice, so that it leaves the game's alone.
class Monkey {
public:
    explicit Monkey(unsigned seed) : dice(seed) {}

    /// Every kind, in any company.
    std::shared_ptr<Data::Level> JumbledLevel() {
        // One board in four has 12 rows built around a "mother" at cell (5, 6). The others have 4
        // to 17 rows, filled throughout.
        const bool spinner = OneIn(4);
        const int rows = spinner ? 12 : 4 + Below(14);
        std::string drawing;
        for (int y = 0; y < rows; ++y, drawing += "/") {
            // Even rows hold 11 cells and odd rows 10.
            for (int x = 0; x < 11 - y % 2; ++x) {
                // For the cell (5, 6) itself both points come from the same conversion, so the
                // distance is exactly 0 and the comparison below can be an equality.
                const float fromCentre = Distance(Coordinate::PuzzleToWorld(x, y), Coordinate::PuzzleToWorld(5, 6));
                drawing += !spinner            ? JumbledCell()
                           : fromCentre == 0   ? "mother"
                           : fromCentre < 4.4f ? JumbledCell()
                                               : ".";
                drawing += " ";
            }
        }
        const auto level = DrawLevel(drawing, "");
        // A duck is asked for only if the drawing has one, as the level could not be cleared
        // otherwise. The condition turns into a count of 1 or 0.
        level->rubberDuckCount = OneIn(3) && Contains(drawing, "duck");
        level->boardCondition.moveCount = 30;
        return level;
    }

    /// Shoots, swaps and takes items at any moment, until the level is over or time is up.
    void Play(PlayTable& table, int seconds) {
        PuzzleCtrl& ctrl = table.Ctrl();
        ctrl.isUnlockBomb = ctrl.isUnlockRocket = true;
        const double end = Time::PreciseNow() + seconds;
        while (Time::PreciseNow() < end && table.Result() == PlayTable::Outcome::Playing) {
            // One step comes before each set of rolls, so the odds below are per step. The rolls
            // are independent, and a swap, a cancel, an item and a shot can all fall in the same
            // step.
            Step();
            if (OneIn(40)) ctrl.BallChange();
            if (OneIn(40)) ctrl.ItemCancel();
            if (OneIn(30)) (ctrl.*Pick(kItems))(true);
            if (OneIn(1500)) ctrl.SetRocketShooter();
            // Angles run from 5 to 174.9 degrees in tenths.
            if (OneIn(2)) ctrl.ShootAt(5 + Below(1700) / 10.f);
        }
    }

private:
    static constexpr std::array kItems{&PuzzleCtrl::BallBomb, &PuzzleCtrl::BallLightning, &PuzzleCtrl::BallRainbow,
                                       &PuzzleCtrl::BallRocket};

    // Gives 0 up to end - 1; end must not be 0, since it is the divisor.
    int Below(std::size_t end) { return static_cast<int>(dice() % end); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    template <class T, std::size_t N>
    T Pick(const std::array<T, N>& items) {
        return items[Below(N)];
    }

    // Two cells in three are a plain "?". The cover and the creature are rolled apart from the
    // kind, so unlikely mixtures such as "spike:rope:bee" come out too.
    std::string JumbledCell() {
        static constexpr std::array kOdd{"block",   "copy",    "spike",  "morph-?",  "bolt",    "bomb",
                                         "rainbow", "cloud",   "wood-1", "fusion-?", "ball",    "pinata-1",
                                         "ghost-?", "faded-?", "water",  "up",       "down",    "awake",
                                         "asleep",  "balloon", "plus-?", "minus-?",  "paint-?", "duck-?"};
        // The wing is listed twice to come up twice as often as any other cover.
        static constexpr std::array kCovers{":honey", ":rope", ":open", ":shut", ":leaves", ":wing", ":wing"};
        std::string cell = OneIn(3) ? Pick(kOdd) : "?";
        if (OneIn(6)) cell += Pick(kCovers);
        if (OneIn(30)) cell += OneIn(2) ? ":bee" : ":ladybird";
        return cell;
    }

    std::minstd_rand dice;
};

// Plays a level for up to four rounds. A lost level is continued with five more moves, so the next
// round goes on from the board as it was lost.
void ExpectSoundPlay(PlayTable& table, Monkey& monkey, std::shared_ptr<Data::Level> level, int seed) {
    table.Start(level, seed, seed % 5 == 0);
    for (int round = 0; round < 4; ++round) {
        monkey.Play(table, 12);
        table.Settle();
        if (table.Result() == PlayTable::Outcome::Failed) {
            table.Ctrl().ContinueGame();
            table.Ctrl().AddMove(5);
        }
        // For the last falls, and for a wall that clears the level late.
        StepSeconds(3);
        table.Settle();
        if (table.Result() == PlayTable::Outcome::Cleared) return;
        ASSERT_EQ(StrayBubbles(table.Ctrl()), "");
    }
}

TEST(BubbleRandomPlay, JumbledBoardsNeverHangOrLeaveAStrayBubble) {
    PlayTable table(PlayTable::Pace::Real);
    // The assertion in ExpectSoundPlay leaves that function alone, so the loop has to ask for
    // failures itself to stop at the first bad seed.
    for (int seed = 1; seed <= 300 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Monkey monkey(seed);
        ExpectSoundPlay(table, monkey, monkey.JumbledLevel(), seed);
    }
}

TEST(BubbleRandomPlay, NorDoTheShippedLevels) {
    Root::SetPostfix("MASTER");
    PlayTable table(PlayTable::Pace::Real);
    int number = 0;
    for (const auto& package : Root::Data()->packages) {
        for (const auto& level : package->levels) {
            // The level gets the number before the increment, the trace and the dice the one after
            // it: the first level is number 0 and is played with seed 1.
            level->levelNumber = number++;
            SCOPED_TRACE(number);
            Monkey monkey(number);
            ExpectSoundPlay(table, monkey, level, number);
        }
    }
}

TEST(BubbleRandomPlay, TheSameSeedGivesTheSameRunWhateverWasPlayedBefore) {
    PlayTable table;
    const auto run = [&](int seed) {
        // A new Monkey makes the board depend on the seed alone, while the table is shared on
        // purpose: anything left over from the run before would show.
        table.Start(Monkey(seed).JumbledLevel(), seed);
        // The angles follow a fixed pattern from 20 to 159: 20, 67, 114, then 21, as 141 wraps
        // round to 1. The limit of 100 shots ends a game that is neither won nor lost.
        for (int shot = 0; table.Result() == PlayTable::Outcome::Playing && shot < 100; ++shot)
            table.Shoot(20 + shot * 47 % 140);
        return fmt::format("{} {}", table.Ctrl().Score(), table.Ctrl().grid->GetGridInfo());
    };
    std::vector<std::string> first;
    for (int seed = 0; seed < 20; ++seed) first.push_back(run(seed));
    // Going backwards puts each seed after a different run than the first time: seed 5 came after
    // 4 and now comes after 6.
    for (int seed = 19; seed >= 0; --seed) EXPECT_EQ(run(seed), first[seed]) << seed;
}

TEST(BubbleBenchmark, ResolvingAShot) {
    using Clock = std::chrono::steady_clock;
    PlayTable table(PlayTable::Pace::Real);
    PuzzleCtrl& ctrl = table.Ctrl();
    std::vector<double> micros;
    // The flight is over before the clock starts and the settling begins after it stops, so
    // neither is in the time.
    const auto timeShot = [&](float angle) {
        ctrl.ShootAt(angle);
        table.RunUntil([&] { return ctrl.shooterState == ShooterState::Park; });
        const auto start = Clock::now();
        ctrl.OnFrame();
        ctrl.SetPump(ctrl.Pump().Next());
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        table.Settle();
    };
    for (int seed = 0; seed < 20; ++seed) {
        table.Start(Monkey(seed).JumbledLevel(), seed);
        for (int shot = 0; shot < 25 && table.Result() == PlayTable::Outcome::Playing; ++shot)
            timeShot(30 + shot * 47 % 120);
    }
    // Sorting has to come before the large pop below is timed. That time is then added at the end,
    // where micros.back() finds it and size() - 1 leaves it out of the count.
    std::ranges::sort(micros);
    const double median = micros[micros.size() / 2], slow = micros[micros.size() * 99 / 100];

    std::string allRed;
    // Ten rows of 11 and ten of 10 make 210 bubbles; the one that is shot makes 211.
    for (int y = 0; y < 20; ++y) allRed += y % 2 ? "r r r r r r r r r r /" : "r r r r r r r r r r r /";
    table.Start(DrawLevel(allRed));
    timeShot(90);
    fmt::print("{} shots: median {:.0f} us, 99th percentile {:.0f} us; a pop of 211 bubbles {:.0f} us\n",
               micros.size() - 1, median, slow, micros.back());
    // The times are for reading: tests share the machine. This only shows that the large pop did happen.
    EXPECT_EQ(table.Result(), PlayTable::Outcome::Cleared);
}

} // namespace
} // namespace dawdle::test
