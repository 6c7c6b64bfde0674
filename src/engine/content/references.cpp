/*
 * Resolves a written reference to the objects or components it means. The text is cut at its first
 * colon: the part before it gives a set of objects, either a template file or a walk of steps from
 * the context's holder, and the part after it selects one component on each. A null value gives an
 * empty list, and any other value gives at least one result or throws.
 */
#include <deque>

#include "engine/content/store.h"
#include "engine/content/templates.h"
#include "engine/core/registry.h"
#include "engine/core/strings.h"

// What "@name/child:Type#2" and "file.yaml" stand for in a template.
namespace dawdle {
namespace {

/// The closest object of that name below `from`, else the same from each of its ancestors.
Object* Nearest(Object* from, std::string_view name) {
    // `searched` is the branch the walk just came up from; skipping it spares a second pass over
    // objects that are known not to match.
    for (const Object* searched = nullptr; from; searched = from, from = from->Parent().get()) {
        for (std::deque queue{from}; !queue.empty(); queue.pop_front()) {
            for (Object* child : queue.front()->ChildrenView()) {
                if (child->name == name) return child;
                if (child != searched) queue.push_back(child);
            }
        }
        // An ancestor is compared only after everything below it, so a descendant of the same name
        // wins.
        if (from->name == name) return from;
    }
    return nullptr;
}

std::vector<Object*> Follow(const std::vector<Object*>& from, const std::string& step, bool first) {
    std::vector<Object*> reached;
    for (Object* object : from) {
        if (step == "*") {
            std::ranges::copy(object->ChildrenView(), std::back_inserter(reached));
            continue;
        }
        Object* next = step == "."    ? object
                       : step == ".." ? object->Parent().get()
                       : step.empty() ? (first ? object->Root().get() : object)
                       : first        ? Nearest(object, step)
                                      : object->Find(step).get();
        if (next) reached.push_back(next);
    }
    return reached;
}

Tracked* Pick(Object& object, std::string_view selector, detail::TrackedTest test, const Value& where) {
    if (selector.empty() && test(&object)) return &object;
    const auto hash = selector.find('#');
    const TypeInfo* type = FindType(selector.substr(0, hash));
    if (!type && !selector.empty()) throw ContentError(where, fmt::format("unknown component \"{}\"", selector));
    // For "Type#2" this starts at 2, and only components that pass both tests count it down, so
    // the second such one is returned. A number that does not parse becomes 0, which the countdown
    // never meets.
    int left = hash == std::string_view::npos ? 1 : ParseInt(selector.substr(hash + 1)).value_or(0);
    for (const auto& component : object.ComponentsView()) {
        const bool selected = !type || (component->Type() && component->Type()->IsA(*type));
        if (selected && test(component.get()) && --left == 0) return component.get();
    }
    return nullptr;
}

} // namespace

std::vector<Tracked*> detail::ResolveReference(const Value& value, const ReadContext& context, TrackedTest test) {
    if (value.IsNull()) return {};
    const std::string text = value.AsText();
    const auto colon = text.find(':');
    const std::string path = text.substr(0, colon);

    std::vector<Object*> objects;
    if (!path.starts_with('@')) {
        objects.push_back(LoadTemplate(Content::Resolve(value, kTemplateExtension)).get());
    } else if (context.holder) {
        objects.push_back(context.holder.get());
        bool first = true;
        for (const auto& step : Split(path.substr(1), '/'))
            objects = Follow(objects, step, std::exchange(first, false));
    }
    // Also reached by an "@" path when the context has no holder.
    if (objects.empty()) throw ContentError(value, fmt::format("there is no object \"{}\"", path));

    std::vector<Tracked*> found;
    const std::string selector = colon == std::string::npos ? "" : text.substr(colon + 1);
    // Objects without a fitting component are left out; it is an error only when none has one.
    for (Object* object : objects) {
        if (Tracked* picked = Pick(*object, selector, test, value)) found.push_back(picked);
    }
    if (found.empty()) throw ContentError(value, fmt::format("\"{}\" lacks the component that is wanted here", text));
    return found;
}

} // namespace dawdle
