/*
 * Turns drawn boards into levels and running grids back into drawings, and adds two helpers that
 * examine a running board. DrawLevel splits a drawing into rows, words and layers, and ReadCell
 * with CodeOf turns each layer into a record; Drawing goes the other way through WordOf and
 * LettersOf. Both directions share kColorLetters and kKinds, so a name added there can be read as
 * well as written. AngleTo and StrayBubbles look at a live PuzzleCtrl and fire no shot.
 */
#include "bubble/drawn_board.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace dawdle::test {
namespace {

using enum BubbleType;

// The place of a letter is its colour code, r = 0 to o = 5, so the order must match the codes of
// the game.
constexpr std::string_view kColorLetters = "rgbypo";
// Looked up by name when reading and by kind when writing, so a kind should stand here once. A
// name cannot contain a dash, a colon, a slash or a blank, which part the notation.
const std::map<std::string, BubbleType> kKinds{
    {"block", Lego},        {"copy", Copy},         {"spike", Spike},         {"morph", Morph},
    {"bolt", Lightning},    {"bomb", Bomb},         {"rainbow", Rainbow},     {"cloud", Cloud},
    {"wood", Wood},         {"fusion", Fusion},     {"honey", Honey},         {"ball", Beachball},
    {"pinata", Pinata},     {"rope", Rope},         {"open", FrogOpen},       {"shut", FrogClose},
    {"leaves", Leaves},     {"ghost", GhostEnable}, {"faded", GhostDisable},  {"water", WaterBomb},
    {"wing", Wing},         {"up", PlusTurn},       {"down", MinusTurn},      {"bee", Bee},
    {"ladybird", Ladybird}, {"awake", SpikeEnable}, {"asleep", SpikeDisable}, {"balloon", Waterballoon},
    {"plus", Plus},         {"minus", Minus},       {"paint", Paint},         {"duck", RubberDuck},
    {"mother", Spinner},
};

// Takes "?", a number or one or two letters, and must not be given an empty text. "1" is stage 1,
// "b" is 2, and "rb" is the pair of base 0 and overlay 2. A letter outside the six gives -1.
int CodeOf(const std::string& letters) {
    if (letters == "?") return ColorCode::kRandom;
    if (const auto stage = ParseInt(letters)) return *stage;
    const int first = static_cast<int>(kColorLetters.find(letters.front()));
    return letters.size() == 1 ? first : ColorCode::Pair(first, static_cast<int>(kColorLetters.find(letters.back())));
}

std::string LettersOf(int code) {
    // A code without a letter makes at() throw std::out_of_range instead of drawing something
    // wrong.
    const std::string base(1, kColorLetters.at(ColorCode::Base(code)));
    return ColorCode::IsPair(code) ? base + kColorLetters.at(ColorCode::Overlay(code)) : base;
}

Data::Bubble ReadCell(Point cell, const std::string& word) {
    const auto parts = Split(word, '-');
    const auto kind = kKinds.find(parts.front());
    // A word that names no kind is a colour, and the record keeps its default kind. Otherwise the
    // part after the dash gives colour or stage: "wood-1" has c = 1, and a bare "honey" has c = 0.
    if (kind == kKinds.end()) return {cell.x, cell.y, CodeOf(word)};
    return {cell.x, cell.y, parts.size() > 1 ? CodeOf(parts.back()) : 0, kind->second};
}

std::string WordOf(const BubbleHandler& bubble) {
    const BubbleType kind = bubble.Kind();
    if (kind == Normal) return LettersOf(bubble.bubbleInfo.c);
    // The kind has to be listed in kKinds, since the entry found is used directly.
    const std::string name = std::ranges::find(kKinds, kind, &decltype(kKinds)::value_type::second)->first;
    // For these two c is a stage, so it is written as a number and not as a letter.
    if (IsOneOf(kind, Wood, Pinata)) return fmt::format("{}-{}", name, bubble.bubbleInfo.c);
    const bool hasColor = IsColorType(kind) && !IsCoverType(kind) && !IsCreatorType(kind);
    return hasColor ? name + "-" + LettersOf(bubble.bubbleInfo.c) : name;
}

} // namespace

std::shared_ptr<Data::Level> DrawLevel(const std::string& drawing, const std::string& shooters) {
    auto level = std::make_shared<Data::Level>();
    level->key = "drawn";
    level->boardCondition = {.color = {0, 1, 2}, .starScore = {100, 200, 300}, .moveCount = 20};
    for (const char letter : shooters) level->boardCondition.startColor.push_back(CodeOf({letter}));

    // Trimming first keeps the line breaks at both ends of a raw string from counting as rows. The
    // cell is declared once and lives through all rows.
    for (Point cell; const auto& row : Split(ReplaceAll(Trim(drawing), "\n", "/"), '/')) {
        std::istringstream words(row);
        for (std::string word; words >> word; ++cell.x) {
            // The loop header still moves x on, so "." leaves a gap: in "r . g" the green bubble
            // is in column 2.
            if (word == ".") continue;
            for (const auto& layer : Split(word, ':')) {
                // The conditional picks one of three lists by kind, so the order of the layers in
                // a word does not matter.
                const Data::Bubble read = ReadCell(cell, layer);
                (IsCoverType(read.t)     ? level->covers
                 : IsCreatorType(read.t) ? level->creators
                                         : level->bubbles)
                    .push_back(read);
                level->isSpinner |= read.t == Spinner;
            }
        }
        // A row without words also counts: "r / / g" puts the green bubble at {0, 2}.
        cell = {0, cell.y + 1};
    }
    return level;
}

std::string Drawing(const BubbleGrid& grid) {
    std::vector<std::string> rows;
    for (int y = 0; y <= grid.GetHighY(); ++y) {
        std::vector<std::string> words;
        for (Point cell(0, y); grid.IsValidPoint(cell); ++cell.x) {
            std::vector<std::string> layers;
            // Bubble, cover, creator is the fixed order of the output, whichever order the drawing
            // used.
            for (const auto& held : {grid.Get(cell), grid.GetCover(cell), grid.GetCreator(cell)}) {
                if (held) layers.push_back(WordOf(*held));
            }
            words.push_back(layers.empty() ? "." : Join(layers, ":"));
        }
        while (!words.empty() && words.back() == ".") words.pop_back();
        rows.push_back(Join(words, " "));
    }
    return Join(rows, " / ");
}

float AngleTo(const PuzzleCtrl& ctrl, Point cell) {
    std::optional<std::pair<int, float>> best;
    // Quarter degrees are exact in a float, so the sum does not drift and 170 is tried too.
    for (float angle = 10; angle <= 170; angle += 0.25f) {
        const ShotPath path = ctrl.PreviewShot(angle);
        if (path.lost || path.parkingStateInfo.destPoint != cell) continue;
        // The strict comparison keeps the smallest angle among those with equally few bounces.
        if (!best || path.reflectCount < best->first) best = {path.reflectCount, angle};
    }
    // This marks the test as failed but does not stop it, so the caller still gets an angle,
    // straight up at 90.
    EXPECT_TRUE(best) << "no shot lands in " << cell.ToString();
    return best ? best->second : 90;
}

std::string StrayBubbles(PuzzleCtrl& ctrl) {
    const BubbleGrid& grid = *ctrl.grid;
    std::string strays;
    const auto note = [&](const BubbleHandler& bubble, const char* fault) {
        strays += fmt::format("{} (kind {}) {}\n", bubble.object->name, static_cast<int>(bubble.Kind()), fault);
    };
    int shooters = 0;
    // Starts from the root of the scene and not from the grid, since a bubble left behind is one
    // the grid no longer knows.
    for (const auto& bubble : ctrl.object->Root()->GetAllInChildren<BubbleHandler>()) {
        const Point cell = bubble->Cell();
        // Bubbles of the shooter belong to no cell. Up to four are allowed, and they skip the
        // checks below.
        if (bubble->objname == "shooter") {
            if (++shooters > 4) note(*bubble, "is one shooter too many");
        } else if (!grid.Holds(bubble) && grid.GetCover(cell) != bubble && grid.GetCreator(cell) != bubble) {
            note(*bubble, "is on show but in no cell");
        } else if (Distance(Vec2(bubble->object->Position()),
                            Vec2(grid.object->ToWorld(Coordinate::PuzzleToWorld(cell)))) > 0.01f) {
            note(*bubble, "is away from its cell");
        }
    }
    // The other direction: from the cells to the objects, which finds bubbles that the grid holds
    // but nobody sees, or that still move.
    for (const auto& bubble : grid.GetRemainBubbles(false)) {
        if (!bubble->object->ActiveSelf()) note(*bubble, "is in a cell but hidden");
        if (bubble->state != BubbleState::Stay) note(*bubble, "is not at rest");
    }
    for (const auto& attached : grid.GetAttachments()) {
        if (!grid.Get(attached->Cell())) note(*attached, "lies over nothing");
    }
    return strays;
}

} // namespace dawdle::test
