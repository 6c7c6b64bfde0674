// Generates, tunes, measures and draws the bubble shooter's levels; see docs/levels.md.

#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "levels/board_sheet.h"
#include "levels/generator.h"
#include "levels/level_checks.h"
#include "levels/tuner.h"

namespace dawdle::levels {
namespace {

// Shown with exit code 2 whenever Run returns false.
constexpr std::string_view kUsage =
    "usage: dawdle-levels generate|tune|report [FIRST [LAST]]\n"
    "       dawdle-levels sheet FILE.png [FIRST [LAST]]\n";

/// The level numbers that a command is to work on.
struct Range {
    // Both ends are included. The default covers every level, and ReadRange also uses it as the
    // limit for what may be asked for.
    int first = 1, last = kLevelCount;

    bool Holds(int number) const { return number >= first && number <= last; }
};

std::filesystem::path EpisodeFile(int episode) {
    return ProjectFolder() / fmt::format("content/bubble/levels/episode{:02}.levels", episode);
}

std::vector<LevelSource> ReadEpisode(int episode) {
    // An episode that cannot be read counts as empty text, and so as having no levels. That lets
    // generation start an episode from nothing.
    return ParseLevels(ReadFile(EpisodeFile(episode)).value_or(""), EpisodeFile(episode).string());
}

std::vector<LevelSource> Read(Range range) {
    std::vector<LevelSource> sources;
    // A range can cross episodes: level 10 is in episode 1 and level 11 in episode 2, so 10 to 11
    // reads both files. Numbers that the files lack are simply missing from the result.
    for (int episode = EpisodeOf(range.first); episode <= EpisodeOf(range.last); ++episode) {
        std::ranges::copy_if(ReadEpisode(episode), std::back_inserter(sources),
                             [&](const auto& source) { return range.Holds(source.number); });
    }
    return sources;
}

// Rewrites the whole episode for one level. Since the callers save after each level, what was
// finished stays on disk if a later level throws.
void Save(const LevelSource& source) {
    const int episode = EpisodeOf(source.number);
    auto sources = ReadEpisode(episode);
    // The old entry goes first, so that saving a level again replaces it instead of doubling it.
    std::erase_if(sources, [&](const auto& other) { return other.number == source.number; });
    // The search relies on the file's levels being in rising order, and keeps them so.
    sources.insert(std::ranges::upper_bound(sources, source.number, {}, &LevelSource::number), source);
    if (!WriteFile(EpisodeFile(episode), WriteLevels(sources))) throw std::runtime_error("cannot write the episode");
    std::cout << fmt::format("{:3} {}: {} moves", source.number, source.title, source.rules.moveCount) << std::endl;
}

/// The first proposal that plays well: neither over in a moment nor a slog.
LevelSource Generate(PlayTable& table, const Generator& generator, int number) {
    // The lower limit applies to towers only. At 14 moves a spinner passes and a tower is turned
    // down; at 51 both are.
    constexpr int kAttempts = 50, kShortestTower = 20, kLongest = 50;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        LevelSource source = generator.Propose(number, attempt);
        // The two results have opposite senses: Tune returns true on success, while FaultOf holds
        // a value when something is wrong. The move count is read only after tuning.
        if (!Tune(table, source) || FaultOf(source)) continue;
        const int moves = source.rules.moveCount;
        if (moves <= kLongest && (moves >= kShortestTower || Layers(source.board).isSpinner)) return source;
    }
    throw std::runtime_error(fmt::format("no proposal for level {} plays well", number));
}

void GenerateAll(Range range) {
    const Generator generator(ProjectFolder() / "tools/levels/figures");
    PlayTable table;
    for (int number = range.first; number <= range.last; ++number) {
        // A level that isn't in its file yet gives an empty list, for which none_of is true, so it
        // is generated. Only an existing handmade level is skipped.
        if (std::ranges::none_of(Read({number, number}), &LevelSource::byHand))
            Save(Generate(table, generator, number));
    }
}

void TuneAll(Range range) {
    PlayTable table;
    // Unlike generation, tuning takes handmade levels too. A level that cannot be tuned ends the
    // run, but those before it are already saved.
    for (LevelSource& source : Read(range)) {
        if (!Tune(table, source)) throw std::runtime_error(fmt::format("players get stuck on level {}", source.number));
        Save(source);
    }
}

void Report(Range range) {
    // Other seeds than the tuner's, so that the figures are a fair test of it.
    constexpr int kCasualGames = 30, kExpertGames = 6;
    PlayTable table;
    std::cout << "level  goal     bubbles colours moves shots  casual 3 stars  expert  title\n";
    for (const LevelSource& source : Read(range)) {
        const auto casual = PlayGames(table, source, kCasual, kCasualGames, 1);
        const auto expert = PlayGames(table, source, kExpert, kExpertGames, 1);
        const auto percent = [](const auto& games, auto test) {
            // Whole percents, rounded down: 20 of 30 games give 66. With six expert games, one
            // game more or less shifts the figure by about 17 points.
            return 100 * std::ranges::count_if(games, test) / games.size();
        };
        const auto isPerfect = [&](const GameResult& game) {
            return game.won && game.score >= source.rules.starScore.back();
        };
        // Lost games count as well, so the average is over all casual games and not only the won
        // ones.
        int shots = 0;
        for (const GameResult& game : casual) shots += game.shots;
        const Layers layers(source.board);
        std::cout << fmt::format("{:5}  {:8} {:7} {:7} {:5} {:5} {:6}% {:6}% {:6}%  {}", source.number,
                                 layers.isSpinner   ? "spinner"
                                 : layers.ducks > 0 ? "ducks"
                                                    : "clear",
                                 source.board.size(), source.rules.color.size(), source.rules.moveCount,
                                 shots / kCasualGames, percent(casual, &GameResult::won), percent(casual, isPerfect),
                                 percent(expert, &GameResult::won), source.title)
                  << std::endl;
    }
}

std::optional<Range> ReadRange(std::span<const std::string> words) {
    if (words.empty()) return Range{};
    // A single word is both front and back, so "12" means level 12 alone. A word that is no number
    // becomes 0, which lies outside the full range and is refused below along with a reversed pair
    // such as "20 10".
    const Range range{ParseInt(words.front()).value_or(0), ParseInt(words.back()).value_or(0)};
    const bool isSound =
        words.size() <= 2 && Range{}.Holds(range.first) && Range{}.Holds(range.last) && range.first <= range.last;
    return isSound ? std::optional(range) : std::nullopt;
}

bool Run(std::span<const std::string> words) {
    // How many words come before the range: the command, and for "sheet" the picture's file as
    // well.
    const std::size_t named = !words.empty() && words[0] == "sheet" ? 2 : 1;
    // The length is checked before subspan, which must not start past the end. Once there is a
    // range, words[0] exists, and so does words[1] for "sheet".
    const auto range = words.size() < named ? std::nullopt : ReadRange(words.subspan(named));
    if (!range) return false;
    if (words[0] == "generate") {
        GenerateAll(*range);
    } else if (words[0] == "tune") {
        TuneAll(*range);
    } else if (words[0] == "report") {
        Report(*range);
    } else if (words[0] == "sheet") {
        BoardSheet(Read(*range)).SavePng(words[1]);
    } else {
        return false;
    }
    return true;
}

} // namespace
} // namespace dawdle::levels

int main(int count, char** arguments) {
    try {
        // The program's own name is skipped. The temporary vector lives until Run returns, so the
        // span that Run takes stays valid throughout.
        if (dawdle::levels::Run(std::vector<std::string>(arguments + 1, arguments + count))) return 0;
        std::cerr << dawdle::levels::kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
