/*
 * Makes, finds, messages and destroys the objects of the scene tree, and leaves ownership, scenes
 * and hooks to Lifecycle. Creating and copying keep one order: the object is made under its
 * parent, its layer, name or place is set, and Lifecycle::Refresh comes last. Searches walk the
 * raw child pointers and hand out Ref handles. Messages sent by name first gather handles to their
 * receivers and call them afterwards, because a called method may change the tree.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

// Adds the starting object without looking at its own active flag, so callers that care test it
// first. With Skip, an inactive child cuts off its whole branch, including children below it that
// are switched on themselves.
void CollectSubtree(Object& object, Inactive inactive, std::vector<Ref<Object>>& found) {
    found.emplace_back(&object);
    for (Object* child : object.ChildrenView()) {
        if (child->ActiveSelf() || inactive == Inactive::Include) CollectSubtree(*child, inactive, found);
    }
}

/// Whether any component took the message.
bool Deliver(const std::vector<Ref<Object>>& objects, std::string_view method, const std::any& argument) {
    // Gathered in full before the first call: a called method may add or destroy components, which
    // would upset a loop over the live lists. The handles let the second loop notice what has
    // gone.
    std::vector<std::pair<Ref<Component>, const MemberInfo*>> receivers;
    for (const auto& object : objects) {
        for (const auto& component : object->ComponentsView()) {
            const MemberInfo* member = component->Type() ? component->Type()->Member(method) : nullptr;
            if (member && member->call && object->ActiveInHierarchy()) receivers.emplace_back(component.get(), member);
        }
    }
    for (const auto& [component, member] : receivers) {
        // Asked again because an earlier receiver may have destroyed this one or switched its
        // object off.
        if (!component || !component->object->ActiveInHierarchy()) continue;
        Guarded(component.get(), [&] { member->call(component.get(), argument); });
    }
    // Counts the receivers found, so one that was skipped in the second loop still keeps the
    // message from being reported as unheard.
    return !receivers.empty();
}

void ReportUnheard(std::string_view method, std::string_view place, Receiver receiver) {
    if (receiver == Receiver::Required) Log::Error("the message {} has no receiver in {}", method, place);
}

/// Tries every child of a name, since siblings may share one.
Object* FindPath(const Object& from, std::string_view path, Inactive inactive) {
    // "Arm/Hand" splits into "Arm" for this level and "Hand" for the next. Without a slash the
    // position is npos, and substr(0, npos) is the whole path.
    const auto slash = path.find('/');
    for (Object* child : from.ChildrenView()) {
        if (child->name != path.substr(0, slash) || (!child->ActiveSelf() && inactive == Inactive::Skip)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch does not end the search: if the first "Arm" has no "Hand", the next
        // sibling named "Arm" is tried.
        if (Object* found = FindPath(*child, path.substr(slash + 1), inactive)) return found;
    }
    return nullptr;
}

// Matches the path's first name against the given objects and, when deep, against everything below
// them, depth first. The rest of the path must then follow child by child through FindPath.
Object* Search(const std::vector<Object*>& objects, std::string_view path, Inactive inactive, bool deep) {
    const auto slash = path.find('/');
    for (Object* object : objects) {
        if (!object->ActiveSelf() && inactive == Inactive::Skip) continue;
        if (object->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            if (Object* found = FindPath(*object, path.substr(slash + 1), inactive)) return found;
        }
        if (Object* found = deep ? Search(object->ChildrenView(), path, inactive, true) : nullptr) return found;
    }
    return nullptr;
}

// Returns the copy before any Refresh, so that the caller can still place it or switch it off
// ahead of its hooks.
Ref<Object> SleepingCopy(Ref<Object> original, Ref<Object> parent) {
    const Ref copy = Lifecycle::Copy(*original, parent.get(), Lifecycle::CurrentScene());
    copy->name += "(Clone)";
    return copy;
}

} // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object* object = Lifecycle::Make(std::move(name), parent.get(), Lifecycle::CurrentScene());
    if (parent) object->layer = parent->layer;
    Lifecycle::Refresh({object});
    return object;
}

Object::~Object() = default;

void Object::SetActive(bool active) {
    // The exchange gives the old value, so setting the state it already has refreshes nothing.
    if (std::exchange(activeSelf, active) != active) Lifecycle::Refresh({this});
}

Ref<Object> Object::Root() {
    return parent ? parent->Root() : this;
}

Ref<Object> Object::Child(int index) const {
    // Checked by hand, since the vector's index operator does not check.
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return children[index];
}

int Object::SiblingIndex() const {
    const auto& siblings = Lifecycle::Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Lifecycle::Siblings(*this);
    std::erase(siblings, this);
    // The object is taken out first, so the index is its final place. Among four siblings three
    // remain, and INT32_MAX is clamped to 3, the end; a negative index becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// An empty ancestor gives false, as the walk stops before it would compare a null pointer.
bool Object::IsInside(Ref<Object> ancestor) const {
    // Up the raw parents, with the handle checked once: a camera that shows one branch asks this of everything drawn.
    const Object* wanted = ancestor.get();
    for (const Object* at = this; at; at = at->parent) {
        if (at == wanted) return true;
    }
    return false;
}

Ref<Object> Object::Find(std::string_view path) const {
    return FindPath(*this, path, Inactive::Include);
}

Ref<Object> Object::FindDeep(std::string_view wanted) {
    // The search starts with this object, unlike Find, which starts with its children.
    return Search({this}, wanted, Inactive::Include, true);
}

std::vector<Ref<Object>> Object::Subtree(Inactive inactive) {
    std::vector<Ref<Object>> found;
    CollectSubtree(*this, inactive, found);
    return found;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Ref<Component> Object::Add(const TypeInfo& type) {
    if (!type.create) throw std::logic_error(type.DottedName() + " cannot be added to an object");
    auto component = type.create();
    // The handle is taken before the move, which leaves the local pointer empty.
    const Ref added = component.get();
    Attach(std::move(component), type.repeatingHooks);
    return added;
}

void Object::Attach(std::unique_ptr<Component> component, unsigned char repeatingHooks) {
    Lifecycle::Refresh(*Lifecycle::Hold(*this, std::move(component), repeatingHooks));
}

Ref<Component> Object::Get(std::string_view typeName) const {
    // An unknown name gives no type and so an empty result. Components without type information
    // are passed over.
    const TypeInfo* wanted = FindType(typeName);
    for (const auto& component : components) {
        if (wanted && component->Type() && component->Type()->IsA(*wanted)) return component.get();
    }
    return {};
}

void Object::Send(std::string_view method, const std::any& argument, Receiver receiver) {
    if (!Deliver({this}, method, argument)) ReportUnheard(method, Path(), receiver);
}

void Object::Broadcast(std::string_view method, const std::any& argument, Receiver receiver) {
    // Subtree lists this object even when it is inactive; Deliver then drops it by its state in
    // the hierarchy.
    if (!Deliver(Subtree(Inactive::Skip), method, argument)) ReportUnheard(method, Path(), receiver);
}

void BroadcastToAll(std::string_view method, const std::any& argument, Receiver receiver) {
    if (!Deliver(AllObjects(), method, argument)) ReportUnheard(method, "any scene", receiver);
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    const auto copy = SleepingCopy(original, parent);
    Lifecycle::Refresh({copy.get()});
    return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
    const auto copy = SleepingCopy(original, parent);
    // Set in world space, which needs the parent that the copy already has, and before Refresh, so
    // that hooks see the final place.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    Lifecycle::Refresh({copy.get()});
    return copy;
}

Ref<Object> InstantiateInactive(Ref<Object> original, Ref<Object> parent) {
    const auto copy = SleepingCopy(original, parent);
    // The copy is already off when SetActive refreshes it.
    copy->SetActive(false);
    return copy;
}

void Destroy(Ref<Object> object) {
    Lifecycle::Doom(object);
}

void Destroy(Ref<Component> component) {
    Lifecycle::Doom(component);
}

void Destroy(Ref<Object> object, float seconds) {
    // The delay becomes a point in time: 2.5 seconds asked for at 10 gives 12.5.
    Lifecycle::Doom(object, Time::PreciseNow() + seconds);
}

void DestroyNow(Ref<Object> object) {
    Lifecycle::DestroyNow(object);
}

void DestroyNow(Ref<Component> component) {
    Lifecycle::DestroyNow(component);
}

void KeepAcrossScenes(Ref<Object> object) {
    // Moves the root, since the scene is recorded on roots and the whole tree goes along.
    Lifecycle::MoveToScene(*object->Root(), Lifecycle::kKeptScene);
}

std::vector<Ref<Object>> RootObjects() {
    return {Lifecycle::Roots().begin(), Lifecycle::Roots().end()};
}

std::vector<Ref<Object>> AllObjects(Inactive inactive) {
    std::vector<Ref<Object>> found;
    for (Object* root : Lifecycle::Roots()) {
        // Roots are tested here because CollectSubtree does not test the object it starts from.
        if (root->ActiveSelf() || inactive == Inactive::Include) CollectSubtree(*root, inactive, found);
    }
    return found;
}

Ref<Object> FindObject(std::string_view path, Inactive inactive) {
    // "/Menu/Play" loses its slash and is matched from the roots only; "Menu/Play" may begin at
    // any depth.
    const bool fromRoot = path.starts_with('/');
    return Search(Lifecycle::Roots(), path.substr(fromRoot ? 1 : 0), inactive, !fromRoot);
}

Ref<Object> FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    // Takes the default Skip, so tagged objects that are inactive are not found.
    auto found = AllObjects();
    std::erase_if(found, [&](const auto& object) { return object->tag != tag; });
    return found;
}

} // namespace dawdle
