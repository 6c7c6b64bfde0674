/*
 * Translates between content values and the field types of components. The ReadValue overloads
 * fill a field in place or throw a ContentError that carries the offending value, and the
 * WriteValue overloads give lists that the readers accept. Vectors share one pair of templates,
 * and enums go through compiler-made signatures that hold their names.
 */
#include "engine/core/fields.h"

#include "engine/core/strings.h"

namespace dawdle {
namespace {

template <class Vector>
void ReadVector(const Value& value, Vector& out) {
    using Number = typename Vector::value_type;
    if (!value.IsList()) {
        // A single number fills the whole vector, so 2 becomes (2, 2, 2) for a Vec3.
        out = Vector(ValueAs<Number>(value));
        return;
    }
    const auto& items = value.Items();
    if (std::ssize(items) > out.length())
        throw ContentError(value, fmt::format("expected at most {} numbers", out.length()));
    // Axes that the list leaves out keep what they held: [1, 2] read into (0, 0, 5) gives (1, 2,
    // 5).
    for (int axis = 0; axis < std::ssize(items); ++axis) out[axis] = ValueAs<Number>(items[axis]);
}

template <class Vector>
Value WriteVector(const Vector& vector) {
    Value list = Value::List();
    for (int axis = 0; axis < vector.length(); ++axis) list.Items().emplace_back(vector[axis]);
    return list;
}

/// "Name" from "... [Enumerator = dawdle::Kind::Name]"; empty for a number that has no name, "(dawdle::Kind)7".
std::string_view EnumeratorName(std::string_view signature) {
    // Drops the closing bracket, so that the name is what follows the last space, colon or ')'.
    // For "(dawdle::Kind)7" that is "7", whose digit marks a number without an enumerator.
    signature.remove_suffix(1);
    const auto name = signature.substr(signature.find_last_of(" :)") + 1);
    return std::isdigit(static_cast<unsigned char>(name.front())) ? std::string_view() : name;
}

std::string Simplified(std::string_view name) {
    // Case, hyphens and underscores do not count in a comparison, so "ease-in_out" equals
    // "EaseInOut".
    std::string simple = ToLower(name);
    std::erase_if(simple, [](char letter) { return letter == '-' || letter == '_'; });
    return simple;
}

} // namespace

void detail::ThrowUnknownField(const Value::Entry& entry, const std::vector<std::string_view>& known) {
    throw ContentError(entry.value,
                       fmt::format("unknown field \"{}\"; there are: {}", entry.key, fmt::join(known, ", ")));
}

int detail::ReadEnum(const Value& value, std::span<const std::string_view> signatures) {
    // Numbers are taken as they are, without a check that an enumerator has that value.
    if (value.IsNumber()) return value.AsInt();
    const std::string wanted = Simplified(value.AsText());
    std::vector<std::string_view> names;
    for (int number = 0; number < std::ssize(signatures); ++number) {
        const auto name = EnumeratorName(signatures[number]);
        if (name.empty()) continue;
        // A signature's index is the enumerator's number, so gaps are skipped but still counted.
        if (Simplified(name) == wanted) return number;
        names.push_back(name);
    }
    throw ContentError(value, fmt::format("{} is none of: {}", value.ToString(), fmt::join(names, ", ")));
}

Value detail::WriteEnum(int number, std::span<const std::string_view> signatures) {
    const auto name = number >= 0 && number < std::ssize(signatures) ? EnumeratorName(signatures[number]) : "";
    // A number without a name is written as a number, which ReadEnum takes back.
    return name.empty() ? Value(number) : Value(std::string(name));
}

std::string detail::PathOf(const Tracked* target) {
    // A component has no path of its own and is named by its object. A null target or one of
    // another kind gives an empty text.
    if (const auto* component = dynamic_cast<const Component*>(target)) target = component->object.get();
    const auto* object = dynamic_cast<const Object*>(target);
    return object ? object->Path() : std::string();
}

void ReadValue(const Value& value, bool& out, const ReadContext&) {
    out = value.AsBool();
}

void ReadValue(const Value& value, std::string& out, const ReadContext&) {
    out = value.AsText();
}

void ReadValue(const Value& value, Vec2& out, const ReadContext&) {
    ReadVector(value, out);
}

void ReadValue(const Value& value, Vec3& out, const ReadContext&) {
    ReadVector(value, out);
}

void ReadValue(const Value& value, Vec4& out, const ReadContext&) {
    ReadVector(value, out);
}

void ReadValue(const Value& value, glm::ivec2& out, const ReadContext&) {
    ReadVector(value, out);
}

void ReadValue(const Value& value, Quat& out, const ReadContext&) {
    // A lone number is a turn about z, the usual case in 2D; a list gives the Euler angles.
    out = FromEuler(value.IsList() ? ValueAs<Vec3>(value) : Vec3{0, 0, value.AsFloat()});
}

void ReadValue(const Value& value, Color& out, const ReadContext&) {
    // A name with an alpha, such as ["coral", 0.5], has to be tested before the plain list of
    // numbers, which would fail on the text.
    if (value.IsList() && value.Items().size() == 2 && value.Items()[0].IsText()) {
        out = ValueAs<Color>(value.Items()[0]).WithAlpha(value.Items()[1].AsFloat());
    } else if (value.IsList()) {
        // Starting from ones keeps alpha at 1 when the list has three numbers.
        const Vec4 channels = ValueAs(value, Vec4(1));
        out = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto color = Color::Parse(value.AsText())) {
        out = *color;
    } else {
        throw ContentError(value, fmt::format("{} is no colour (a \"#rrggbb\" needs its quotes)", value.ToString()));
    }
}

void ReadValue(const Value& value, Rect& out, const ReadContext&) {
    const auto numbers = ValueAs<std::array<float, 4>>(value);
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(const Value& value, Curve& out, const ReadContext&) {
    if (value.IsText() && (value.AsText() == "linear" || value.AsText() == "smooth")) {
        out = value.AsText() == "linear" ? Curve::Linear() : Curve::EaseInOut();
        return;
    }
    out.keys.clear();
    for (const Value& item : value.Items()) {
        const Vec4 key = ValueAs<Vec4>(item);
        // Times must rise strictly, which also keeps the division for the tangents below away from
        // zero.
        if (!out.keys.empty() && key.x <= out.keys.back().time) throw ContentError(item, "a curve's times must rise");
        out.keys.push_back({key.x, key.y, key.z, key.w});
    }
    // The first and last keys lack a neighbour on one side, so they keep the tangents they were
    // read with.
    for (std::size_t index = 1; index + 1 < out.keys.size(); ++index) {
        // A key with more than two numbers brings its own tangents.
        if (value.Items()[index].Items().size() > 2) continue;
        auto &before = out.keys[index - 1], &key = out.keys[index], &after = out.keys[index + 1];
        // Level at a peak or a plateau, so that the curve does not swing past its keys there.
        const bool turns = (key.value - before.value) * (after.value - key.value) <= 0;
        // Otherwise the slope is that between the neighbours: for keys (0, 0), (1, 1), (3, 2) the
        // middle one gets 2 / 3. For (0, 0), (1, 1), (2, 0) the product above is -1, so it gets 0.
        key.inTangent = key.outTangent = turns ? 0 : (after.value - before.value) / (after.time - before.time);
    }
}

int ReadLayer(const Value& value) {
    const int layer = value.IsNumber() ? value.AsInt() : LayerNamed(value.AsText());
    // Catches both a number out of range and a name for which the lookup gave no valid layer.
    if (layer < 0 || layer >= kLayerCount) throw ContentError(value, value.ToString() + " is no layer");
    return layer;
}

void ReadValue(const Value& value, LayerMask& out, const ReadContext&) {
    // The mask is set afresh, so layers from a default do not linger beside the listed ones.
    out.bits = value.IsText() && value.AsText() == "all" ? ~0u : 0;
    if (value.IsText() && (value.AsText() == "all" || value.AsText() == "none")) return;
    for (const Value& item : ValueAs<std::vector<Value>>(value)) out = out | LayerMask::Only(ReadLayer(item));
}

void ReadValue(const Value& value, Value& out, const ReadContext&) {
    out = value;
}

Value WriteValue(const Vec2& vector) {
    return WriteVector(vector);
}

Value WriteValue(const Vec3& vector) {
    return WriteVector(vector);
}

Value WriteValue(const Vec4& vector) {
    return WriteVector(vector);
}

Value WriteValue(const Quat& rotation) {
    // Written as three Euler angles, the list form that the rotation reader expects.
    return WriteVector(ToEuler(rotation));
}

Value WriteValue(const Color& color) {
    // Four numbers rather than a palette name or hex text, so channels are not rounded to 8 bits.
    return WriteVector(color.ToVec4());
}

Value WriteValue(const Rect& rect) {
    // The order must match the one in which the Rect reader takes its four numbers.
    return WriteVector(Vec4{rect.x, rect.y, rect.width, rect.height});
}

} // namespace dawdle
