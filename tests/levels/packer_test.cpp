/*
 * Tests the text form of levels, from the signs of a drawing to the packed data and back. The
 * first test builds small episodes from a rules text and a drawing, runs each through the baker
 * for data_sets.yaml and compares what it says with a table of expected refusals. The second skips
 * the baker: it parses one row of signs, checks the level made from it, and writes it out and
 * parses it again.
 */
#include <fmt/format.h>

#include "bake/baker.h"
#include "engine/core/files.h"
#include "levels/level_source.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

constexpr std::string_view kRules = "level 1 Trial\ncolors rg, moves 9, stars 1 2 3\n";

/// Rows with a slash between them, filled up to their width with empty cells.
std::string Rows(std::string_view drawing) {
    std::string text;
    int y = 0;
    // The row's number matters because widths differ by row. In 'r g/rh g&' the second row has two
    // cells and needs ten, so eight empty ones follow. Cells are counted by the spaces between
    // them, so a doubled space would count as one more.
    for (const auto& row : Split(drawing, '/')) {
        text += "| " + row;
        for (int cells = Split(row, ' ').size(); cells < levels::RowWidth(y); ++cells) text += " .";
        text += " |\n";
        ++y;
    }
    return text;
}

/// What the packer says to an episode; empty when it packs it.
std::string Refusal(const std::string& episode) {
    // A new folder for each call, so a.levels is the only episode in it. Only ContentError becomes
    // text; another exception fails the test.
    const TemporaryFolder content;
    WriteFile(content.Path() / "a.levels", episode);
    bake::BakeJob job(content.Path(), "data_sets.yaml", "{levels: 50, extraMoves: {qotraA: 2}}");
    try {
        std::ranges::find(bake::Baker::All(), "data_sets.yaml", &bake::Baker::suffix)->bake(job);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(LevelPacker, RefusesWhatCannotBeShipped) {
    const auto board = [](std::string_view drawing) { return std::string(kRules) + Rows(drawing); };
    const auto rules = [](std::string_view line) { return fmt::format("level 1\n{}\n{}", line, Rows("r g")); };
    // An empty second text means the episode must pack. Positions are column and row from zero, so
    // the g of 'r/. . g' is at 2,1. With a spinner's centre @ in place, the top row no longer
    // holds bubbles by itself, which is why an r at 0,0 is refused there.
    const std::pair<std::string, std::string> cases[] = {
        {board("r g/rh g&"), ""},
        {board("r/./. . gt/. r"), ""},
        {board("r/./. . U/. r"), ""},
        {board("./././././. . . . r/. . . . g @"), ""},
        {board("."), "a.levels:1: level 1: there is nothing to pop"},
        {board("# *"), "there is nothing to pop"},
        {board("r/. . g"), "nothing holds the bubble at 2,1"},
        {board("r/././././. . . . r/. . . . g @"), "nothing holds the bubble at 0,0"},
        {board("r @"), "a spinner has its one centre at 5,6"},
        {board("./././././. . . . R/. . . . g @"), "a spinner cannot hold ducks"},
        {board("r b"), "the colour b is not listed"},
        {board("r Y"), "the colour y is not listed"},
        {board("r p'"), "the colour p is not listed"},
        {board("r ro"), "the colour o is not listed"},
        {board("r/.h"), "a.levels:4: '.h' lies over nothing"},
        {board("r rhl"), "two things in one layer"},
        {board("r #+"), "there is no such bubble as '#+'"},
        {board("r q"), "unknown sign 'q'"},
        {board("r") + "| r r |", "this row needs 10 cells, not 2"},
        {board("r") + board("g"), "a.levels:4: level 2 is due here"},
        {rules("colors rgr, stars 1 2 3"), "a colour is listed twice"},
        {rules("colors r, stars 1 2 3"), "two to six colours"},
        {rules("colors rg, start b, stars 1 2 3"), "the colour b is not listed"},
        {rules("colors rg, moves 0, stars 1 2 3"), "there are no moves"},
        {rules("colors rg, stars 1 3 3"), "star scores must rise"},
        {rules("colors rg, stars 0 2 3"), "star scores must rise"},
        {rules("colors rg"), "star scores must rise"},
        {rules("colors rg, moves many"), "'many' is no number"},
        {rules("colours rg"), "a.levels:2: cannot read 'colours rg'"},
    };
    for (const auto& [episode, expected] : cases) {
        const std::string said = Refusal(episode);
        // The empty case is apart because each text contains the empty one, so Contains would pass
        // whatever was said.
        EXPECT_TRUE(expected.empty() ? said.empty() : Contains(said, expected)) << episode << said;
    }
}

TEST(LevelSources, SignsStandForTheirKindsAndAreWrittenBack) {
    using enum BubbleType;
    // The signs y, b and p are not among the listed colours r and g; parsing alone lets that by,
    // though the packer refuses it.
    const auto sources = levels::ParseLevels(std::string(kRules) + Rows("G yb 3 ? p' Ul$"), "a.levels");
    const auto level = sources.at(0).ToLevel();
    // The numbers are column, row and colour. Two colours on one bubble share a number, so 'yb'
    // gives 32. The last cell, 'Ul$', puts one entry at 5,0 in each of the three layers.
    EXPECT_EQ(level->bubbles, (std::vector<Data::Bubble>{{0, 0, 1, RubberDuck},
                                                         {1, 0, 32, Normal},
                                                         {2, 0, 2, Wood},
                                                         {3, 0, 99, Normal},
                                                         {4, 0, 4, GhostDisable},
                                                         {5, 0, 0, Cloud}}));
    EXPECT_EQ(level->covers, (std::vector<Data::Bubble>{{5, 0, 0, Leaves}}));
    EXPECT_EQ(level->creators, (std::vector<Data::Bubble>{{5, 0, 0, Ladybird}}));
    EXPECT_EQ(level->rubberDuckCount, 1);

    const auto again = levels::ParseLevels(levels::WriteLevels(sources), "a.levels");
    EXPECT_EQ(again.at(0).board, sources[0].board);
    EXPECT_EQ(again.at(0).rules, sources[0].rules);
}

} // namespace
} // namespace dawdle::test
