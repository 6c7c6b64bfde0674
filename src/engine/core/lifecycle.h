#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

// The inside of the object model, for the frame loop, templates and scenes. Games never include this.
namespace dawdle {

/// Makes, wakes, runs and destroys objects and their components.
class Lifecycle {
public:
    // Roots belong to a loaded scene (0 or above) or to one of these.
    static constexpr int kTemplateScene = -1;
    static constexpr int kKeptScene = -2;

    /// An object whose hooks wait for `Refresh`. Without a parent it is a root of `scene`.
    static Object* Make(std::string name, Object* parent, int scene);
    /// Adds a component without running a hook.
    static Component* Hold(Object& object, std::unique_ptr<Component> component, unsigned char repeatingHooks);
    /// A copy that waits for `Refresh`.
    static Object* Copy(const Object& original, Object* parent, int scene);
    /// Copies the children of a template as the roots of a scene, and wakes them together.
    static void CopyAsRoots(const Object& original, int scene);
    /// Moves an object to the end of a parent's children or of a scene's roots, running no hook.
    static void Link(Object& object, Object* parent, int scene);
    static std::vector<Object*>& Siblings(const Object& object);

    /// Runs the hooks that are due after a change of active flags or parents.
    static void Refresh(const std::vector<Object*>& objects);
    static void Refresh(Component& component);
    static void ParentChanged(Object& object);

    static void Doom(Ref<Object> object);
    static void Doom(Ref<Object> object, double gameTime);
    static void Doom(Ref<Component> component);
    static void DestroyNow(Ref<Object> object);
    static void DestroyNow(Ref<Component> component);

    static int SceneOf(const Object& object);
    static void MoveToScene(Object& root, int scene);
    static int& CurrentScene();
    static const std::vector<Object*>& Roots();

    // The frame loop's part.
    static void RunStartHooks();
    static void RunRepeatingHooks(detail::RepeatingHook hook);
    static void DestroyDoomed();
    static void ForEachLive(const std::function<void(Component&)>& visit);

private:
    static void MarkActivity(Object& object, std::vector<Ref<Component>>& changed);
    static void CreateIfDue(Component& component);
    static void RunDestroyHook(Component& component);
    static void Unlink(Object& object);
    static void Bury(Object& object);
};

namespace detail {
void AdvanceClock();
/// Enters the next physics step if the game clock has reached it.
bool BeginPhysicsStep();
void EndPhysicsStep();

/// Where in the frame routines are resumed.
enum class RoutinePass { AfterPhysicsStep, Frame, EndOfFrame };
void ResumeRoutines(RoutinePass pass);
} // namespace detail

} // namespace dawdle
