#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace dawdle {

class Object;
struct TypeInfo;

/// A piece of behaviour or data on an object. Constructors only set defaults: templates make components too.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this is on.
    Ref<Object> object;

    /// Once, when the object is first active; the template's fields are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that goes in the same call can still be used.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// The object or an ancestor got another parent; only after `OnCreate`.
    virtual void OnParentChanged() {}
    /// A field was set by name: by an animation track, a binding or a script.
    virtual void OnFieldsChanged() {}

    /// The component's own flag.
    bool Enabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const { return hookState.live; }
    /// Null for a class that was never registered.
    const TypeInfo* Type() const;

    /// Runs the routine's first step now. It stops when the object is deactivated or this is destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// The same for a lambda, whose captures are kept as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> body, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend struct RoutineState;
    struct HookState {
        bool created = false, live = false, started = false, doomed = false, destroyed = false;
        unsigned char wanted = 0; ///< the repeating hooks that the class overrides
        unsigned char listed = 0; ///< the hook lists that hold this
    };
    HookState hookState;
    bool enabledFlag = true;
    mutable const TypeInfo* typeInfo = nullptr;
    std::vector<std::weak_ptr<RoutineState>> ownRoutines;
};

/// A component that is always active and outlives scene loads, to own the routines of static services.
Component& AppHost();

namespace detail {
enum RepeatingHook : unsigned char { kFrameHook = 1, kLateFrameHook = 2, kPhysicsHook = 4 };

/// Components that do not override a repeating hook are never visited for it.
template <class T>
constexpr unsigned char RepeatingHooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool late = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    constexpr bool physics = !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
    return (frame ? kFrameHook : 0) | (late ? kLateFrameHook : 0) | (physics ? kPhysicsHook : 0);
}
} // namespace detail

} // namespace dawdle
