/*
 * Turns a tree with placeholders into a plain one. ExpandDocument collects the variables and hands
 * the tree to Expand, which sends list items and map values through Unroll or ExpandIfWanted.
 * These call back through Emit once for each copy that survives, together with the variables that
 * hold for it, and Expand puts the copies into the new list or map. Sources are passed on to the
 * new values, so that a fault can still name the place where the text was written.
 */
#include "bake/expand.h"

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace dawdle::bake {
namespace {

/// The length of the `$name` or `$(...)` that the text starts with; 0 when there is none.
std::size_t PlaceholderLength(std::string_view text) {
    if (text.size() < 2 || text[0] != '$') return 0;
    std::size_t end = 2;
    if (text[1] == '(') {
        // Nested parentheses are counted, so "$(a*(b+1)) m" gives 10 and the rest stays text.
        for (int depth = 1; depth > 0; ++end) {
            if (end == text.size()) {
                throw std::invalid_argument("\")\" is missing: an expression closes on the line where it opens");
            }
            depth += (text[end] == '(') - (text[end] == ')');
        }
        return end;
    }
    // A name must start with a letter, so "$5" and "$$" are no placeholders.
    if (!std::isalpha(static_cast<unsigned char>(text[1]))) return 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    return end;
}

/// A text that is one placeholder becomes that value, of whatever kind.
Value ExpandText(const Value& value, const std::string& text, const Variables& variables) {
    try {
        const std::size_t length = PlaceholderLength(text);
        const Value head = length > 0 ? EvaluateValue(text.substr(0, length), variables) : Value();
        // With n = 3, "$n" stays the number 3, while "$n m" goes through Interpolate and becomes a
        // text.
        Value result = length > 0 && length == text.size() ? head : Value(Interpolate(text, variables));
        // A name that starts with a variable is looked up from the file that gave the variable.
        result.SetSource(head.File().empty() || head.IsNumber() ? value : head);
        return result;
    } catch (const std::invalid_argument& error) {
        // The calculator knows no file or line, so its error is raised again with the place of the
        // value.
        throw ContentError(value, error.what());
    }
}

/// What `repeat:` may say.
struct Repetition {
    std::optional<int> count;
    std::optional<glm::ivec2> grid; ///< columns and rows
    std::optional<std::vector<Value>> each;
    std::optional<float> ring; ///< radius
    Vec3 step{};
    bool centered = false;
    float start = 0, arc = 360;    ///< of a ring, in degrees
    bool turn = false;             ///< a ring's copies turn with it
    bool flat = false;             ///< grids and rings lie in x and z
    std::string as = "i";          ///< the name of the index
    std::string into = "position"; ///< the key, or dotted path of keys, that is offset
    FIELDS(count, grid, each, ring, step, centered, start, arc, turn, flat, as, into);

    // When several are given, `count` wins over `grid`, and `grid` over `each`.
    int Count() const { return count ? *count : grid ? grid->x * grid->y : each ? static_cast<int>(each->size()) : 0; }
    // A full circle is divided by the count, since its end is its start: 4 copies stand at 0, 90,
    // 180 and 270. Another arc reaches its end: 3 copies over 180 stand at 0, 90 and 180. The
    // lower limit of 1 avoids dividing by zero for a single copy.
    float Angle(int index) const { return start + arc * index / std::max(arc == 360 ? Count() : Count() - 1, 1); }

    Vec3 Offset(int index) const {
        // Centered, 3 copies with a step of 2 lie at -2, 0 and 2.
        if (!grid && !ring) return step * (index - (centered ? (Count() - 1) / 2.f : 0));
        const Vec2 cell =
            grid ? Vec2(index % grid->x, index / grid->x) - (centered ? Vec2(*grid - 1) / 2.f : Vec2(0)) : Vec2(0);
        // A ring takes precedence over the cell of a grid. In a grid, x and y of `step` are the
        // spacing, even when `flat` turns the second one into z.
        const Vec2 inPlane = ring ? Rotated({*ring, 0}, Angle(index)) : cell * Vec2(step);
        return flat ? Vec3{inPlane.x, 0, inPlane.y} : Vec3(inPlane, 0);
    }

    void Bind(int index, Variables& variables) const {
        variables[as] = index;
        variables["n"] = index + 1;
        variables["count"] = Count();
        if (grid) {
            variables["col"] = index % grid->x;
            variables["row"] = index / grid->x;
        }
        if (ring) variables["angle"] = Angle(index);
        if (!each) return;
        // The items start over when `count` exceeds them: 5 copies of 3 items use 0, 1, 2, 0, 1.
        const Value& item = variables["item"] = (*each)[index % each->size()];
        if (!item.IsMap()) return;
        // The keys of a map become variables themselves. They are set last, so they hide an index
        // or count of the same name.
        for (const auto& entry : item.Entries()) variables[entry.key] = entry.value;
    }
};

// Adds to the vector at the dotted path and creates keys that are missing, which count as zero. A
// rotation given as a single number turns about z.
void AddTo(Value& node, const std::string& dottedKey, Vec3 offset, bool isRotation) {
    Value* target = &node;
    for (const auto& key : Split(dottedKey, '.')) {
        if (!target->Find(key)) target->Set(key, {});
        target = target->Find(key);
    }
    const Vec3 base = target->IsNull()                   ? kZero
                      : isRotation && target->IsNumber() ? Vec3{0, 0, target->AsFloat()}
                                                         : ValueAs<Vec3>(*target);
    const Vec3 sum = base + offset;
    // A position stays two-dimensional unless it had three numbers or the offset has depth: [1, 1]
    // plus (2, 0, 0) gives [3, 1].
    const bool hasDepth = isRotation || offset.z != 0 || (target->IsList() && target->Items().size() == 3);
    *target = hasDepth ? WriteValue(sum) : WriteValue(Vec2(sum));
    target->SetSource(node);
}

using Emit = std::function<void(Value, const Variables&)>;

void ExpandIfWanted(const Value& node, const Variables& variables, const Emit& emit) {
    const Value* condition = node.Find("if");
    if (!condition) return emit(Expand(node, variables), variables);
    // The condition is expanded before the rest, so a dropped node is not evaluated and its
    // expressions cannot fail.
    const Value verdict = Expand(*condition, variables);
    // Any text keeps the node, even an empty one, unlike in the conditions of an expression.
    if (verdict.IsNull() || (verdict.IsBool() && !verdict.AsBool()) || (verdict.IsNumber() && verdict.AsNumber() == 0))
        return;
    Value kept = node;
    kept.Erase("if");
    emit(Expand(kept, variables), variables);
}

void Unroll(const Value& node, const Variables& variables, const Emit& emit) {
    const Value* written = node.Find("repeat");
    if (!written) return ExpandIfWanted(node, variables, emit);
    // The rule is expanded with the outer variables, so it cannot use the index it defines.
    const Value rule = Expand(*written, variables);
    const Repetition repetition = rule.IsMap() ? ValueAs<Repetition>(rule) : Repetition{.count = rule.AsInt()};
    if (!repetition.count && !repetition.grid && !repetition.each)
        throw ContentError(rule, "repeat needs count, grid or each");
    // This must come before the loop, where Bind and Offset take the remainder by the columns or
    // the number of items.
    if ((repetition.grid && repetition.grid->x < 1) || (repetition.each && repetition.each->empty())) return;

    Value body = node;
    body.Erase("repeat");
    Variables inner = variables;
    for (int index = 0; index < repetition.Count(); ++index) {
        repetition.Bind(index, inner);
        // `if` is still in the body and is judged for each copy: with 4 copies, "$(i % 2)" keeps
        // those with index 1 and 3.
        ExpandIfWanted(body, inner, [&](Value copy, const Variables&) {
            if (repetition.ring || repetition.step != kZero)
                AddTo(copy, repetition.into, repetition.Offset(index), false);
            if (repetition.turn)
                AddTo(copy, "rotation", (repetition.flat ? kDown : kForward) * repetition.Angle(index), true);
            // `yield` lets a copy become something other than the map that holds it, such as a
            // plain number.
            const Value* yielded = copy.Find("yield");
            emit(yielded ? *yielded : std::move(copy), inner);
        });
    }
}

} // namespace

std::string Interpolate(std::string_view text, const Variables& variables) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = PlaceholderLength(text);
        if (length > 0) {
            result += EvaluateValue(text.substr(0, length), variables).AsText();
        } else {
            result += text[0];
        }
        // At "$$" one dollar sign was added and two are skipped, so "$$n" comes out as "$n".
        // Inserted values are not searched again.
        text.remove_prefix(length > 0 ? length : text.starts_with("$$") ? 2 : 1);
    }
    return result;
}

Value Expand(const Value& value, const Variables& variables) {
    if (value.IsText() && Contains(value.AsText(), "$")) return ExpandText(value, value.AsText(), variables);
    if (!value.IsList() && !value.IsMap()) return value;

    Value result = value.IsList() ? Value::List() : Value::Map();
    result.SetSource(value);
    if (value.IsList()) {
        for (const Value& item : value.Items()) {
            // Copies are spliced into the list in place, and a dropped item leaves no gap.
            Unroll(item, variables, [&](Value copy, const Variables&) { result.Items().push_back(std::move(copy)); });
        }
        return result;
    }
    for (const auto& entry : value.Entries()) {
        const auto add = [&](Value copy, const Variables& scope) {
            // The key is expanded with the variables of the copy, so "lamp$i" gives each copy its
            // own key.
            result.Set(ExpandText(entry.value, entry.key, scope).AsText(), std::move(copy));
        };
        // In a map only a key that varies can be repeated.
        if (Contains(entry.key, "$")) {
            Unroll(entry.value, variables, add);
        } else {
            ExpandIfWanted(entry.value, variables, add);
        }
    }
    return result;
}

Value ExpandDocument(Value document, const Value& given) {
    // This is a copy, because the next line removes the original from the document.
    const Value params = document.Find("params") ? document.At("params") : Value();
    document.Erase("params");
    Variables variables;
    std::vector<std::string_view> names;
    for (const auto& [name, fallback] : params.Entries()) {
        const Value* chosen = given.Find(name);
        // Defaults may use the parameters listed before them. A given value is taken as it is,
        // without being expanded.
        variables[name] = chosen ? *chosen : Expand(fallback, variables);
        names.push_back(name);
    }
    for (const auto& entry : given.Entries()) {
        // A given name that `params` does not declare is an error, which catches misspelled ones.
        if (!params.Find(entry.key)) detail::ThrowUnknownField(entry, names);
    }
    return Expand(document, variables);
}

} // namespace dawdle::bake
