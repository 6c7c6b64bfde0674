#include "levels/generator.h"

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

#include "levels/level_checks.h"
#include "levels/patterns.h"
#include "levels/trimmings.h"
#include "levels/tuner.h"

namespace dawdle::levels {
namespace {

using enum BubbleType;

std::vector<LevelSource> ReadFigures(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    auto figures = ParseLevels(*text, file.string());
    for (const LevelSource& figure : figures) {
        if (ColorsOn(figure.board).size() < ColorCode::kColors) continue;
        throw std::runtime_error(figure.title + " leaves no colour for its background");
    }
    return figures;
}

bool HasDucks(int levelNumber) {
    return levelNumber % 10 % 3 == 2 || levelNumber % 20 == 17;
}

/// The coolest colour that a picture lacks, which it stands out against.
int SkyFor(const Board& picture) {
    using enum BubbleColor;
    const auto taken = ColorsOn(picture);
    for (const BubbleColor color : {Blue, Green, Purple, Yellow, Red}) {
        if (std::ranges::count(taken, static_cast<int>(color)) == 0) return static_cast<int>(color);
    }
    return static_cast<int>(Orange);
}

/// The colours given, and others up to `count`, in any order.
std::vector<int> PaletteWith(std::vector<int> colors, int count) {
    std::vector<int> others{0, 1, 2, 3, 4, 5};
    // Orange is hard to tell from red and yellow, so it mostly comes last.
    auto shuffled = std::span(others).first(RandomInt(0, 4) == 0 ? ColorCode::kColors : ColorCode::kColors - 1);
    Shuffle(shuffled);
    for (const int color : others) {
        if (std::ssize(colors) < count && std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
    Shuffle(colors);
    return colors;
}

std::vector<Point> CellsOf(const Board& board) {
    std::vector<Point> cells;
    for (const auto& [at, cell] : board) cells.push_back(at);
    return cells;
}

/// A board that grows downwards from the ceiling.
class Tower {
public:
    explicit Tower(std::vector<int> palette) : palette(std::move(palette)) {}

    /// An outline filled with a pattern.
    void AddOrnament(Board outline, int pattern, bool fine, int colorCount, bool afterGap) {
        Shuffle(palette);
        PaintPattern(outline, pattern, fine, std::span(palette).first(colorCount));
        storeys.push_back(Append(outline, afterGap));
    }

    /// A picture on strings, which is left as it was drawn.
    void AddPicture(const Board& picture) { Append(picture, false); }

    /// A picture against a plain sky, in a colour that it lacks.
    void AddMural(Board picture) {
        const int sky = SkyFor(picture);
        for (int y = 0, rows = (RowCount(picture) + 1) / 2 * 2; y < rows; ++y) {
            for (int x = 0; x < RowWidth(y); ++x) picture.try_emplace({x, y}, Cell{Normal, sky});
        }
        Append(picture, false);
    }

    void Trim(const std::vector<Trimming>& trimmings) {
        for (std::size_t storey = 0; storey < storeys.size(); ++storey) {
            // Nothing that cannot pop may hang from the ceiling, where it would never fall.
            auto cells = storeys[storeys.size() - 1 - storey];
            std::erase_if(cells, [](Point at) { return at.y == 0; });
            for (std::size_t index = 0; index < trimmings.size(); ++index) {
                const Trimming& each = trimmings[index];
                // The first kind is all over the level, and the others take turns.
                const int helpings =
                    index == 0 ? 1 + !IsCreatorType(each.kind) : (index + storey) % 2 || storeys.size() == 1;
                for (int helping = 0; helping < helpings; ++helping) {
                    if (!trimmer.Add(each.kind, RandomItem(each.settings), cells)) {
                        trimmer.Add(each.kind, each.settings.front(), cells);
                    }
                }
            }
        }
    }

    /// Some in every storey, and some near the top, so that the whole board is played.
    void AddDucks() {
        constexpr int kTopRows = 3;
        auto top = CellsOf(board);
        std::erase_if(top, [](Point at) { return at.y >= kTopRows; });
        trimmer.Add(RubberDuck, Setting::Gem, top);
        for (const auto& storey : storeys) {
            for (int pairs = RandomInt(1, 3); pairs > 0; --pairs) trimmer.Add(RubberDuck, Setting::Gem, storey);
        }
    }

    /// Hangs whatever is loose from strings, which are the weak points that bring it down.
    Board Finish() {
        for (auto loose = LooseCells(board); !loose.empty(); loose = LooseCells(board)) HangFromString(loose);
        return board;
    }

private:
    std::vector<Point> Append(const Board& storey, bool afterGap) {
        // Storeys are drawn from an even row.
        const int top = board.empty() ? 0 : (RowCount(board) + 1) / 2 * 2 + (afterGap ? 2 : 0);
        std::vector<Point> cells;
        for (const auto& [at, cell] : storey) board[cells.emplace_back(at.x, at.y + top)] = cell;
        return cells;
    }

    void HangFromString(const std::vector<Point>& loose) {
        const auto isHeld = [&](Point at) { return board.contains(at) && !std::ranges::count(loose, at); };
        const Point hook = loose.front();
        std::set<Point> string;
        std::set<int> beside;
        for (Point at = hook;
             at.y > 0 && std::ranges::none_of(CellsAround(at), [&](Point other) { return isHeld(other); });) {
            at = {std::min(at.x, RowWidth(at.y - 1) - 1), at.y - 1};
            string.insert(at);
            if (board.contains(Mirrored(hook))) string.insert(Mirrored(at));
        }
        for (const Point at : string) {
            for (const Point other : CellsAround(at)) {
                if (board.contains(other)) beside.insert(board.at(other).color);
            }
        }
        const int color = std::ranges::min(palette, {}, [&](int each) { return beside.contains(each); });
        for (const Point at : string) board.try_emplace(at, Cell{Normal, color});
    }

    std::vector<int> palette;
    Board board;
    std::vector<std::vector<Point>> storeys; ///< the cells of each ornament
    Trimmer trimmer{board, [](Point at) { return std::vector{at, Mirrored(at)}; }};
};

LevelSource ProposeWheel(int levelNumber) {
    const int design = levelNumber / 10;
    LevelSource source{levelNumber, WheelName(design)};
    source.board = DrawWheel(design, PaletteWith({}, levelNumber < 150 ? 4 : 5));
    Trimmer trimmer(source.board, [](Point at) { return std::vector{at, Turned(at, 2), Turned(at, 4)}; });
    // Ropes and clouds would hold what the centre no longer does.
    for (const Trimming& each : ChooseTrimmings(levelNumber, 1 + levelNumber / 150)) {
        if (!IsOneOf(each.kind, Rope, Cloud)) trimmer.Add(each.kind, Setting::Gem, CellsOf(source.board));
    }
    return source;
}

} // namespace

Generator::Generator(const std::filesystem::path& figureFolder)
    : pictures(ReadFigures(figureFolder / "pictures.levels")),
      outlines(ReadFigures(figureFolder / "outlines.levels")) {}

LevelSource Generator::Propose(int levelNumber, int attempt) const {
    SeedRandom(levelNumber * 1000 + attempt);
    LevelSource source = levelNumber % 10 == 0 ? ProposeWheel(levelNumber) : ProposeTower(levelNumber);
    source.rules.color = ColorsOn(source.board);
    return source;
}

// Figures and patterns are dealt by the level's number, so that no level opens on the sight that another does.
LevelSource Generator::ProposeTower(int levelNumber) const {
    const float hardness = Hardness(levelNumber);
    const int decade = levelNumber / 10, place = levelNumber % 10;
    const bool opensOnPicture = place % 3 == 0, endsOnPicture = place == 4 || place == 7;
    const LevelSource& picture =
        pictures[(opensOnPicture ? 3 * decade + place / 3 : 2 * decade + place / 7 + pictures.size() / 2) %
                 pictures.size()];
    const LevelSource& opening = opensOnPicture ? picture : outlines[levelNumber % outlines.size()];

    const int colorCount = hardness < 0.3f ? 3 : hardness < 0.7f ? 4 : 5;
    auto pictureColors = opensOnPicture || endsOnPicture ? ColorsOn(picture.board) : std::vector<int>();
    if (endsOnPicture) pictureColors.push_back(SkyFor(picture.board));
    Tower tower(PaletteWith(pictureColors, std::min(colorCount + 1, 5)));
    const auto trimmings = ChooseTrimmings(levelNumber, 2 + (hardness > 0.6f));
    const bool floats = IsOneOf(trimmings.front().kind, Rope, Cloud);
    const auto addOrnament = [&](const LevelSource& outline, int pattern) {
        tower.AddOrnament(outline.board, pattern, RandomFloat() < hardness + 0.2f, colorCount,
                          floats || RandomInt(0, 4) == 0);
    };
    const auto anyOutline = [&](bool atCeiling) {
        // Only a broad one makes a good top: a narrow one comes down with one lucky shot.
        constexpr int kBroad = 9;
        for (;;) {
            const LevelSource& outline = RandomItem(outlines);
            const auto top = std::ranges::count(outline.board, 0, [](const auto& each) { return each.first.y; });
            if (&outline != &opening && (!atCeiling || top >= kBroad)) return outline;
        }
    };

    endsOnPicture ? tower.AddMural(picture.board) : addOrnament(anyOutline(true), RandomInt(0, 1000));
    // A picture is over in a few shots, so it comes with more.
    if (hardness + RandomFloat(-0.15f, 0.15f) > (opensOnPicture || endsOnPicture ? 0.35f : 0.55f))
        addOrnament(anyOutline(false), RandomInt(0, 1000));
    opensOnPicture ? tower.AddPicture(picture.board) : addOrnament(opening, levelNumber);
    if (HasDucks(levelNumber)) tower.AddDucks();
    tower.Trim(trimmings);

    LevelSource source{levelNumber, opening.title + (endsOnPicture ? " and " + ToLower(picture.title) : "")};
    source.board = tower.Finish();
    return source;
}

} // namespace dawdle::levels
