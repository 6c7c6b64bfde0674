/*
 * Turns the copying attributes of one element into a list of Copy, each with its own variables,
 * transform and mirror. CopiesOf lets one layout attribute decide the places, then adds names,
 * steps, the `if` test and mirroring in that order, as the later ones work on what the earlier
 * have left. BindParams fills an element's params from given values or defaults. One Dice is
 * passed through it all, so the order in which attributes are read decides which random numbers
 * they get.
 */
#include "bake/pictures/svg_copies.h"

#include "engine/core/strings.h"

namespace dawdle::bake::svg {
namespace {

constexpr int kMostCopies = 20000;

std::string Moved(Vec2 offset) {
    return fmt::format("translate({} {}) ", Written(offset.x), Written(offset.y));
}

int Count(float number) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(number >= 0 && number <= kMostCopies))
        throw std::invalid_argument(fmt::format("cannot make {} copies", number));
    return RoundToInt(number);
}

/// Count, radius, and the angle of a fan that does not go all the way round.
std::vector<Copy> Ring(const std::vector<float>& numbers) {
    std::vector<Copy> copies(Count(numbers[0]));
    const float count = copies.size(), radius = numbers.size() > 1 ? numbers[1] : 0;
    for (int i = 0; i < count; ++i) {
        // Three copies on a fan of 90 stand at -45, 0 and 45, and four on a full ring at 0, 90,
        // 180 and 270. The max keeps a fan of one from dividing by zero.
        const float angle =
            numbers.size() > 2 ? numbers[2] * (i - (count - 1) / 2) / std::max(1.f, count - 1) : 360 * i / count;
        // Transforms apply from the right: the copy first moves up by the radius, as y points down
        // in SVG, and is then swung round the centre.
        copies[i] = {{{"angle", Written(angle)}}, fmt::format("rotate({}) {}", Written(angle), Moved({0, -radius}))};
    }
    return copies;
}

/// Columns, rows, their spacing, and how far every second row is shifted.
std::vector<Copy> Grid(const std::vector<float>& numbers) {
    const int columns = Count(numbers[0]), rows = Count(numbers[1]);
    const float shift = numbers.size() > 4 ? numbers[4] : 0;
    std::vector<Copy> copies(Count(columns * rows));
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        // Centres the grid on the origin: three columns 10 apart stand at -10, 0 and 10. Rows then
        // go half the shift left or right in turn.
        const Vec2 at = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.f) * Vec2(numbers[2], numbers[3]);
        copies[i] = {{{"col", Written(column)}, {"row", Written(row)}}, Moved(at + Vec2((row % 2 - 0.5f) * shift, 0))};
    }
    return copies;
}

/// Count, then the width and height of a rectangle or the radius of a disc. Each copy takes the loneliest of a few
/// random places, which looks more natural than chance alone.
std::vector<Copy> Scatter(const std::vector<float>& numbers, Dice& dice) {
    constexpr int kTries = 6;
    const auto anywhere = [&] {
        const float u = dice.Between(0, 1), v = dice.Between(0, 1);
        if (numbers.size() > 2) return (Vec2(u, v) - 0.5f) * Vec2(numbers[1], numbers[2]);
        // The root spreads places evenly over the area: u = 0.25 gives half the radius, and that
        // inner disc holds a quarter of the whole.
        return Rotated({numbers[1] * std::sqrt(u), 0}, 360 * v);
    };
    std::vector<Copy> copies(Count(numbers[0]));
    std::vector<Vec2> taken;
    for (Copy& copy : copies) {
        Vec2 best{0};
        float bestGap = -1;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 place = anywhere();
            // The first copy has no neighbours, so its gap is infinite and the first try wins,
            // though all six are still drawn. Gaps are squared distances, which sort the same way.
            float gap = INFINITY;
            for (const Vec2& other : taken) gap = std::min(gap, Dot(place - other, place - other));
            if (gap > bestGap) std::tie(best, bestGap) = std::pair(place, gap);
        }
        taken.push_back(best);
        copy.transform = Moved(best);
    }
    return copies;
}

void Mirror(std::vector<Copy>& copies, std::string_view axes) {
    for (const char axis : axes) {
        if (axis != 'x' && axis != 'y') throw std::invalid_argument("mirror is x, y or xy");
        // Walks over a snapshot, as the list grows meanwhile. The second axis also doubles the
        // images of the first, so one copy with "xy" becomes four.
        for (Copy copy : std::vector(copies)) {
            copy.mirror.insert(0, axis == 'x' ? "scale(-1 1) " : "scale(1 -1) ");
            copies.push_back(std::move(copy));
        }
    }
}

/// Gives an item, or its pieces between colons, the names that `as` lists.
void NameItem(Scope& scope, const std::vector<std::string>& names, const std::string& item) {
    const auto pieces = names.size() > 1 ? Words(item, ':') : std::vector{item};
    if (pieces.size() < names.size()) throw std::invalid_argument(fmt::format("\"{}\" has too few pieces", item));
    for (std::size_t i = 0; i < names.size(); ++i) scope[names[i]] = pieces[i];
}

} // namespace

bool IsCopyingAttribute(std::string_view name) {
    static const std::set<std::string_view> kNames{"repeat", "each",   "ring", "grid", "scatter",
                                                   "step",   "mirror", "as",   "if"};
    return kNames.contains(name);
}

std::vector<Copy> CopiesOf(pugi::xml_node element, const Scope& scope, Dice& dice) {
    const auto has = [&](const char* name) { return !element.attribute(name).empty(); };
    const auto read = [&](const char* name) { return Substitute(element.attribute(name).value(), scope, dice); };
    const auto items = Words(read("each"));
    std::optional<std::vector<Copy>> placed;
    // Later layouts override earlier ones, but the items of `each` stay: a `repeat` of 5 with
    // `each="a b"` gets a, b, a, b, a.
    if (has("each")) placed.emplace(items.size());
    if (has("repeat")) placed.emplace(Count(Numbers(read("repeat"), 1, 1)[0]));
    if (has("ring")) placed = Ring(Numbers(read("ring"), 1, 3));
    if (has("grid")) placed = Grid(Numbers(read("grid"), 4, 5));
    if (has("scatter")) placed = Scatter(Numbers(read("scatter"), 2, 3), dice);

    std::vector<Copy> copies = placed.value_or(std::vector<Copy>(1));
    const auto step = has("step") ? Numbers(read("step"), 2, 2) : std::vector<float>();
    const int count = static_cast<int>(copies.size());
    for (int i = 0; i < count; ++i) {
        Scope& own = copies[i].scope;
        if (placed) {
            own.insert({{"i", Written(i)},
                        {"n", Written(i + 1)},
                        {"count", Written(count)},
                        {"t", Written(i / std::max(1.0, count - 1.0))}});
            if (!items.empty()) own["item"] = items[i % items.size()];
            NameItem(own, Words(element.attribute("as").value()), own[items.empty() ? "i" : "item"]);
        }
        // insert keeps what is already there, so a copy's own names hide outer ones, such as the
        // `i` of an enclosing repeat.
        own.insert(scope.begin(), scope.end());
        if (!step.empty()) copies[i].transform.insert(0, Moved(Vec2(step[0], step[1]) * static_cast<float>(i)));
    }
    // Runs once the names are set, so it can test `i`; `count` and `n` still number the copies
    // from before. Mirroring follows, so a dropped copy gets no image either.
    if (has("if")) {
        const std::string condition = fmt::format("$({})", element.attribute("if").value());
        std::erase_if(copies, [&](const Copy& copy) { return Substitute(condition, copy.scope, dice) == "0"; });
    }
    Mirror(copies, read("mirror"));
    return copies;
}

void BindParams(pugi::xml_node element, Scope& scope, Dice& dice, const std::vector<std::string>& given) {
    std::size_t next = 0, used = 0;
    for (const auto& param : Words(element.attribute("params").value())) {
        const auto equals = param.find('=');
        if (equals == param.npos) throw std::invalid_argument(fmt::format("the param \"{}\" needs =value", param));
        // The equals sign is part of the match, so `r` does not take `rx=5`.
        const auto named = std::ranges::find_if(
            given, [&](const auto& each) { return each.starts_with(param.substr(0, equals + 1)); });
        std::string value;
        if (named != given.end()) {
            value = named->substr(equals + 1);
            ++used;
        } else if (next < given.size() && !Contains(given[next], "=")) {
            // Values without a name fill the params in order and have to come before named ones,
            // as `next` does not step over those.
            value = given[next++];
            ++used;
        } else {
            // Defaults see the params bound before them: with `r=10 d=$(r*2)`, `d` becomes 20.
            value = Substitute(param.substr(equals + 1), scope, dice);
        }
        scope[param.substr(0, equals)] = value;
    }
    // A value left over is surplus, misspelt or given twice.
    if (used < given.size()) {
        throw std::invalid_argument(fmt::format("{} takes \"{}\", not ({})", element.attribute("id").value(),
                                                element.attribute("params").value(), Join(given, ", ")));
    }
}

bool HasParam(pugi::xml_node element, std::string_view name) {
    return std::ranges::any_of(Words(element.attribute("params").value()),
                               [&](const std::string& param) { return param.substr(0, param.find('=')) == name; });
}

} // namespace dawdle::bake::svg
