/*
 * Keeps the list of loaded scenes and a queue of requested changes. `Load` and `Unload` only queue
 * a request and return a handle that shares its state; `StepPending`, run in the frame's scene
 * phase, carries it out through `LoadNow` or `Remove`. Each load gets a fresh id, and objects
 * belong to a scene by that id, not by its name.
 */
#include "engine/content/scenes.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/store.h"
#include "engine/content/templates.h"
#include "engine/core/lifecycle.h"
#include "engine/core/loop.h"

namespace dawdle {

struct SceneLoad::State {
    std::string name;
    std::optional<SceneMode> mode; ///< none for an unload
    bool mayActivate = true, ready = false, done = false;
};

namespace {

struct LoadedScene {
    std::string name;
    int id;
};

struct SceneList {
    std::vector<LoadedScene> loaded;
    std::vector<std::shared_ptr<SceneLoad::State>> pending;
    int lastId = 0;
    Event<const std::string&> onLoaded, onUnloaded;
};

SceneList& TheScenes() {
    // Never destroyed, so code that runs while the program exits can still use it.
    [[clang::no_destroy]] static SceneList scenes;
    return scenes;
}

std::string ResourcePath(std::string_view name) {
    return std::string(kScenePrefix).append(name);
}

std::optional<int> IdOf(std::string_view name) {
    // A scene loaded twice has two ids, say 1 and 2; the older entry comes first, so the first
    // unload takes 1 and the next takes 2.
    const auto found = std::ranges::find(TheScenes().loaded, name, &LoadedScene::name);
    return found == TheScenes().loaded.end() ? std::nullopt : std::optional(found->id);
}

/// Removes the scenes that `goes` picks, with their objects.
void Remove(const std::function<bool(int)>& goes) {
    // Twice, since disable and destroy hooks may leave new roots behind.
    for (int round = 0; round < 2; ++round) {
        for (const auto& root : RootObjects()) {
            if (root && goes(Lifecycle::SceneOf(*root))) DestroyNow(root);
        }
    }
    auto& loaded = TheScenes().loaded;
    std::vector<std::string> removed;
    std::erase_if(loaded, [&](const LoadedScene& scene) {
        if (goes(scene.id)) removed.push_back(scene.name);
        return goes(scene.id);
    });
    // When the current scene goes, the oldest one left takes its place. Ids start at 1, so 0
    // stands for no loaded scene.
    if (goes(Lifecycle::CurrentScene())) Lifecycle::CurrentScene() = loaded.empty() ? 0 : loaded.front().id;
    // Raised after the list is up to date, so a listener that calls `IsLoaded` gets the new
    // answer.
    for (const auto& name : removed) TheScenes().onUnloaded.Raise(name);
    Content::ReleaseUnused();
}

SceneLoad Request(std::string_view name, std::optional<SceneMode> mode) {
    return SceneLoad(TheScenes().pending.emplace_back(std::make_shared<SceneLoad::State>(std::string(name), mode)));
}

void StepPending() {
    // Walks a copy, since the loop erases from the queue and listeners may add to it; what they
    // add waits for the next step.
    for (const auto& request : std::vector(TheScenes().pending)) {
        request->ready = true;
        if (!request->mayActivate) continue;
        if (request->mode) {
            Scenes::LoadNow(request->name, *request->mode);
        } else if (const auto id = IdOf(request->name)) {
            Remove([&](int scene) { return scene == *id; });
        }
        // Set even when the load failed or the scene was already gone, so that a waiting routine
        // goes on.
        request->done = true;
        std::erase(TheScenes().pending, request);
    }
}

const FrameStep kSceneStep(FramePhase::Scenes, StepPending);

} // namespace

float SceneLoad::Progress() const {
    return Done() ? 1 : state->ready ? 0.9f : 0;
}

bool SceneLoad::Done() const {
    // A handle without state, as for an unknown scene, counts as done, so awaiting it does not
    // hang.
    return !state || state->done;
}

void SceneLoad::AllowActivation(bool allow) const {
    if (state) state->mayActivate = allow;
}

Wait SceneLoad::operator co_await() const {
    // The copy of the handle keeps the state alive for as long as the wait lasts.
    return WaitUntil([load = *this] { return load.Done(); });
}

namespace Scenes {

bool Exists(std::string_view name) {
    return Content::FindResource(ResourcePath(name), kTemplateExtension).has_value();
}

SceneLoad Load(std::string_view name, SceneMode mode) {
    if (Exists(name)) return Request(name, mode);
    Log::Error("there is no scene named {}", name);
    return {};
}

bool LoadNow(std::string_view name, SceneMode mode) {
    // Fetched before anything is removed, so a missing scene leaves the loaded ones as they are.
    const auto original = Resources::Template(ResourcePath(name));
    if (!original) {
        Log::Error("cannot load the scene {}", name);
        return false;
    }
    const LoadedScene scene{std::string(name), ++TheScenes().lastId};
    if (mode == SceneMode::Replace) {
        Remove([](int other) { return other != Lifecycle::kKeptScene; });
        Lifecycle::CurrentScene() = scene.id;
    }
    // Listed before its objects are made, so code that runs during their creation already finds
    // the scene loaded.
    TheScenes().loaded.push_back(scene);
    Lifecycle::CopyAsRoots(*original, scene.id);
    TheScenes().onLoaded.Raise(scene.name);
    return true;
}

SceneLoad Unload(std::string_view name) {
    return IsLoaded(name) ? Request(name, std::nullopt) : SceneLoad();
}

bool IsLoaded(std::string_view name) {
    return IdOf(name).has_value();
}

bool Busy() {
    return !TheScenes().pending.empty();
}

std::string Current() {
    const auto found = std::ranges::find(TheScenes().loaded, Lifecycle::CurrentScene(), &LoadedScene::id);
    return found == TheScenes().loaded.end() ? std::string() : found->name;
}

bool SetCurrent(std::string_view name) {
    const auto id = IdOf(name);
    if (id) Lifecycle::CurrentScene() = *id;
    return id.has_value();
}

std::vector<Ref<Object>> Roots(std::string_view name) {
    auto roots = RootObjects();
    // An unknown name gives an empty optional, which differs from every id, so no roots are left.
    std::erase_if(roots, [id = IdOf(name)](const auto& root) { return Lifecycle::SceneOf(*root) != id; });
    return roots;
}

Event<const std::string&>& Loaded() {
    return TheScenes().onLoaded;
}

Event<const std::string&>& Unloaded() {
    return TheScenes().onUnloaded;
}

} // namespace Scenes
} // namespace dawdle
