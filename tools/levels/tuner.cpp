/*
 * Has an automatic player play levels and turns the results into move counts and star scores.
 * Every game goes through one function, which alternates between the player's choice and the
 * table's shot. Tuning plays a copy of the level with far more moves than needed, works out what
 * each game used, and only then writes to the source. Playing a series also switches the global
 * data set, which stays at the last one played.
 */
#include "levels/tuner.h"

#include <algorithm>

#include "bubble/data/bubble_score.h"
#include "bubble/data/data_container.h"

namespace dawdle::levels {
namespace {

constexpr int kTuningGames = 45;
constexpr unsigned kFirstTuningSeed = 1000;
/// More than any level should need.
constexpr int kAmpleMoves = 90;
constexpr int kFewestMoves = 15;
constexpr int kPointsPerSpareMove = 500;

int Quantile(std::vector<int> values, float share) {
    std::ranges::sort(values);
    // The share becomes a rounded index: among 45 values, 0.5 picks index 22, the middle one. The
    // list must not be empty.
    return values[RoundToInt(share * (values.size() - 1))];
}

int Hundreds(float score) {
    return RoundToInt(score / 100) * 100;
}

int MovesFor(const std::vector<int>& needed, float hardness) {
    // A margin over the usual game, and more where luck counts for much.
    const int usual = RoundToInt(Quantile(needed, 0.5f) * Lerp(1.8f, 1.15f, hardness));
    // At hardness 0 this is the worst game plus 3, at 1 the 55% quantile with nothing added. For a
    // median of 20 and a worst of 30, the easiest level gets max(36, 33, 15) = 36 moves.
    const int unlucky = Quantile(needed, Lerp(1.f, 0.55f, hardness)) + RoundToInt(Lerp(3.f, 0.f, hardness));
    return std::max({usual, unlucky, kFewestMoves});
}

std::vector<int> StarsFor(const Board& board, const std::vector<int>& winningScores, float hardness) {
    // The first star is the level editor's: what the board is worth popped, which about any win reaches.
    int popped = 0;
    for (const auto& [at, cell] : board) popped += BubbleScore::matchScore(cell.kind);
    const int third = Hundreds(Quantile(winningScores, Lerp(0.25f, 0.7f, hardness)));
    const int second = Hundreds(third * 0.65f);
    // The lowest of three limits, so every win counted here earns a star. With a third star at
    // 10000 the second is 6500, and the first is at most 3250.
    return {std::min({popped, second / 2, std::ranges::min(winningScores)}), second, third};
}

} // namespace

GameResult PlayGame(PlayTable& table, std::shared_ptr<Data::Level> level, Skill skill, unsigned seed) {
    AutoPlayer player(skill, seed);
    table.Start(std::move(level), seed);
    const PuzzleCtrl& ctrl = table.Ctrl();
    while (table.Result() == PlayTable::Outcome::Playing) {
        const Aim aim = player.Choose(ctrl);
        if (aim.swapFirst) table.Swap();
        table.Shoot(aim.degrees);
    }
    const bool won = table.Result() == PlayTable::Outcome::Cleared;
    // A lost game reports no moves left, so `Tune` counts it as having needed all of the ample
    // moves.
    return {won, ctrl.MoveCount(), won ? ctrl.RemainCount() : 0, ctrl.Score()};
}

std::optional<unsigned> WinningSeed(PlayTable& table, const std::shared_ptr<Data::Level>& level) {
    constexpr unsigned kSeeds = 5;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        if (PlayGame(table, level, kExpert, seed).won) return seed;
    }
    return {};
}

std::vector<GameResult> PlayGames(PlayTable& table, const LevelSource& source, Skill skill, int games,
                                  unsigned firstSeed) {
    const auto level = source.ToLevel();
    std::vector<GameResult> results;
    for (int game = 0; game < games; ++game) {
        // Chosen by the game's place in the series, so 45 games give each of the three sets 15.
        Root::SetPostfix(std::string(kDataSets[game % kDataSets.size()]));
        results.push_back(PlayGame(table, level, skill, firstSeed + game));
    }
    return results;
}

float Hardness(int levelNumber) {
    // By the last digit: a level that ends in 1 may bring a new kind, and one that ends in 0 is a spinner.
    constexpr std::array kWave{0.4f, 0.f, 0.25f, 0.5f, 0.75f, 0.15f, 0.35f, 0.6f, 0.8f, 1.f};
    // The root makes hardness climb quickly at first and slowly later, from 0 at level 1 to 1 at
    // the last.
    const float progress = std::sqrt((levelNumber - 1.f) / (kLevelCount - 1));
    return progress * Lerp(0.4f, 1.f, kWave[levelNumber % kWave.size()]);
}

bool Tune(PlayTable& table, LevelSource& source) {
    LevelSource ample = source;
    ample.rules.moveCount = kAmpleMoves;
    const auto games = PlayGames(table, ample, kCasual, kTuningGames, kFirstTuningSeed);
    // One lost game is forgiven; a second rejects the level before anything is set.
    if (std::ranges::count(games, false, &GameResult::won) > 1) return false;

    std::vector<int> needed, winningScores;
    for (const GameResult& game : games) needed.push_back(kAmpleMoves - game.movesLeft);
    const float hardness = Hardness(source.number);
    const int moves = MovesFor(needed, hardness), taken = kAmpleMoves - moves;
    for (const GameResult& game : games) {
        // Rescores each game as if it had been given `moves`. With 30 moves, 60 are taken away: a
        // win with 65 left becomes one with 5 left and 30000 points fewer, while one with 50 left
        // would have run out and is dropped. As `moves` is never below the median need, at least
        // half the games remain.
        if (game.won && game.movesLeft >= taken) winningScores.push_back(game.score - taken * kPointsPerSpareMove);
    }
    source.rules.moveCount = moves;
    source.rules.starScore = StarsFor(source.board, winningScores, hardness);
    return true;
}

} // namespace dawdle::levels
