/*
 * Turns the words of a script into live objects, screen points, boxes and registered members. A
 * path is narrowed step by step to its matches, the first one is used, and its position reaches
 * the screen through its canvas or else through a camera chosen for it. Points and boxes share
 * that route, so they agree on where an object shows.
 */
#include <fnmatch.h>

#include "drive/probe.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace dawdle::drive {
namespace {

// Climbs from `other` to its root and counts the levels that hold `object` too. For an object at
// a/b/c, a camera at a/b/cam scores 2 (b and a) and one at a/cam scores 1.
int SharedDepth(Object& object, Ref<Object> other) {
    int depth = 0;
    for (; other; other = other->Parent()) depth += object.IsInside(other);
    return depth;
}

/// Of the cameras that show its layer, the closest in the tree; the main one and then the topmost win a tie.
Camera& CameraFor(Object& object) {
    Camera* best = nullptr;
    const auto rank = [&](Camera* camera) {
        return std::pair(SharedDepth(object, camera->object), camera == Camera::Main());
    };
    for (Camera* camera : Camera::All()) {
        if (camera->Shows(object) && !camera->Target() && (!best || rank(camera) >= rank(best))) best = camera;
    }
    if (!best) throw std::runtime_error("no camera shows " + object.Path());
    return *best;
}

Vec3 ReadNumbers(const std::string& text) {
    const Value numbers = ReadLiteral(text);
    if (!numbers.IsList()) throw std::runtime_error("expected a point such as 540,960 or @name, not " + text);
    return ValueAs<Vec3>(numbers);
}

/// Scripts give plain points on the screen that the UI is laid out for, which a taller one holds in its middle, as
/// the main canvas places an element anchored at its centre: on any screen 540,960 is the centre.
Vec2 FromDesignScreen(Vec2 point) {
    return point + Vec2(0, (Screen::Height() - Screen::kMinHeight) / 2.0f);
}

} // namespace

// Each step filters the candidates by name, then offers the children of the matches to the next
// step. The number after # starts at 1 and counts the matches of its step under all parents
// together: if two a hold two b each, "a/b#3" is the first b of the second a. A number out of
// range leaves no match.
std::vector<Ref<Object>> MatchObjects(std::string_view pattern, Inactive inactive) {
    const bool fromRoot = pattern.starts_with('/');
    std::vector<Ref<Object>> candidates = fromRoot ? RootObjects() : AllObjects(inactive), matches;
    for (const auto& step : Split(pattern.substr(fromRoot), '/')) {
        const auto halves = Split(step, '#');
        matches.clear();
        for (const auto& object : candidates) {
            if (!object->ActiveInHierarchy() && inactive == Inactive::Skip) continue;
            if (fnmatch(halves[0].c_str(), object->name.c_str(), 0) == 0) matches.push_back(object);
        }
        if (halves.size() > 1) {
            const int place = ParseInt(halves[1]).value_or(0);
            matches =
                place >= 1 && place <= std::ssize(matches) ? std::vector{matches[place - 1]} : decltype(matches)();
        }
        candidates.clear();
        for (const auto& object : matches) std::ranges::copy(object->ChildrenView(), std::back_inserter(candidates));
    }
    return matches;
}

Ref<Object> ObjectAt(std::string_view pattern) {
    // The second pass counts places anew with inactive objects among them: "row#3" with two active
    // rows finds nothing at first, then takes the third of all rows.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        if (const auto matches = MatchObjects(pattern, inactive); !matches.empty()) return matches.front();
    }
    throw std::runtime_error(fmt::format("there is no object {}", pattern));
}

Vec2 ScreenPoint(Object& object, Vec3 worldPoint) {
    const auto rect = object.GetInParents<UiRect>();
    if (rect && rect->RootCanvas()) return rect->WorldToScreen(worldPoint);
    return CameraFor(object).WorldToScreen(worldPoint);
}

Rect ScreenBox(Object& object) {
    // With low above high, the first point sets both. If no point comes they stay crossed, which
    // the check at the end relies on.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto include = [&](Vec3 worldPoint) {
        const Vec2 point = ScreenPoint(object, worldPoint);
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    if (const auto rect = object.Get<UiRect>()) {
        const Rect local = rect->LocalRect();
        for (const Vec2& corner :
             {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)})
            include(object.ToWorld({corner, 0}));
    } else {
        for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The bits of `corner` pick the low or high side of each axis: 5 is binary 101, so
                // x and z are high and y is low.
                const Vec3 pick(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
                include(bounds.Min() + bounds.size * pick);
            }
        }
    }
    if (low.x > high.x) throw std::runtime_error(object.Path() + " has no rectangle and draws nothing");
    return Rect::FromCorners(low, high);
}

Vec2 ReadPoint(const std::string& word) {
    constexpr std::string_view kWorld = "world:";
    if (word.starts_with(kWorld)) {
        if (!Camera::Main()) throw std::runtime_error("there is no main camera");
        return Camera::Main()->WorldToScreen(ReadNumbers(word.substr(kWorld.size())));
    }
    if (!word.starts_with('@')) return FromDesignScreen(ReadNumbers(word));

    // A + or ~ starts an offset only in a word with a comma, so a name may hold a plus when given
    // alone. "@a/b+10,-5" splits into the path a/b and the offset 10,-5.
    const auto mark = Contains(word, ",") ? word.find_first_of("+~") : std::string::npos;
    const auto object = ObjectAt(word.substr(0, mark).substr(1));
    if (!object->ActiveInHierarchy()) throw std::runtime_error(object->Path() + " is not active");
    const Vec3 offset = mark == std::string::npos ? kZero : ReadNumbers(word.substr(mark + 1));
    // With ~ the offset starts at the object's origin and goes through ToWorld; with + it is added
    // after projection, from the rectangle's centre if there is one.
    if (mark != std::string::npos && word[mark] == '~') return ScreenPoint(*object, object->ToWorld(offset));
    const auto rect = object->Get<UiRect>();
    return ScreenPoint(*object, object->ToWorld(rect ? Vec3(rect->LocalRect().Center(), 0) : kZero)) + Vec2(offset);
}

/// Every component has `enabled`, as templates give it, whether or not its class registers the flag.
const MemberInfo kEnabled{
    .name = "enabled",
    .call = [](Component* component, const std::any& argument) -> Value {
        if (const auto* value = std::any_cast<Value>(&argument)) component->SetEnabled(value->AsBool());
        return Value(component->Enabled());
    },
    .takesArgument = true,
};

// Tries ever longer beginnings as the class name, and the shortest registered one wins: for
// "a.B.c.d" with a class a.B, the member is c and the rest is d. A missing object or component
// throws runtime_error, an unregistered name invalid_argument, which a handler for runtime_error
// does not catch.
Member FindMember(const std::string& word) {
    const auto colon = word.starts_with('@') ? word.find(':') : std::string::npos;
    const auto pieces = Split(word.substr(colon + 1), '.');
    // A class's name may have dots of its own.
    for (auto name = pieces.begin() + 1; name < pieces.end(); ++name) {
        const std::string typeName = Join({pieces.begin(), name}, ".");
        const TypeInfo* type = FindType(typeName);
        if (!type) continue;
        Member member{nullptr, type->Member(*name), {name + 1, pieces.end()}};
        // A static member needs no object, so it returns before the search with a null component,
        // and a path before it is not looked up.
        if (member.info && member.info->isStatic) return member;
        auto objects = colon == std::string::npos ? AllObjects() : std::vector{ObjectAt(word.substr(1, colon - 1))};
        if (colon == std::string::npos) std::ranges::copy(AllObjects(Inactive::Include), std::back_inserter(objects));
        for (const auto& object : objects) {
            if ((member.component = object->Get(typeName).get())) break;
        }
        if (!member.component) throw std::runtime_error(fmt::format("there is no {} for {}", typeName, word));
        member.info = member.component->Type()->Member(*name);
        if (!member.info && *name == kEnabled.name) member.info = &kEnabled;
        if (!member.info) throw std::invalid_argument(fmt::format("{} has not registered {}", typeName, *name));
        return member;
    }
    throw std::invalid_argument(fmt::format("{} names no registered class (a text goes in double quotes)", word));
}

} // namespace dawdle::drive
