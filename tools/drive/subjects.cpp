/*
 * Turns the words of a script into values read from the running app, and tests conditions on those
 * values. The Condition constructor splits the words into clauses but keeps both sides as raw
 * text; Holds passes that text to ReadSubject whenever it is called, so one condition can be
 * tested again as the game moves on. ReadSubject chooses between an object's property, a named
 * subject, a literal and a component's member. The named subjects live in one map, which the
 * Subject constructor fills. An std::invalid_argument means a mistake in the script and leaves
 * Condition::Holds, while other standard exceptions count there as false.
 */
#include <fnmatch.h>

#include <set>

#include "drive/probe.h"
#include "engine/audio/sound_output.h"
#include "engine/content/scenes.h"
#include "engine/core/loop.h"
#include "engine/device/device_calls.h"
#include "engine/device/settings.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/frame_painter.h"
#include "engine/render/text.h"

namespace dawdle::drive {
namespace {

using Reader = std::function<Value(const std::string&)>;

// The map is made on the first call, because Subject objects at namespace scope register while
// statics are still being set up, in an order between source files that the language leaves open.
std::map<std::string, Reader>& Subjects() {
    static std::map<std::string, Reader> subjects;
    return subjects;
}

// Null when nothing is stored under the key. A text that parses as a number becomes a scalar, so
// that it compares as a number.
Value Stored(const std::string& key) {
    const auto text = Settings::AsText(key);
    return !text ? Value() : ParseNumber(*text) ? Value::Scalar(*text) : Value(*text);
}

Value SoundsPlayed(const std::string& pattern) {
    int total = 0;
    for (const auto& [name, count] : SoundOutput::Played()) {
        // An empty pattern counts every sound; fnmatch returns 0 for a match, so "step*" adds up
        // the counts of all names that begin with "step".
        if (pattern.empty() || fnmatch(pattern.c_str(), name.c_str(), 0) == 0) total += count;
    }
    return total;
}

Value Count(const std::string& what) {
    if (what.starts_with('@')) return MatchObjects(what.substr(1), Inactive::Skip).size();
    // Without this check a misspelt component would just count as 0, and a script waiting for it
    // would wait in vain.
    if (!FindType(what)) throw std::invalid_argument("unknown component " + what);
    return std::ranges::count_if(AllObjects(), [&](const auto& object) { return bool(object->Get(what)); });
}

/// Whether a text holds a character of the Chinese scripts or their full-width signs.
bool HasChinese(std::string_view words) {
    // Decodes three-byte UTF-8 only. U+4E2D is E4 B8 AD: 4 << 12 is 0x4000, 0x38 << 6 is 0xE00,
    // and 0x2D makes 0x4E2D, which is in the first range. The index may move by single bytes,
    // since continuation bytes are below 0xE0 and get skipped.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto lead = static_cast<unsigned char>(words[i]);
        if (lead < 0xE0 || lead >= 0xF0 || i + 2 >= words.size()) continue;
        const unsigned code = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(words[i + 1]) & 0x3Fu) << 6 |
                              (static_cast<unsigned char>(words[i + 2]) & 0x3Fu);
        if ((code >= 0x2E80 && code < 0xA000) || (code >= 0xFF00 && code < 0xFFF0)) return true;
    }
    return false;
}

/// How many shown texts under the objects hold Chinese.
/// How tall the screen is drawn in this frame, as a share of the frame: less than 1 while room is kept under it.
Value DrawnScale(const std::string&) {
    const glm::ivec2 frame(Screen::Width(), Screen::Height());
    return static_cast<double>(ScreenArea(frame).height) / frame.y;
}

Value ChineseTexts(const std::string& what) {
    int total = 0;
    for (const auto& root : MatchObjects(what.substr(what.starts_with('@') ? 1 : 0), Inactive::Skip)) {
        for (const auto& text : root->GetAllInChildren<Text>()) total += HasChinese(text->Shown());
    }
    return total;
}

// Constructing each entry registers its reader in Subjects(). The reader gets the text between the
// brackets, or an empty one. "calls" takes one or two parts divided by a comma; the comma it
// appends is there to give a second, empty part when only one is written.
const Subject kSubjects[] = {
    {"stored", Stored},
    {"sounds", SoundsPlayed},
    {"count", Count},
    {"chinese", ChineseTexts},
    {"drawn", DrawnScale},
    {"playing", [](auto&) { return SoundOutput::PlayingCount(); }},
    {"sounding", [](auto&) { return SoundOutput::SoundingCount(); }},
    {"vibrations", [](auto&) { return DeviceCalls::Count("vibration"); }},
    {"calls", [](auto& which) { return DeviceCalls::Count(Split(which, ',')[0], Split(which + ",", ',')[1]); }},
    {"scene", [](auto&) { return Scenes::Current(); }},
    {"timescale", [](auto&) { return Time::Scale(); }},
    {"gravity", [](auto&) { return WriteValue(Physics3D::Gravity()); }},
    {"gravity2d", [](auto&) { return WriteValue(Physics2D::Gravity()); }},
    {"quitting", [](auto&) { return QuitRequested(); }},
};

/// Follows ".x", ".size", ".3" or ".key" into a list or a map.
Value Descend(Value value, std::span<const std::string> steps) {
    // Without steps the value comes back as it is. Maps are asked first, so "size" on a map is
    // looked up as a key.
    for (const std::string& step : steps) {
        if (value.IsMap()) {
            value = value.At(step);
        } else if (step == "size") {
            value = value.IsText() ? value.AsText().size() : value.Items().size();
        } else {
            // The letter is sought in both names of the components, and the smaller result wins
            // because a failed find gives npos: "z" gives 2 and npos, so 2; "g" gives npos and 1,
            // so 1.
            const auto index = ParseInt(step).value_or(
                std::min(std::string_view("xyzw").find(step), std::string_view("rgba").find(step)));
            value = value.Items().at(index);
        }
    }
    return value;
}

// The word comes without its "@": the first piece says which objects, the second which property,
// and the rest are steps into its value. "Door" alone asks for an active match, "Door.exists" also
// accepts an inactive one; both answer false when nothing matches.
Value ObjectProperty(const std::string& word) {
    static const std::set<std::string, std::less<>> kEdges{"left", "right", "bottom", "top"};
    const auto pieces = Split(word, '.');
    if (pieces.size() == 1) return !MatchObjects(word, Inactive::Skip).empty();
    const std::string& property = pieces[1];
    if (property == "exists") return !MatchObjects(pieces[0], Inactive::Include).empty();
    const auto object = ObjectAt(pieces[0]);
    const auto rest = std::span(pieces).subspan(2);
    if (property == "active") return object->ActiveInHierarchy();
    if (property == "name") return object->name;
    if (property == "children") return object->ChildCount();
    if (property == "angle") return DeltaAngle(0, object->Euler().z);
    if (property == "text") return object->GetInChildren<Text>()->Shown();
    if (property == "x" || property == "y" || property == "z") return object->Position()[property[0] - 'x'];
    if (property == "position") return Descend(WriteValue(object->Position()), rest);
    if (property == "local") return Descend(WriteValue(object->LocalPosition()), rest);
    if (property == "euler") return Descend(WriteValue(object->Euler()), rest);
    if (property == "scale") return Descend(WriteValue(object->LocalScale()), rest);
    // An edge is taken from the object's box on the screen, while "screen.x" further down follows
    // the point of its position. The edge's name is used up here, so only the steps after it are
    // left for Descend.
    if (property == "screen" && !rest.empty() && kEdges.contains(rest[0])) {
        const Rect box = ScreenBox(*object);
        const std::map<std::string, float> edges{
            {"left", box.x}, {"right", box.Max().x}, {"bottom", box.y}, {"top", box.Max().y}};
        return Descend(edges.at(rest[0]), rest.subspan(1));
    }
    if (property == "screen") return Descend(WriteValue(ScreenPoint(*object, object->Position())), rest);
    throw std::invalid_argument("objects have no property " + property);
}

// The comparison as floats lets a field holding 0.1f equal the literal 0.1 at tolerance 0, though
// as doubles they differ by about 1.5e-9. Lists must be of equal length, and the tolerance applies
// to each pair of items.
bool Near(const Value& a, const Value& b, double tolerance) {
    if (a.IsNumber() && b.IsNumber()) {
        return std::abs(a.AsNumber() - b.AsNumber()) <= tolerance || a.AsFloat() == b.AsFloat();
    }
    if (a.IsList() && b.IsList()) {
        return std::ranges::equal(a.Items(), b.Items(), [&](auto& x, auto& y) { return Near(x, y, tolerance); });
    }
    if (a.IsNull() != b.IsNull()) return false;
    return a.IsList() || a.IsMap() || b.IsList() || b.IsMap() ? a.ToString() == b.ToString() : a.AsText() == b.AsText();
}

// Lets the ordering comparisons work on a text that holds a number.
double AsNumber(const Value& value) {
    return value.IsText() ? Value::Scalar(value.AsText()).AsNumber() : value.AsNumber();
}

} // namespace

// A name that is already registered keeps its first reader, since emplace does not replace.
Subject::Subject(std::string name, Reader read) {
    Subjects().emplace(std::move(name), std::move(read));
}

// Quotes make the whole word one text, commas included, with \" and \n unescaped. Without them 1,2
// becomes a list of two scalars.
Value ReadLiteral(const std::string& word) {
    if (word.size() > 1 && word.starts_with('"') && word.ends_with('"')) {
        return ReplaceAll(ReplaceAll(word.substr(1, word.size() - 2), "\\\"", "\""), "\\n", "\n");
    }
    if (!Contains(word, ",")) return Value::Scalar(word);
    Value list = Value::List();
    for (const auto& piece : Split(word, ',')) list.Items().push_back(Value::Scalar(piece));
    return list;
}

// Quotes may surround parts of a name, so lookups use the word without them, while the raw word
// still tells a quoted text from a name.
Value ReadSubject(const std::string& raw) {
    const std::string word = ReplaceAll(raw, "\"", "");
    if (raw.starts_with('@')) {
        if (!Contains(word, ":")) return ObjectProperty(word.substr(1));
    } else {
        const auto bracket = word.find('(');
        const auto subject = raw.starts_with('"') ? Subjects().end() : Subjects().find(word.substr(0, bracket));
        if (subject != Subjects().end()) {
            // In "sounds(step*)" the bracket is at 6 of 13 characters, so the argument starts at 7
            // and has 13 - 6 - 2 = 5.
            return subject->second(bracket == std::string::npos ? ""
                                                                : word.substr(bracket + 1, word.size() - bracket - 2));
        }
        // A subject without an argument may be followed into: "gravity.x".
        const auto steps = Split(word, '.');
        const auto plain =
            steps.size() > 1 && bracket == std::string::npos ? Subjects().find(steps[0]) : Subjects().end();
        if (plain != Subjects().end()) return Descend(plain->second(""), std::span(steps).subspan(1));
        const Value literal = ReadLiteral(raw);
        // A bare word that reads as a number or another non-text value is a literal; one that
        // stays text is taken for a component's member below.
        if (raw.starts_with('"') || !literal.IsText()) return literal;
    }
    const Member member = FindMember(word);
    return Descend(member.info->Get(member.component), member.rest);
}

Condition::Condition(Words& words) {
    constexpr std::string_view kComparisons[] = {"==", "!=", "<", "<=", ">", ">=", "~", "contains"};
    constexpr double kNear = 0.05;
    do {
        Clause& clause = clauses.emplace_back();
        clause.negated = words.Take("not");
        clause.left = words.NextRaw();
        // In a do loop this goes on to the test at its end, so an "and" after a bare clause is
        // still taken.
        if (std::ranges::count(kComparisons, words.Peek()) == 0) continue;
        clause.comparison = words.Next();
        clause.right = words.NextRaw();
        if (clause.comparison == "~") clause.tolerance = words.Option("+-", kNear);
    } while (words.Take("and"));
}

bool Condition::Clause::Holds() const {
    const Value a = ReadSubject(left);
    // A clause without a comparison holds for true, for a number other than 0, and for anything
    // else that is not null.
    if (comparison.empty()) return a.IsBool() ? a.AsBool() : a.IsNumber() ? a.AsNumber() != 0 : !a.IsNull();
    const Value b = ReadSubject(right);
    if (comparison == "==" || comparison == "~") return Near(a, b, tolerance);
    if (comparison == "!=") return !Near(a, b, 0);
    if (comparison == "contains") return Contains(a.IsText() ? a.AsText() : a.ToString(), b.AsText());
    const double difference = AsNumber(a) - AsNumber(b);
    // The first character gives the direction and a closing "=" admits equality; no tolerance
    // applies here.
    return (comparison[0] == '<' ? difference < 0 : difference > 0) || (comparison.ends_with('=') && difference == 0);
}

bool Condition::Holds() const {
    try {
        // The exception passes out of all_of, so a clause that cannot be read makes the whole
        // condition false even after "not".
        return std::ranges::all_of(clauses, [](const Clause& clause) { return clause.Holds() != clause.negated; });
    } catch (const std::invalid_argument&) {
        throw; // the script is wrong, and waiting will not mend it
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the values anew, and puts an error's text beside its word instead of throwing, so a failed
// condition can still be described.
std::string Condition::Describe() const {
    const auto shown = [](const std::string& word) {
        try {
            const std::string value = ReadSubject(word).ToString();
            return value == word ? word : fmt::format("{} (which is {})", word, value);
        } catch (const std::exception& error) {
            return fmt::format("{} ({})", word, error.what());
        }
    };
    std::vector<std::string> texts;
    for (const Clause& clause : clauses) {
        texts.push_back((clause.negated ? "not " : "") + shown(clause.left));
        if (!clause.comparison.empty()) texts.back() += " " + clause.comparison + " " + shown(clause.right);
    }
    return Join(texts, " and ");
}

} // namespace dawdle::drive
