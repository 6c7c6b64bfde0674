/*
 * Picks the reader, writer or copier of a field at compile time from its static type; containers
 * and records call the same functions again for their parts. `FIELDS` gives a struct a
 * `VisitFields` that hands a visitor each name with its member pointer, and reading, writing and
 * retargeting all go through it. Reading works on what `out` already holds, so record fields and
 * map keys that a template leaves out keep their values, while lists are replaced. Copying assigns
 * first and then redirects references through a `Remap`, which must already know all the copies.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

// How each type of field is read from a template, shown to a script and copied. A new type needs only a
// `ReadValue` overload beside it; `WriteValue` and `CopyValue` have defaults.
namespace dawdle {

// The preprocessor does not expand a macro inside itself, so the loop over a list is made of
// repeated scans. Each scan turns one postponed `DAWDLE_EACH_AGAIN` into the next step. The
// nesting sets how long a list may be: `DAWDLE_RESCAN4` is entered 2 * 4 * 4 * 4 = 128 times, and
// a list that outlasts the scans leaves macro names behind that do not compile.
#define DAWDLE_PARENS ()
#define DAWDLE_RESCAN4(...) __VA_ARGS__
#define DAWDLE_RESCAN3(...) DAWDLE_RESCAN4(DAWDLE_RESCAN4(DAWDLE_RESCAN4(DAWDLE_RESCAN4(__VA_ARGS__))))
#define DAWDLE_RESCAN2(...) DAWDLE_RESCAN3(DAWDLE_RESCAN3(DAWDLE_RESCAN3(DAWDLE_RESCAN3(__VA_ARGS__))))
#define DAWDLE_RESCAN1(...) DAWDLE_RESCAN2(DAWDLE_RESCAN2(DAWDLE_RESCAN2(DAWDLE_RESCAN2(__VA_ARGS__))))
#define DAWDLE_RESCAN(...) DAWDLE_RESCAN1(DAWDLE_RESCAN1(__VA_ARGS__))
#define DAWDLE_EACH(macro, ...) __VA_OPT__(DAWDLE_RESCAN(DAWDLE_EACH_STEP(macro, __VA_ARGS__)))
// For (m, a, b) this gives m(a) followed by `DAWDLE_EACH_AGAIN ()(m, b)`. The name is not yet next
// to its parentheses when it is scanned, so it waits for the following scan, which yields m(b).
// After the last argument `__VA_OPT__` drops the tail and the chain ends.
#define DAWDLE_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(DAWDLE_EACH_AGAIN DAWDLE_PARENS(macro, __VA_ARGS__))
#define DAWDLE_EACH_AGAIN() DAWDLE_EACH_STEP
#define DAWDLE_VISIT_FIELD(field) visitor(#field, &Self::field);

/// Inside a plain struct, lists the fields that a template may set. An `OnRead(const Value&)` method runs afterwards.
#define FIELDS(...)                                               \
    template <class Self, class Visitor>                          \
    static void VisitFields([[maybe_unused]] Visitor&& visitor) { \
        DAWDLE_EACH(DAWDLE_VISIT_FIELD, __VA_ARGS__)              \
    }                                                             \
    using HasFields = void

// A struct that publicly inherits `HasFields` passes too, and is visited with its base's list
// unless it has its own.
template <class T>
concept Record = requires { typename T::HasFields; };

/// Where a value is read: "@name" references start from `holder`.
struct ReadContext {
    Ref<Object> holder;
};

/// Leads from the originals of a copied tree to their copies.
struct Remap {
    // The key is the lifetime key of the original. Objects and components share the map, hence the
    // common base.
    std::unordered_map<std::uint64_t, Tracked*> copies;

    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        // A target outside the copied tree is not in the map, so the reference goes on pointing at
        // the original target.
        const auto found = copies.find(original.lifetime().Key());
        return found == copies.end() ? original : Ref<T>(dynamic_cast<T*>(found->second));
    }
};

namespace detail {
using TrackedTest = bool (*)(Tracked*);
/// What "@name", "@parent/*" or "file.yaml" names: for each object, itself or its component that passes the test.
std::vector<Tracked*> ResolveReference(const Value& value, const ReadContext& context, TrackedTest test);
std::string PathOf(const Tracked* target);
[[noreturn]] void ThrowUnknownField(const Value::Entry& entry, const std::vector<std::string_view>& known);
int ReadEnum(const Value& value, std::span<const std::string_view> signatures);
Value WriteEnum(int number, std::span<const std::string_view> signatures);

/// The compiler spells out an enumerator in the signature of a function it is a template argument of.
template <auto Enumerator>
constexpr const char* Signature() {
    // For a number without an enumerator the signature shows a cast instead of a name, which is
    // how gaps in an enum can be told apart.
    return __PRETTY_FUNCTION__;
}
// Enumerators that are negative or above 39 get no signature and so have no name here.
inline constexpr int kNamedEnumerators = 40;
template <class E>
inline constexpr auto kEnumSignatures = []<int... N>(std::integer_sequence<int, N...>) {
    // The index is the enumerator's number: element 3 holds the signature for `static_cast<E>(3)`.
    return std::array<std::string_view, sizeof...(N)>{Signature<static_cast<E>(N)>()...};
}(std::make_integer_sequence<int, kNamedEnumerators>{});

// Its address serves as a `TrackedTest`, so that `ResolveReference` can filter by type without
// being a template.
template <class T>
bool Is(Tracked* target) {
    return dynamic_cast<T*>(target) != nullptr;
}
} // namespace detail

/// A layer's name or number.
int ReadLayer(const Value& value);
void ReadValue(const Value& value, bool& out, const ReadContext& context);
void ReadValue(const Value& value, std::string& out, const ReadContext& context);
// One number sets every axis; a shorter list leaves the last axes as they are.
void ReadValue(const Value& value, Vec2& out, const ReadContext& context);
void ReadValue(const Value& value, Vec3& out, const ReadContext& context);
void ReadValue(const Value& value, Vec4& out, const ReadContext& context);
void ReadValue(const Value& value, glm::ivec2& out, const ReadContext& context);
/// Euler angles, or one number for a turn about z.
void ReadValue(const Value& value, Quat& out, const ReadContext& context);
/// A name or "#rrggbb", [name, alpha], or channels from 0 to 1.
void ReadValue(const Value& value, Color& out, const ReadContext& context);
void ReadValue(const Value& value, Rect& out, const ReadContext& context);
void ReadValue(const Value& value, Curve& out, const ReadContext& context);
void ReadValue(const Value& value, LayerMask& out, const ReadContext& context);
void ReadValue(const Value& value, EventBase& out, const ReadContext& context);
void ReadValue(const Value& value, Value& out, const ReadContext& context);

template <class T>
    requires std::is_arithmetic_v<T>
void ReadValue(const Value& value, T& out, const ReadContext&) {
    const double number = value.AsNumber();
    // NaN fails here as well, since it is unequal to itself. Infinity passes and is caught by the
    // range test below.
    if (std::is_integral_v<T> && number != std::floor(number)) throw ContentError(value, "expected a whole number");
    if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        // The upper bound is exclusive because the largest 64-bit integers have no exact double.
        // For an 8-bit unsigned type the test is number >= 256; for a signed 64-bit one the limit
        // rounds to 2^63, and adding 1 leaves it there, so 2^63 itself is still refused before the
        // cast could overflow.
        if (number < static_cast<double>(Limits::min()) || number >= static_cast<double>(Limits::max()) + 1)
            throw ContentError(value, "the number is out of range");
    }
    out = static_cast<T>(number);
}

/// By name in any case (values 0 to 39), or by number.
template <class T>
    requires std::is_enum_v<T>
void ReadValue(const Value& value, T& out, const ReadContext&) {
    out = static_cast<T>(detail::ReadEnum(value, detail::kEnumSignatures<T>));
}

template <class T>
void ReadValue(const Value& value, Ref<T>& out, const ReadContext& context) {
    // Finding nothing is no error at this point and leaves the reference null; only more than one
    // match throws.
    const auto found = detail::ResolveReference(value, context, detail::Is<T>);
    if (found.size() > 1) throw ContentError(value, "expected one object, not a list");
    out = found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

/// A single value counts as a list of one.
template <class T>
void ReadValue(const Value& value, std::vector<T>& out, const ReadContext& context) {
    out.clear();
    // Null takes the `Items()` path, so it does not count as a list of one null. `out` is already
    // cleared, so an element that throws leaves the earlier ones in place.
    for (const Value& item : value.IsList() || value.IsNull() ? std::span(value.Items()) : std::span(&value, 1)) {
        T element{};
        ReadValue(item, element, context);
        out.push_back(std::move(element));
    }
}

template <class T>
void ReadValue(const Value& value, std::vector<Ref<T>>& out, const ReadContext& context) {
    out.clear();
    for (const Value& item : value.IsList() || value.IsNull() ? std::span(value.Items()) : std::span(&value, 1)) {
        if (item.IsNull()) out.emplace_back();
        for (Tracked* found : detail::ResolveReference(item, context, detail::Is<T>))
            out.emplace_back(dynamic_cast<T*>(found));
    }
}

template <class T, std::size_t N>
void ReadValue(const Value& value, std::array<T, N>& out, const ReadContext& context) {
    // Read aside first, so that a wrong length or a bad element leaves `out` untouched. For
    // references, N counts the objects found, not the items written.
    std::vector<T> items;
    ReadValue(value, items, context);
    if (items.size() != N) throw ContentError(value, "expected a list of " + std::to_string(N));
    std::move(items.begin(), items.end(), out.begin());
}

template <class T>
void ReadValue(const Value& value, std::optional<T>& out, const ReadContext& context) {
    if (value.IsNull()) return out.reset();
    // A value that is already there is the starting point, so a record inside keeps the fields
    // that the template does not name.
    ReadValue(value, out ? *out : out.emplace(), context);
}

template <class T, class Order>
void ReadValue(const Value& value, std::map<std::string, T, Order>& out, const ReadContext& context) {
    // Merges instead of replacing: other keys stay, a new key starts from a default `T`, and a
    // repeated key is read again over the first result.
    for (const auto& entry : value.Entries()) ReadValue(entry.value, out[entry.key], context);
}

template <Record T>
void ReadValue(const Value& value, T& out, const ReadContext& context) {
    for (const auto& entry : value.Entries()) {
        // Collects the field names that differ from this key. With fields `speed` and `size`, the
        // key "size" leaves only "speed" here; the key "sise" matches neither, so both names reach
        // the error.
        std::vector<std::string_view> others;
        bool known = false;
        T::template VisitFields<T>([&](std::string_view name, auto field) {
            if (name != entry.key) return others.push_back(name);
            ReadValue(entry.value, out.*field, context);
            known = true;
        });
        if (!known) detail::ThrowUnknownField(entry, others);
    }
    // Runs once after the last entry, also for a map without entries, but not when an entry has
    // thrown.
    if constexpr (requires { out.OnRead(value); }) out.OnRead(value);
}

/// `value` as a `T`, starting from `result`.
template <class T>
T ValueAs(const Value& value, T result = {}) {
    // The context has no holder, so there is no object for an "@name" reference to start from.
    ReadValue(value, result, ReadContext{});
    return result;
}

Value WriteValue(const Vec2& vector);
Value WriteValue(const Vec3& vector);
Value WriteValue(const Vec4& vector);
Value WriteValue(const Quat& rotation);
Value WriteValue(const Color& color);
Value WriteValue(const Rect& rect);

/// An object's path, or null.
template <class T>
Value WriteValue(const Ref<T>& ref) {
    return ref ? Value(detail::PathOf(dynamic_cast<const Tracked*>(ref.get()))) : Value();
}

template <class T>
Value WriteValue(const T& field) {
    // The cases overlap, so their order decides. Enums come first because an unscoped one also
    // converts to a number and could lose its name.
    if constexpr (std::is_enum_v<T>) {
        return detail::WriteEnum(static_cast<int>(field), detail::kEnumSignatures<T>);
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return field;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        // Has to stand before the range case, where a text would become a list of its characters.
        return std::string(field);
    } else if constexpr (Record<T>) {
        Value map = Value::Map();
        T::template VisitFields<T>(
            [&](std::string_view name, auto member) { map.Set(name, WriteValue(field.*member)); });
        return map;
    } else if constexpr (requires {
                             field.has_value();
                             *field;
                         }) {
        return field ? WriteValue(*field) : Value();
    } else if constexpr (requires { std::begin(field); }) {
        Value list = Value::List();
        for (const auto& item : field) list.Items().push_back(WriteValue(item));
        return list;
    } else {
        // A type that fits no case is shown as null instead of failing to compile.
        return {};
    }
}

void CopyBindings(const EventBase& from, EventBase& to, const Remap& remap);

/// Points the references inside `field` at the copies of their targets.
template <class T>
void Retarget(T& field, const Remap& remap) {
    // Fields that match no case, such as numbers and texts, hold no references and stay as
    // assigned.
    if constexpr (requires { field.lifetime(); }) {
        field = remap(field);
    } else if constexpr (std::derived_from<T, EventBase>) {
        // The bindings are built in a second event, so that none is read from the one being
        // written.
        T fresh;
        CopyBindings(field, fresh, remap);
        field = std::move(fresh);
    } else if constexpr (Record<T>) {
        T::template VisitFields<T>([&](std::string_view, auto member) { Retarget(field.*member, remap); });
    } else if constexpr (requires {
                             field.has_value();
                             *field;
                         }) {
        if (field) Retarget(*field, remap);
    } else if constexpr (requires { typename T::mapped_type; }) {
        // Must come before the range case, whose items would be key and value pairs; no case fits
        // a pair, so the references in it would be passed over.
        for (auto& entry : field) Retarget(entry.second, remap);
    } else if constexpr (requires {
                             std::begin(field);
                             requires std::is_class_v<typename T::value_type>;
                         }) {
        // Only class elements are visited. This skips work on plain numbers and keeps out
        // `std::vector<bool>`, whose items cannot bind to `auto&`.
        for (auto& item : field) Retarget(item, remap);
    }
}

template <class T>
void CopyValue(const T& from, T& to, const Remap& remap) {
    // After the assignment `to` still refers to the original's targets. If a field points at a
    // child that was copied too, `Retarget` moves it to the child's copy.
    to = from;
    Retarget(to, remap);
}

} // namespace dawdle
