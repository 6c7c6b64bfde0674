/*
 * Checks the baked level sets, first as data and then by playing them. The data tests load a set
 * and compare its levels with the ranges, counts and keys expected, with the master set or with
 * protoc's reading of the same bytes. The playing tests put levels on a PlayTable and look for
 * shots that pop, boosters earned and games won. The current set is shared state, changed by
 * Root::SetPostfix and left changed, so the set loaded last is the one in force.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "bubble/data/data_container.h"
#include "engine/content/resources.h"
#include "engine/core/files.h"
#include "levels/generator.h"
#include "levels/level_checks.h"
#include "levels/trimmings.h"
#include "levels/tuner.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

using namespace levels;
using enum BubbleType;
using LevelList = std::vector<std::shared_ptr<Data::Level>>;

// Flattens the packages into one list and numbers it from zero. As the master's first episode has
// ten levels, the first level of its second episode gets levelNumber 10.
LevelList LevelsIn(std::string_view dataSet) {
    Root::SetPostfix(std::string(dataSet));
    const auto root = Root::LoadBinary();
    LevelList all;
    for (const auto& package : root->packages) all.insert(all.end(), package->levels.begin(), package->levels.end());
    for (int index = 0; index < std::ssize(all); ++index) all[index]->levelNumber = index;
    return all;
}

/// A set's own levels and then the master's, with the set left current.
LevelList LevelsPlayedIn(std::string_view dataSet) {
    // The master must be loaded first: the later call decides which set stays current. A set's
    // fifty levels then overwrite the first fifty, and the rest remain the master's.
    LevelList all = LevelsIn("MASTER");
    std::ranges::copy(LevelsIn(dataSet), all.begin());
    return all;
}

// Looks in all three layers, since some kinds come as covers or creators and not as bubbles.
bool Holds(const Data::Level& level, BubbleType kind) {
    return std::ranges::any_of(std::array{&level.bubbles, &level.covers, &level.creators}, [&](const auto* layer) {
        return std::ranges::count(*layer, kind, &Data::Bubble::t) > 0;
    });
}

// Searches the bubbles alone, unlike Holds. The shift is added to each cell, which lets a
// spinner's cells be compared in shifted coordinates.
std::set<Point> CellsOf(const Data::Level& level, BubbleType kind, Point shift = {}) {
    std::set<Point> cells;
    for (const auto& bubble : level.bubbles) {
        if (bubble.t == kind) cells.insert(Point(bubble.x, bubble.y) + shift);
    }
    return cells;
}

TEST(ShippedLevels, EveryOneIsInTheRangesALevelFileMayHave) {
    for (const std::string_view set : {"MASTER", "qotraA", "qotraB", "qotraC"}) {
        for (const auto& level : LevelsIn(set)) {
            EXPECT_EQ(Data::OutOfRange(*level), "") << set << " level " << level->levelNumber + 1;
        }
    }
}

TEST(ShippedLevels, TheMasterHoldsFifteenEpisodesInThreeModes) {
    Root::SetPostfix("MASTER");
    const Data::Root& root = *Root::Data();
    EXPECT_EQ(root.userdata.key, "userdata");
    ASSERT_EQ(root.packages.size(), 15);
    int number = 0, episode = 0, withDucks = 0;
    for (const auto& package : root.packages) {
        EXPECT_EQ(package->name, fmt::format("Episode{}", ++episode));
        EXPECT_EQ(package->key, "packages." + package->name);
        // Ten levels and then fourteen times twenty make 290.
        EXPECT_EQ(package->levelCount, episode == 1 ? 10 : 20);
        ASSERT_EQ(package->levels.size(), package->levelCount);
        for (int num = 0; const auto& level : package->levels) {
            EXPECT_EQ(level->num, num);
            EXPECT_EQ(level->key, fmt::format("{}.levels.{}", package->key, num++));
            // The number is advanced inside this check, so it must stay ahead of the lines that
            // print it. It counts from 1 across episodes, making levels 10, 20 and so on the
            // spinners.
            EXPECT_EQ(level->isSpinner, ++number % 10 == 0) << number;
            EXPECT_EQ(level->rubberDuckCount, CellsOf(*level, RubberDuck).size()) << number;
            withDucks += level->rubberDuckCount > 0;
        }
    }
    // The division is between whole numbers: 290 levels give 96, so 86 to 106 levels with ducks
    // pass.
    EXPECT_NEAR(withDucks, kLevelCount / 3, 10);
}

TEST(ShippedLevels, TheOtherSetsDifferOnlyInTheMovesOfTheFirstFifty) {
    const LevelList master = LevelsIn("MASTER");
    for (const auto set : kDataSets) {
        const LevelList own = LevelsIn(set);
        ASSERT_EQ(own.size(), 50);
        for (const auto& level : own) {
            const Data::Level& original = *master[level->levelNumber];
            const int difference = std::abs(level->boardCondition.moveCount - original.boardCondition.moveCount);
            // The moves may differ either way, but must differ, by one or two.
            EXPECT_TRUE(difference == 1 || difference == 2);
            EXPECT_EQ(level->key, original.key);
            EXPECT_EQ(level->bubbles, original.bubbles);
        }
    }
}

TEST(ShippedLevels, ProtocDecodesThem) {
    const TemporaryFolder folder;
    const auto packed = folder.Path() / "packed", decoded = folder.Path() / "decoded";
    for (const std::string set : {"MASTER", "qotraA", "qotraB", "qotraC"}) {
        WriteFile(packed, Resources::Text("Data.Root." + set).value());
        // Needs protoc on the path and the source folder at hand; the quotes keep folders with
        // spaces whole in the shell.
        const auto command =
            fmt::format("protoc -I '{}/src' --decode=dawdle.wire.Root bubble/data/level_data.proto < '{}' > '{}'",
                        SourceFolder(), packed.string(), decoded.string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string text = ReadFile(decoded).value();
        // Levels sit one deep inside packages, so their opening lines in protoc's text are
        // indented by two spaces.
        EXPECT_EQ(std::ranges::count(Split(text, '\n'), "  levels {"), set == "MASTER" ? kLevelCount : 50);
        // Episodes of 10, 20 and 20 levels make this the fiftieth level, the last one that the
        // smaller sets hold.
        EXPECT_TRUE(Contains(text, "key: \"packages.Episode3.levels.19\""));
    }
}

TEST(ShippedLevels, NoTwoOpenOnTheSameSightInWhateverColours) {
    constexpr int kRowsInView = 9;
    std::map<std::string, int> seen;
    for (const auto& level : LevelsIn("MASTER")) {
        // Takes the last bubble listed to be in the lowest row. If that is row 20, top is 11, and
        // rows 12 to 20 are counted as 1 to 9.
        const int top = level->bubbles.back().y - kRowsInView;
        std::map<int, int> renamed;
        std::string sight;
        for (const auto& bubble : level->bubbles) {
            if (bubble.y <= top) continue;
            // Colours are renumbered in order of first appearance, so 3, 1, 3 and 5, 2, 5 both
            // read 0, 1, 0, and boards that differ only in their colours give the same text.
            sight += fmt::format("{},{},{} ", bubble.x, bubble.y - top,
                                 renamed.emplace(bubble.c, renamed.size()).first->second);
        }
        // When the sight is already known, emplace keeps the earlier level's number, so a failure
        // names both levels.
        EXPECT_EQ(seen.emplace(sight, level->levelNumber).first->second, level->levelNumber);
    }
}

TEST(ShippedLevels, EachKindFirstComesWhereItIsIntroduced) {
    const LevelList all = LevelsIn("MASTER");
    // The tutorials' levels, then the generator's whole table.
    std::vector<std::pair<BubbleType, int>> firsts{
        {WaterBomb, 4},   {RubberDuck, 5}, {Spinner, 10},    {Copy, 12},     {Beachball, 17},    {Lego, 22},
        {Rope, 31},       {Spike, 51},     {Fusion, 71},     {Honey, 91},    {SpikeEnable, 111}, {SpikeDisable, 111},
        {Morph, 131},     {FrogOpen, 151}, {FrogClose, 151}, {Leaves, 171},  {Wing, 191},        {PlusTurn, 211},
        {MinusTurn, 211}, {Bee, 231},      {Pinata, 251},    {Ladybird, 271}};
    for (const Trimming& each : Trimmings()) firsts.emplace_back(each.kind, each.firstLevel);
    for (const auto& [kind, number] : firsts) {
        const auto holds = [&](const auto& level) { return Holds(*level, kind); };
        // The table counts levels from 1, hence the added one. A kind found nowhere gives the
        // list's end, 291, and fails too.
        EXPECT_EQ(std::ranges::find_if(all, holds) - all.begin() + 1, number) << static_cast<int>(kind);
        EXPECT_GE(std::ranges::count_if(all, holds), 4) << static_cast<int>(kind);
    }

    // Indexes are one below level numbers: this is level 5, where the table has RubberDuck first,
    // and the two below are levels 40 and 50, both spinners and so compared with the shift.
    EXPECT_EQ(CellsOf(*all[4], RubberDuck), (std::set<Point>{{5, 6}, {1, 11}, {8, 11}}));
    EXPECT_EQ(CellsOf(*all[39], Lego, Coordinate::kSpinnerShift),
              (std::set<Point>{
                  {5, 10}, {5, 11}, {6, 12}, {6, 13}, {7, 14}, {13, 10}, {12, 11}, {12, 12}, {11, 13}, {11, 14}}));
    EXPECT_EQ(CellsOf(*all[49], Lego, Coordinate::kSpinnerShift),
              (std::set<Point>{{7, 11}, {6, 12}, {10, 11}, {12, 12}}));
}

/// The whole angles at which the bubble in the shooter would pop, with that many bounces.
std::vector<int> PoppingAngles(const PuzzleCtrl& ctrl, int bounces) {
    // Sweeps whole degrees from 10 to 170 with previews, so no bubble is spent. An angle counts if
    // the shot is not lost, bounces exactly as often as asked and lands at a group of two or more
    // of its colour.
    std::vector<int> angles;
    for (int degrees = 10; degrees <= 170; ++degrees) {
        const ShotPath path = ctrl.PreviewShot(degrees);
        const auto group = ctrl.Search().ColorGroupAt(path.parkingStateInfo.destPoint, ctrl.Shooter()->bubbleInfo.c);
        if (!path.lost && path.reflectCount == bounces && group.size() >= 2) angles.push_back(degrees);
    }
    return angles;
}

TEST(ShippedLevels, TheLessonsCanBeDoneOnTheirLevels) {
    const LevelList all = LevelsPlayedIn("qotraA");
    PlayTable table;
    PuzzleCtrl& ctrl = table.Ctrl();
    table.Start(all[0]);
    EXPECT_GT(PoppingAngles(ctrl, 0).size(), 15) << "the first shot is hard to miss";

    table.Start(all[1]);
    // Angles above 90 point to the left, so one bounce there is off the left wall.
    const auto offTheLeftWall = std::ranges::count_if(PoppingAngles(ctrl, 1), [](int degrees) { return degrees > 90; });
    EXPECT_GE(offTheLeftWall, 8);
    // With no direct shot that pops, this level can only be opened off a wall.
    EXPECT_EQ(PoppingAngles(ctrl, 0), std::vector<int>());

    table.Start(all[2]);
    EXPECT_EQ(PoppingAngles(ctrl, 0), std::vector<int>());
    // No direct shot pops with the first bubble in the shooter, and more than fifteen angles do
    // after the swap.
    table.Swap();
    EXPECT_GT(PoppingAngles(ctrl, 0).size(), 15);

    ctrl.isUnlockBomb = true;
    table.Start(all[6]);
    // An ASSERT and not an EXPECT, because the next line takes the second angle of the list.
    ASSERT_GE(PoppingAngles(ctrl, 0).size(), 6);
    table.Shoot(PoppingAngles(ctrl, 0)[1]);
    EXPECT_NO_THROW(table.RunUntil([&] { return ctrl.hasBombBubble; }));

    bool earnedRocket = false;
    // Must be subscribed before the game is played, or the rocket earned in it would go unnoticed.
    ctrl.onBoosterRocket.Subscribe(&table, [&] { earnedRocket = true; });
    ctrl.isUnlockRocket = true;
    PlayGame(table, all[10], kExpert, 1);
    EXPECT_TRUE(earnedRocket);

    for (const int number : {14, 19}) EXPECT_GT(PlayGame(table, all[number - 1], kExpert, 1).shots, 5) << number;
}

TEST(ShippedLevels, TheGeneratorRepeatsItself) {
    const Generator generator(SourceFolder() + "/tools/levels/figures");
    for (const int number : {32, 99, 204, 290}) {
        const Board first = generator.Propose(number, 0).board;
        // Proposing another attempt in between shows that the generator carries nothing over from
        // call to call: the same number and attempt must still give the first board.
        EXPECT_NE(generator.Propose(number, 1).board, first);
        EXPECT_EQ(generator.Propose(number, 0).board, first);
        EXPECT_TRUE(LooseCells(first).empty());
    }
}

/// The sanitizers are too slow for all of them. Seven is prime to the tens, and so takes in every mode.
constexpr int kEveryNthLevel = __has_feature(address_sanitizer) ? 7 : 1;

/// The parameter is an episode.
class ShippedEpisode : public testing::TestWithParam<int> {};

TEST_P(ShippedEpisode, EveryLevelIsWonInEveryDataSetWithNoItem) {
    PlayTable table;
    for (const auto set : kDataSets) {
        for (const auto& level : LevelsPlayedIn(set)) {
            const int number = level->levelNumber + 1;
            // The list holds the levels of the whole game, so those of other episodes are passed
            // over here. With a step of 7, levels 7, 14 and so on are played, and 70 is the first
            // spinner among them.
            if (EpisodeOf(number) != GetParam() || number % kEveryNthLevel != 0) continue;
            EXPECT_TRUE(WinningSeed(table, level)) << "level " << number << " of " << set;
        }
    }
}

// Range leaves out its end, so the added one is what brings in the last episode.
INSTANTIATE_TEST_SUITE_P(All, ShippedEpisode, testing::Range(1, EpisodeOf(kLevelCount) + 1));

} // namespace
} // namespace dawdle::test
