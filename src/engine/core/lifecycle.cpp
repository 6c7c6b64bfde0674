/*
 * Owns all objects and decides when the hooks of their components run. Activity flows down the
 * tree: `MarkActivity` collects the components it affects, and `Refresh` then creates, enables or
 * disables them. Components that turn live are queued for `OnStart` and listed for their repeating
 * hooks, which the frame functions walk. Destruction is mostly requested through `Doom` and
 * carried out by `DestroyDoomed`, which also frees the memory. Hooks can change the tree at any
 * moment, so the loops work on copied lists of references or by index and test each entry again.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

struct World {
    // Owns each object until `Bury` moves it out; the root lists and child lists only point.
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Object*> roots, templateRoots;
    int currentScene = 0;

    // May name a component twice if it was switched off and on before its start.
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> repeating; ///< by the bit of the hook

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::pair<double, Ref<Object>>> doomedLater;
    // Destroyed things keep their memory to the end of the frame, since one of their methods may be running.
    std::vector<std::unique_ptr<Tracked>> buried;
};

World& TheWorld() {
    // Left alive at exit, so that no component is destroyed while other statics are going away.
    [[clang::no_destroy]] static World world;
    return world;
}

// Returns a snapshot, so callers may run hooks that add or destroy components while they loop.
// They must test each reference before use.
std::vector<Ref<Component>> ComponentsBelow(Object& root, Inactive inactive) {
    std::vector<Ref<Component>> found;
    for (const auto& each : root.Subtree(inactive)) {
        for (const auto& component : each->ComponentsView()) found.emplace_back(component.get());
    }
    return found;
}

// Walks from the component's own type up through its bases. Static members are skipped, as both
// components share them.
void CopyFields(Component& from, Component& to, const Remap& remap) {
    for (const TypeInfo* type = from.Type(); type; type = type->Base()) {
        for (const MemberInfo& member : type->members) {
            if (member.field && !member.isStatic) member.field->copy(member.address(&from), member.address(&to), remap);
        }
    }
}

} // namespace

// Only registers and links the object. No hook runs and activity is not worked out until a
// `Refresh`.
Object* Lifecycle::Make(std::string name, Object* parent, int scene) {
    auto made = std::unique_ptr<Object>(new Object); // the constructor is closed to make_unique
    Object* object = made.get();
    TheWorld().objects.emplace(object, std::move(made));
    object->name = std::move(name);
    object->parent = parent;
    object->scene = scene;
    // Comes after parent and scene are set, since `Siblings` chooses the list by them.
    Siblings(*object).push_back(object);
    return object;
}

Component* Lifecycle::Hold(Object& object, std::unique_ptr<Component> component, unsigned char repeatingHooks) {
    component->object = &object;
    component->hookState.wanted = repeatingHooks;
    return object.components.emplace_back(std::move(component)).get();
}

// Works in two passes, because a field may refer to something that is copied later in the tree:
// first all objects and components are made and entered in the remap, then the fields are copied.
// The copy is not refreshed here, so its hooks wait for the caller.
Object* Lifecycle::Copy(const Object& original, Object* parent, int scene) {
    Remap remap;
    std::vector<std::pair<Component*, Component*>> copied;
    const auto copyTree = [&](const auto& self, const Object& from, Object* under) -> Object* {
        Object* to = Make(from.name, under, scene);
        remap.copies[Lifetime(&from).Key()] = to;
        to->tag = from.tag;
        to->layer = from.layer;
        to->activeSelf = from.activeSelf;
        to->localPosition = from.localPosition;
        to->localRotation = from.localRotation;
        to->localScale = from.localScale;
        for (const auto& component : from.components) {
            const TypeInfo* type = component->Type();
            // A component without type information or a way to create it is left out of the copy.
            if (!type || !type->create) continue;
            Component* copy = Hold(*to, type->create(), type->repeatingHooks);
            copy->typeInfo = type;
            copy->enabledFlag = component->enabledFlag;
            remap.copies[Lifetime(component.get()).Key()] = copy;
            copied.emplace_back(component.get(), copy);
        }
        for (const Object* child : from.children) self(self, *child, to);
        return to;
    };
    // Linked last, since the parent may lie inside the original.
    Object* root = copyTree(copyTree, original, nullptr);
    for (const auto& [from, to] : copied) CopyFields(*from, *to, remap);
    if (parent) Link(*root, parent, scene);
    return root;
}

void Lifecycle::CopyAsRoots(const Object& original, int scene) {
    Object* holder = Copy(original, nullptr, scene);
    // A copy of the list, because `Link` removes each child from the holder's own.
    const std::vector<Object*> roots = holder->children;
    for (Object* root : roots) Link(*root, nullptr, scene);
    // Gone before the refresh, so the holder's own components never get `OnCreate` or `OnDestroy`.
    // Refreshing after all roots are linked lets their hooks find each other.
    DestroyNow(Ref(holder));
    Refresh(roots);
}

std::vector<Object*>& Lifecycle::Siblings(const Object& object) {
    if (object.parent) return object.parent->children;
    return object.scene == kTemplateScene ? TheWorld().templateRoots : TheWorld().roots;
}

void Lifecycle::Unlink(Object& object) {
    auto& siblings = Siblings(object);
    // Searches from the back, and the object must be in the list. In [a, b, c] the search for c
    // stops at the first reverse position, whose base is the end; one step further the base is c
    // itself.
    const auto found = std::find(siblings.rbegin(), siblings.rend(), &object);
    siblings.erase(std::next(found).base());
}

void Lifecycle::Link(Object& object, Object* parent, int scene) {
    // Must run before parent and scene change, since they tell which list the object is in now. It
    // ends up last among its new siblings.
    Unlink(object);
    object.parent = parent;
    object.scene = scene;
    Siblings(object).push_back(&object);
    object.MarkWorldStale();
}

void Lifecycle::MarkActivity(Object& object, std::vector<Ref<Component>>& changed) {
    // Roots of the template scene count as inactive, which keeps the hooks of templates from
    // running.
    const bool above = object.parent ? object.parent->activeInHierarchy : object.scene != kTemplateScene;
    const bool active = above && object.activeSelf && !object.destroyed;
    // Nothing below can change if this object does not. When a grandparent is switched on above a
    // parent that is itself off, the walk ends at the parent.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) changed.emplace_back(component.get());
    for (Object* child : object.children) MarkActivity(*child, changed);
}

void Lifecycle::Refresh(const std::vector<Object*>& objects) {
    std::vector<Ref<Component>> changed;
    for (Object* object : objects) MarkActivity(*object, changed);
    // Any hook may switch, move or destroy the others, so each is judged again when its turn comes.
    for (const auto& component : changed) {
        // Routines end before any hook of this batch runs. Only an inactive object stops them;
        // disabling just the component does not.
        if (component && !component->object->activeInHierarchy) component->StopAllRoutines();
    }
    for (const auto& component : changed) {
        // A pass of its own, so that every due `OnCreate` of the batch comes before the first
        // `OnEnable`.
        if (component) CreateIfDue(*component);
    }
    for (const auto& component : changed) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::CreateIfDue(Component& component) {
    auto& state = component.hookState;
    // The enabled flag is not asked: a disabled component on an active object is created too.
    if (state.created || state.destroyed || !component.object->activeInHierarchy) return;
    // Set before the call, so a hook that causes another refresh does not run `OnCreate` twice.
    state.created = true;
    Guarded(&component, [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    if (!component.object) return;
    CreateIfDue(component);
    auto& state = component.hookState;
    // Live means enabled, on an active object and not destroyed. `OnEnable` and `OnDisable` run
    // only when this changes.
    const bool live = !state.destroyed && component.enabledFlag && component.object->activeInHierarchy;
    if (live == state.live) return;
    state.live = live;
    if (!live) return Guarded(&component, [&] { component.OnDisable(); });

    if (!state.started) TheWorld().unstarted.emplace_back(&component);
    for (unsigned bit = 0; bit < TheWorld().repeating.size(); ++bit) {
        // Adds the component only to lists it is not in yet. With wanted 101 and listed 001 in
        // binary, only bit 2 is left to add. Entries outlast a disable until the next run of that
        // hook, so switching off and on in between makes no duplicate.
        if ((state.wanted & ~state.listed) >> bit & 1) TheWorld().repeating[bit].emplace_back(&component);
    }
    state.listed = state.wanted;
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::ParentChanged(Object& object) {
    for (const auto& component : ComponentsBelow(object, Inactive::Include)) {
        // Inactive objects are told as well, but not components that have yet to be created.
        if (component && component->hookState.created) Guarded(component.get(), [&] { component->OnParentChanged(); });
    }
}

void Lifecycle::Doom(Ref<Object> object) {
    // The flag lets an object into the queue once, however often it is doomed.
    if (object && !std::exchange(object->doomed, true)) TheWorld().doomedObjects.push_back(object);
}

void Lifecycle::Doom(Ref<Object> object, double gameTime) {
    // The object is not marked yet, so it can still be doomed for an earlier time.
    if (object) TheWorld().doomedLater.emplace_back(gameTime, object);
}

void Lifecycle::Doom(Ref<Component> component) {
    if (component && !std::exchange(component->hookState.doomed, true))
        TheWorld().doomedComponents.push_back(component);
}

void Lifecycle::RunDestroyHook(Component& component) {
    // Being marked destroyed makes the refresh below see the component as not live, so `OnDisable`
    // comes before `OnDestroy`. A component that was never created gets neither.
    if (std::exchange(component.hookState.destroyed, true)) return;
    component.StopAllRoutines();
    Refresh(component);
    if (component.hookState.created) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyNow(Ref<Object> object) {
    if (!object || std::exchange(object->destroyed, true)) return;
    // With the mark set, this switches off the whole subtree while it is still linked, so hooks
    // can still reach their parents.
    Refresh({object.get()});
    // A hook may bring more objects under this one; they go too.
    for (bool ranHook = true; ranHook && object;) {
        // Repeats until a pass finds nothing to do. If an `OnDestroy` adds a child with a
        // component, the next pass handles it and the one after that ends the loop.
        ranHook = false;
        for (const auto& component : ComponentsBelow(*object, Inactive::Include)) {
            // A hook may have moved this component's object out of the subtree, which spares it.
            if (!component || component->hookState.destroyed || !component->object->IsInside(object)) continue;
            RunDestroyHook(*component);
            ranHook = true;
        }
    }
    // A hook may already have finished the job, for instance by destroying the parent.
    if (!object) return;
    Unlink(*object);
    Bury(*object);
}

void Lifecycle::Bury(Object& object) {
    // The child list is emptied first, so the children need no unlinking one by one.
    for (Object* child : std::exchange(object.children, {})) Bury(*child);
    for (const auto& component : object.components) component->Retire();
    object.Retire();
    object.parent = nullptr;
    // Moves the ownership without freeing anything. The components stay in their object and are
    // buried with it.
    TheWorld().buried.push_back(std::move(TheWorld().objects.extract(&object).mapped()));
}

void Lifecycle::DestroyNow(Ref<Component> component) {
    if (!component || component->hookState.destroyed) return;
    RunDestroyHook(*component);
    if (!component) return;
    auto& components = component->object->components;
    // The slot is found while the reference still leads to the component. Moving it out leaves a
    // null there, which the erase removes.
    const auto held = std::ranges::find(components, component.get(), &std::unique_ptr<Component>::get);
    component->Retire();
    TheWorld().buried.push_back(std::move(*held));
    components.erase(held);
}

int Lifecycle::SceneOf(const Object& object) {
    // Moving a root does not update the objects below it, so only the root's number counts.
    return object.parent ? SceneOf(*object.parent) : object.scene;
}

void Lifecycle::MoveToScene(Object& root, int scene) {
    // Template roots stay, because their scene number also tells which root list holds them.
    if (root.scene != kTemplateScene) root.scene = scene;
}

int& Lifecycle::CurrentScene() {
    return TheWorld().currentScene;
}

const std::vector<Object*>& Lifecycle::Roots() {
    return TheWorld().roots;
}

void Lifecycle::RunStartHooks() {
    auto& unstarted = TheWorld().unstarted;
    // Goes by index because `OnStart` may make more components live, which lengthens the list;
    // those are started in this same run.
    for (std::size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index].get();
        // A component that is not live is dropped without being marked as started, and `Refresh`
        // queues it again when it is next enabled.
        if (!component || !component->hookState.live || std::exchange(component->hookState.started, true)) continue;
        Guarded(component, [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Lifecycle::RunRepeatingHooks(detail::RepeatingHook hook) {
    // Comes first so that no repeating hook runs before `OnStart`.
    RunStartHooks();
    const auto method = hook == detail::kFrameHook       ? &Component::OnFrame
                        : hook == detail::kLateFrameHook ? &Component::OnLateFrame
                                                         : &Component::OnPhysicsStep;
    // The hook is a single bit whose position is the index: binary 100 gives 2.
    auto& listed = TheWorld().repeating[std::countr_zero<unsigned>(hook)];
    // The count is fixed beforehand, so components added during the run wait for the next one.
    for (std::size_t index = 0, count = listed.size(); index < count; ++index) {
        Component* component = listed[index].get();
        // A component that was off during the starts and came back during this run is live but not
        // started, and has to wait.
        if (!component || !component->hookState.live || !component->hookState.started) continue;
        Guarded(component, [&] { (component->*method)(); });
    }
    std::erase_if(listed, [hook](const Ref<Component>& component) {
        if (!component) return true;
        // Clearing the bit allows `Refresh` to list the component again; without that it would
        // never get this hook after being re-enabled.
        if (!component->hookState.live) component->hookState.listed &= ~hook;
        return !component->hookState.live;
    });
}

// Frees memory, so it must not be called while a method of a destroyed object or component is
// still running.
void Lifecycle::DestroyDoomed() {
    World& world = TheWorld();
    std::erase_if(world.doomedLater, [](const auto& entry) {
        // The small tolerance keeps rounding in the clock from delaying a destruction by a frame.
        const bool due = entry.first <= Time::PreciseNow() + 1e-5;
        if (due) Doom(entry.second);
        return due || !entry.second;
    });
    // Goes on until all three lists are empty, since hooks may doom more. Each list is swapped for
    // an empty one first, so additions do not disturb the loop over the old one.
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty() || !world.buried.empty()) {
        for (const auto& component : std::exchange(world.doomedComponents, {})) DestroyNow(component);
        for (const auto& object : std::exchange(world.doomedObjects, {})) DestroyNow(object);
        std::exchange(world.buried, {}).clear();
    }
}

void Lifecycle::ForEachLive(const std::function<void(Component&)>& visit) {
    for (const auto& root : RootObjects()) {
        if (!root) continue;
        for (const auto& component : ComponentsBelow(*root, Inactive::Skip)) {
            // Tested again for each component, because an earlier visit may have destroyed or
            // disabled it.
            if (component && component->hookState.live) Guarded(component.get(), [&] { visit(*component); });
        }
    }
}

} // namespace dawdle
