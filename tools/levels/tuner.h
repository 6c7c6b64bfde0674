#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "levels/auto_player.h"
#include "levels/level_source.h"
#include "levels/play_table.h"

namespace dawdle::levels {

/// The data sets that are played. They differ in how much the shooter helps, the first two helping least.
inline constexpr std::array<std::string_view, 3> kDataSets{"qotraB", "qotraA", "qotraC"};

/// How one game ended.
struct GameResult {
    bool won = false;
    int shots = 0;
    int movesLeft = 0;
    int score = 0;
};

/// A whole game with no item and no booster, in the data set that is current.
GameResult PlayGame(PlayTable& table, std::shared_ptr<Data::Level> level, Skill skill, unsigned seed);
/// The first of a few seeds with which the expert wins.
std::optional<unsigned> WinningSeed(PlayTable& table, const std::shared_ptr<Data::Level>& level);
/// Games that go round the data sets, with the seeds from `firstSeed` on.
std::vector<GameResult> PlayGames(PlayTable& table, const LevelSource& source, Skill skill, int games,
                                  unsigned firstSeed);

/// From 0 to 1: it rises over the whole game, and in two waves within every ten levels.
float Hardness(int levelNumber);
/// Sets the moves and star scores by the casual player's games. False, with nothing set, for a level on which players
/// get stuck.
bool Tune(PlayTable& table, LevelSource& source);

} // namespace dawdle::levels
