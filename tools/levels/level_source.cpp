/*
 * Turns level text into boards and rules, and turns them back into text. ParseLevels feeds trimmed
 * lines to a Reader, which keeps the level being built at the back of its list, so a header has to
 * come before the settings and rows that belong to it. The sign tables serve both directions:
 * reading looks a sign up by letter, writing looks it up by kind. Layers then splits a board into
 * the separate bubble, cover and creator lists that ToLevel hands to the game's data.
 */
#include "levels/level_source.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/strings.h"
#include "engine/core/value.h"

namespace dawdle::levels {
namespace {

using enum BubbleType;

// A letter's place is its colour number, so 'b' and the duck 'B' are both 2. Reordering either
// string recolours existing levels. There is no orange duck, as 'O' is already the beachball.
constexpr std::string_view kColorLetters = "rgbypo", kDuckLetters = "RGBYP";

/// A letter and what it stands for.
struct Sign {
    char letter;
    BubbleType kind;
    int color = 0;
};

constexpr int kAny = ColorCode::kRandom;
// Wood shares one kind and differs by colour alone, so '3' is Wood with colour 2. Letters must
// stay distinct from the duck and colour letters, because ReadBubble looks here first and would
// hide them.
constexpr Sign kColorless[] = {
    {'#', Lego},      {'C', Copy},      {'*', Spike},       {'M', Morph, kAny},  {'%', Fusion, kAny},
    {'Z', Lightning}, {'X', Bomb},      {'W', WaterBomb},   {'V', Waterballoon}, {'U', Cloud},
    {'1', Wood, 0},   {'2', Wood, 1},   {'3', Wood, 2},     {'O', Beachball},    {'N', Pinata, 1},
    {'>', PlusTurn},  {'<', MinusTurn}, {'S', SpikeEnable}, {'s', SpikeDisable}, {'@', Spinner},
};
/// These follow a colour.
constexpr Sign kShells[] = {{'+', Plus}, {'-', Minus}, {'!', Paint}, {'"', GhostEnable}, {'\'', GhostDisable}};
/// These follow any bubble.
constexpr Sign kAttachments[] = {{'h', Honey},  {'t', Rope}, {'f', FrogOpen}, {'c', FrogClose},
                                 {'l', Leaves}, {'w', Wing}, {'&', Bee},      {'$', Ladybird}};

// The member serves as the projection, so one search works by letter or by kind. The result points
// into the table itself, or is null if nothing matches.
template <class Signs, class Key, class Member>
const Sign* Find(const Signs& signs, Key key, Member member) {
    const auto found = std::ranges::find(signs, key, member);
    return found == std::end(signs) ? nullptr : found;
}

int ColorOf(char letter) {
    if (letter == '?') return kAny;
    if (!Contains(kColorLetters, {&letter, 1})) throw std::runtime_error(fmt::format("unknown sign '{}'", letter));
    return static_cast<int>(kColorLetters.find(letter));
}

Cell ReadBubble(char letter) {
    if (const Sign* sign = Find(kColorless, letter, &Sign::letter)) return {sign->kind, sign->color};
    const auto duck = kDuckLetters.find(letter);
    return duck == std::string_view::npos ? Cell{Normal, ColorOf(letter)} : Cell{RubberDuck, static_cast<int>(duck)};
}

// The first letter gives the bubble and each later one adds to it. In "rgh", 'r' gives colour 0,
// 'g' makes it the pair of 0 and 1, and 'h' attaches honey. The word must not be empty; a lone "."
// is taken out by ReadRow before it gets here.
Cell ReadCell(std::string_view word) {
    if (word.front() == '.') throw std::runtime_error(fmt::format("'{}' lies over nothing", word));
    Cell cell = ReadBubble(word.front());
    for (const char letter : word.substr(1)) {
        // Worked out afresh for each letter, since a shell or a second colour ends the plain
        // state. That is why "r+g" and "rgb" are refused, while an attachment leaves the state as
        // it was.
        const bool isPlain = cell.kind == Normal && (cell.color == kAny || !ColorCode::IsPair(cell.color));
        const Sign* shell = Find(kShells, letter, &Sign::letter);
        if (const Sign* attached = Find(kAttachments, letter, &Sign::letter)) {
            // A reference to the chosen layer, so the check and the assignment below act on the
            // cell itself. A cell can hold one cover and one creator, but not two of either.
            auto& layer = IsCoverType(attached->kind) ? cell.cover : cell.creator;
            if (layer) throw std::runtime_error(fmt::format("'{}' has two things in one layer", word));
            layer = attached->kind;
        } else if (isPlain && shell) {
            cell.kind = shell->kind;
        } else if (isPlain && letter != word.front() && std::max(cell.color, ColorOf(letter)) != kAny) {
            cell.color = ColorCode::Pair(cell.color, ColorOf(letter));
        } else {
            throw std::runtime_error(fmt::format("there is no such bubble as '{}'", word));
        }
    }
    return cell;
}

std::vector<std::string> WordsOf(std::string_view line) {
    auto words = Split(line, ' ');
    // Runs of spaces, such as those that align a board, split into empty words that would
    // otherwise count as cells.
    std::erase(words, "");
    return words;
}

int NumberOf(const std::string& word) {
    const auto number = ParseInt(word);
    if (!number) throw std::runtime_error(fmt::format("'{}' is no number", word));
    return *number;
}

/// Takes a source file line by line.
class Reader {
public:
    std::vector<LevelSource> sources;

    void Read(std::string_view line, int lineNumber) {
        if (line.empty() || line.starts_with("//")) return;
        const auto words = WordsOf(line);
        // A figure has no number, so its title starts one word earlier and its number stays 0.
        // "level 12 Big Top" gives number 12 and the title "Big Top".
        if (words.size() >= 2 && (words[0] == "level" || words[0] == "figure")) {
            const bool isNumbered = words[0] == "level";
            sources.push_back(
                {isNumbered ? NumberOf(words[1]) : 0, Join({words.begin() + 1 + isNumbered, words.end()}, " ")});
            sources.back().line = lineNumber;
            // Rows count from the top of each board, so the counter has to start again with each
            // header.
            row = 0;
        } else if (sources.empty()) {
            throw std::runtime_error("expected 'level' and a number");
        } else if (line.size() > 1 && line.front() == '|' && line.back() == '|') {
            ReadRow(WordsOf(line.substr(1, line.size() - 2)));
        } else {
            for (const auto& setting : Split(line, ',')) ReadSetting(WordsOf(setting));
        }
    }

private:
    void ReadRow(const std::vector<std::string>& words) {
        // Odd rows hold one cell fewer than even ones. The count is checked first because the loop
        // below indexes the words by column.
        if (std::ssize(words) != RowWidth(row)) {
            throw std::runtime_error(fmt::format("this row needs {} cells, not {}", RowWidth(row), words.size()));
        }
        for (int x = 0; x < RowWidth(row); ++x) {
            // An empty cell gets no entry in the board, so being in the map means being occupied.
            if (words[x] != ".") sources.back().board[{x, row}] = ReadCell(words[x]);
        }
        // A row of dots still counts, which keeps the rows below it at their proper height.
        ++row;
    }

    void ReadSetting(const std::vector<std::string>& words) {
        Data::BoardCondition& rules = sources.back().rules;
        const auto is = [&](std::string_view name, std::size_t values) {
            // The count is compared before the name, so an empty setting, as after a trailing
            // comma, never reads words[0]. It ends in the error below instead.
            return words.size() == values + 1 && words[0] == name;
        };
        if (is("handmade", 0)) {
            sources.back().byHand = true;
        } else if (is("colors", 1) || is("start", 1)) {
            auto& colors = words[0] == "start" ? rules.startColor : rules.color;
            // Colours are appended, so a second "colors" adds to the first, whereas "moves" and
            // "stars" replace what was there. "colors rgb" gives 0, 1, 2.
            std::ranges::transform(words[1], std::back_inserter(colors), ColorOf);
        } else if (is("moves", 1)) {
            rules.moveCount = NumberOf(words[1]);
        } else if (is("stars", 3)) {
            rules.starScore = {NumberOf(words[1]), NumberOf(words[2]), NumberOf(words[3])};
        } else {
            throw std::runtime_error(fmt::format("cannot read '{}'", Join(words, " ")));
        }
    }

    int row = 0;
};

std::string SpellColors(const std::vector<int>& colors) {
    std::string letters;
    for (const int color : colors) letters += color == kAny ? '?' : kColorLetters.at(color);
    return letters;
}

std::string SpellBubble(const Cell& cell) {
    if (cell.kind == RubberDuck) return {kDuckLetters.at(cell.color)};
    for (const Sign& sign : kColorless) {
        // Colour has to match as well as kind, or all three woods would be written as '1'.
        if (sign.kind == cell.kind && sign.color == cell.color) return {sign.letter};
    }
    if (const Sign* shell = Find(kShells, cell.kind, &Sign::kind)) return SpellColors({cell.color}) + shell->letter;
    // The random colour is ruled out before the pair test, as in ReadCell, and is written as '?'.
    if (cell.color == kAny || !ColorCode::IsPair(cell.color)) return SpellColors({cell.color});
    return SpellColors({ColorCode::Base(cell.color), ColorCode::Overlay(cell.color)});
}

std::string WriteBoard(const Board& board) {
    // With one-letter cells throughout, a cell takes a letter and a space; otherwise it takes
    // three characters and a space. A longer word pushes its row out of line but still reads back,
    // since the space after it remains.
    const bool isNarrow = std::ranges::all_of(board, [](const auto& each) { return Spell(each.second).size() == 1; });
    const std::size_t pitch = isNarrow ? 2 : 4;
    std::string text;
    for (int y = 0; y < RowCount(board); ++y) {
        // Odd rows are set in by half a cell, as they lie on the board. The indent is for the eye
        // only: reading drops it.
        std::string row(Coordinate::IsOddRow(y) ? pitch / 2 : 0, ' ');
        for (int x = 0; x < RowWidth(y); ++x) {
            const auto found = board.find({x, y});
            row += fmt::format("{:{}} ", found == board.end() ? "." : Spell(found->second), pitch - 1);
        }
        text += fmt::format("| {:{}}|\n", row, pitch * Coordinate::width);
    }
    return text;
}

} // namespace

Layers::Layers(const Board& board) {
    for (const auto& [at, cell] : board) {
        // The map runs in reading order, so all three lists do too. Covers and creators carry
        // colour 0, since only the bubble has one.
        bubbles.push_back({at.x, at.y, cell.color, cell.kind});
        if (cell.cover) covers.push_back({at.x, at.y, 0, *cell.cover});
        if (cell.creator) creators.push_back({at.x, at.y, 0, *cell.creator});
        isSpinner |= cell.kind == Spinner;
        ducks += cell.kind == RubberDuck;
    }
}

std::shared_ptr<Data::Level> LevelSource::ToLevel() const {
    const Layers layers(board);
    const auto level = std::make_shared<Data::Level>();
    level->key = fmt::format("sources.{}", number);
    // Sources count from 1 and the game's data from 0: level 12 gets the key "sources.12" and the
    // level number 11.
    level->levelNumber = number - 1;
    level->boardCondition = rules;
    level->bubbles = layers.bubbles;
    level->covers = layers.covers;
    level->creators = layers.creators;
    level->isSpinner = layers.isSpinner;
    level->rubberDuckCount = layers.ducks;
    return level;
}

std::vector<Point> CellsAround(Point cell) {
    const auto [x, y] = cell;
    // Odd rows are shifted half a cell to the right. The upper neighbours of (3, 2) are therefore
    // at x 2 and 3, but those of (3, 3) at x 3 and 4.
    const int left = Coordinate::IsOddRow(y) ? x : x - 1;
    std::vector<Point> cells{{x - 1, y},        {x + 1, y},    {left, y - 1},
                             {left + 1, y - 1}, {left, y + 1}, {left + 1, y + 1}};
    // Nothing limits the rows downwards, so cells below the last bubble are returned as well.
    // Callers must look each one up in the board.
    std::erase_if(cells, std::not_fn(IsOnBoard));
    return cells;
}

int RowCount(const Board& board) {
    // Rows sort before columns, so the last key lies in the lowest row.
    return board.empty() ? 0 : board.rbegin()->first.y + 1;
}

std::string Spell(const Cell& cell) {
    std::string word = SpellBubble(cell);
    // The cover is written before the creator, whatever order they were read in. A new kind of
    // either needs a letter in kAttachments before it can be spelled.
    for (const auto& attached : {cell.cover, cell.creator}) {
        if (attached) word += Find(kAttachments, *attached, &Sign::kind)->letter;
    }
    return word;
}

std::vector<LevelSource> ParseLevels(std::string_view text, std::string_view file) {
    Reader reader;
    // Declared outside the try block so that the handler can still name the line that failed. The
    // Reader's own errors carry no position.
    int lineNumber = 0;
    try {
        for (const auto& line : Split(text, '\n')) reader.Read(Trim(line), ++lineNumber);
    } catch (const std::runtime_error& error) {
        throw ContentError(file, lineNumber, error.what());
    }
    // A member of a local object is not moved implicitly, so without this the whole list would be
    // copied.
    return std::move(reader.sources);
}

std::string WriteLevels(const std::vector<LevelSource>& sources) {
    std::vector<std::string> texts;
    for (const LevelSource& source : sources) {
        const Data::BoardCondition& rules = source.rules;
        // Makes one line such as "colors rgb, start rg, moves 30, stars 100 200 300, handmade".
        // Comments from a source file are not kept in a LevelSource, so they don't survive a
        // rewrite.
        std::vector<std::string> settings{"colors " + SpellColors(rules.color)};
        if (!rules.startColor.empty()) settings.push_back("start " + SpellColors(rules.startColor));
        settings.push_back(fmt::format("moves {}, stars {}", rules.moveCount, fmt::join(rules.starScore, " ")));
        if (source.byHand) settings.emplace_back("handmade");
        texts.push_back(fmt::format("level {} {}\n{}\n{}", source.number, source.title, Join(settings, ", "),
                                    WriteBoard(source.board)));
    }
    // Each board ends in a line break, so this one leaves a blank line between levels.
    return Join(texts, "\n");
}

} // namespace dawdle::levels
