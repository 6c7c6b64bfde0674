#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace dawdle {

enum class SceneMode { Replace, Additive };

/// A scene on its way in or out; a routine can await it.
class SceneLoad {
public:
    struct State;
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// False for an unknown scene.
    explicit operator bool() const { return state != nullptr; }
    /// 0.9 once it only waits for activation, 1 when done.
    float Progress() const;
    bool Done() const;
    /// While this is false the load stays at 0.9.
    void AllowActivation(bool allow) const;
    Wait operator co_await() const;

private:
    std::shared_ptr<State> state;
};

/// Scenes by name. Changes happen at the start of a frame, never inside the call.
namespace Scenes {

bool Exists(std::string_view name);
/// An unknown name is logged.
SceneLoad Load(std::string_view name, SceneMode mode = SceneMode::Replace);
/// For the host and for tests, between frames.
bool LoadNow(std::string_view name, SceneMode mode = SceneMode::Replace);
SceneLoad Unload(std::string_view name);
bool IsLoaded(std::string_view name);
/// Whether a load or unload has yet to finish.
bool Busy();
/// The scene that new roots go to.
std::string Current();
bool SetCurrent(std::string_view name);
std::vector<Ref<Object>> Roots(std::string_view name);
/// Raised after the scene's objects were created and enabled.
Event<const std::string&>& Loaded();
/// Raised after the scene's objects were destroyed.
Event<const std::string&>& Unloaded();

} // namespace Scenes

} // namespace dawdle
