#pragma once

#include "drive/script.h"
#include "engine/core/registry.h"

// How a script names objects, points and values of the running app.
namespace dawdle::drive {

/// The objects whose path ends in "a/b*/c", in tree order. "#3" after a name keeps the third match so far.
std::vector<Ref<Object>> MatchObjects(std::string_view pattern, Inactive inactive);
/// The first active match, else the first inactive one. Throws when there is none.
Ref<Object> ObjectAt(std::string_view pattern);
/// Where a world point near `object` shows, through the canvas or camera that draws the object.
Vec2 ScreenPoint(Object& object, Vec3 worldPoint);
/// The screen rectangle of a UI element, or of what an object and its children draw.
Rect ScreenBox(Object& object);
/// "540,960" (on the 1080 x 1920 screen, in the middle of a taller one), "@path", "@path+dx,dy" (pixels),
/// "@path~x,y,z" (in its own space) or "world:x,y,z".
Vec2 ReadPoint(const std::string& word);

/// A field or method of a live component, or a static one.
struct Member {
    Component* component;
    const MemberInfo* info;
    std::vector<std::string> rest; ///< the dotted words after its name
};
/// "@path:Type.member" or "Type.member".
Member FindMember(const std::string& word);

/// The present value of a word: a literal, or one of the subjects of docs/scripts.md.
Value ReadSubject(const std::string& word);
/// A literal: a number, a flag, a text, or numbers with commas between them.
Value ReadLiteral(const std::string& word);

/// A value that scripts can ask for as `name` or `name(argument)`. Declare one as a constant.
struct Subject {
    Subject(std::string name, std::function<Value(const std::string& argument)> read);
};

/// Comparisons joined by "and".
class Condition {
public:
    explicit Condition(Words& words);

    /// Something that does not exist yet makes it false.
    bool Holds() const;
    /// With the values as they are now.
    std::string Describe() const;

private:
    struct Clause {
        bool negated = false;
        std::string left, comparison, right;
        double tolerance = 0;
        bool Holds() const;
    };
    std::vector<Clause> clauses;
};

} // namespace dawdle::drive
