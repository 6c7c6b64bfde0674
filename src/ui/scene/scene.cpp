/*
 * Finds the screens under their three roots, caches them by name and answers lookups for their
 * cameras, curtains, handlers and bounds. Init fills the caches and works out popupBaseDepth from
 * the scene and overlay cameras. State() holds what these functions share, including the caches,
 * the current scene, the popup stack and the running routines; an engine scene unload that takes
 * the scene root with it resets the lot. A routine that must end with the screens has to be
 * started through Run. A screen is expected to carry a handler, a child "cam" with a Camera and a
 * child "curtain" with a BoxCollider3D.
 */
#include "ui/scene/scene.h"

#include "engine/content/scenes.h"
#include "engine/core/registry.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/renderer.h"
#include "engine/sprites/sprite_camera.h"
#include "platform/runtime/task_manager.h"
#include "ui/scene/scene_state.h"

namespace dawdle {

using namespace scene_detail;

namespace {

// Makes the curtain reach past the view by a tenth of its size on each side: a view of 10 by 20
// gets a collider of 12 by 24.
constexpr float kCurtainMargin = 1.2f;

// Runs after any engine scene unloads, so a live root means that some other scene went and the
// screens must be kept. The routines are stopped before the reset, because the reset drops the
// handles needed to stop them.
void ForgetUnloadedScreens() {
    if (State().sceneRoot) return;
    for (const RoutineHandle& routine : State().routines) routine.Stop();
    State() = {};
}

/// Fills the cache with the children of the one root of that name. Gives the root, or nothing when there is none.
template <class Handler>
Ref<Object> InitCache(std::string_view objName, ScreenCache& cache, void (*eachAction)(Ref<Object>) = nullptr) {
    // The name only has to be contained in the object's name. When several objects match, the
    // assertion reports it and the first one is used.
    std::vector<Ref<Object>> roots = AllObjects();
    std::erase_if(roots, [&](const Ref<Object>& each) { return !Contains(each->name, objName); });
    Debugger::Assert(roots.size() == 1, fmt::format("Root must be one : {}", objName));
    cache.clear();
    if (roots.empty()) return {};
    for (const Ref<Object>& child : roots.front()->Children()) {
        Debugger::Assert(child->Get<Handler>(), "Cant found handler - " + child->name);
        cache[child->name] = child;
        child->SetActive(false);
        // The child is already inactive here, so an action must not depend on it being active.
        if (eachAction) eachAction(child);
    }
    return roots.front();
}

// Keeps the greatest camera depth met so far; a screen without a camera leaves it unchanged.
void RaisePopupBase(Ref<Object> screen) {
    if (const Ref<Camera> camera = Scene::GetCamera(screen)) popupBaseDepth = std::max(popupBaseDepth, camera->depth);
}

// Only ever grows the box, so what the caller put in first stays inside. Disabled shapes are left
// out.
template <class Shape>
void IncludeActive(Bounds& bounds, Ref<Object> go) {
    for (const Ref<Shape>& shape : go->GetAllInChildren<Shape>()) {
        if (shape->Enabled()) bounds.Include(shape->WorldBounds());
    }
}

} // namespace

namespace scene_detail {

Screens& State() {
    [[clang::no_destroy]] static Screens screens;
    // Subscribes once, on the first call and after `screens` is built, so the handler can call
    // State() itself. The reset assigns to the same object, which keeps references to it valid.
    [[maybe_unused]] static const int subscription =
        Scenes::Unloaded().Subscribe(Lifetime::Forever(), [](const std::string&) { ForgetUnloadedScreens(); });
    return screens;
}

// Starts the routine before touching the list, since the routine may reach Run itself. Finished
// handles are dropped on each call, which keeps the list from growing with every change of screen.
void Run(Routine routine) {
    const RoutineHandle started = TaskManager::StartCoroutine(std::move(routine));
    std::erase_if(State().routines, [](const RoutineHandle& each) { return !each.Running(); });
    State().routines.push_back(started);
}

Ref<Object> Lookup(const ScreenCache& cache, std::string_view name) {
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : found->second;
}

// Returns a copy, so a caller may open or close overlays while it loops over the result.
std::vector<Ref<Object>> ActiveOverlays() {
    std::vector<Ref<Object>> active;
    for (const auto& [name, overlay] : State().overlayCache) {
        if (overlay && overlay->ActiveSelf()) active.push_back(overlay);
    }
    return active;
}

// Without a current scene the overlays' curtains are left alone too.
void SetSceneCurtains(bool isOn) {
    if (!State().currentScene) return;
    Scene::SetCurtain(State().currentScene, isOn);
    for (const Ref<Object>& overlay : ActiveOverlays()) Scene::SetCurtain(overlay, isOn);
}

// An empty parameter is replaced by the screen itself, so the handler receives a value either way.
std::any ParamFor(Ref<Object> screen, const std::any& param) {
    return param.has_value() ? param : std::any(screen);
}

bool InterstitialDue(const std::string& zone, bool isEnter) {
    const auto& isPossible = Scene::Hooks().isPossibleToShowInterstitial;
    return isPossible && isPossible(zone, isEnter);
}

// `then` carries on the caller's work and runs whatever the advert reports. Without a hook it runs
// inside this call.
void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void()> then) {
    const auto& show = Scene::Hooks().showInterstitial;
    if (!show) return then();
    show(zone, isEnter, [then = std::move(then)](bool) { then(); });
}

} // namespace scene_detail

SceneHooks& Scene::Hooks() {
    static SceneHooks hooks;
    return hooks;
}

// Popup cameras are left out of the depth, which is measured from scenes and overlays alone. A
// missing root ends the search there, before the rounding below.
void Scene::Init() {
    Screens& state = State();
    state.sceneRoot = InitCache<IGameScene>(kGameSceneName, state.sceneCache, RaisePopupBase);
    if (!state.sceneRoot || !InitCache<IPopupWnd>(kPopupWndName, state.popupCache)) return;
    if (!InitCache<IUIOverlay>(kUIOverlayName, state.overlayCache, RaisePopupBase)) return;
    // Gives a whole number above the greatest depth found: 2 and 2.5 both become 3.
    popupBaseDepth = std::trunc(popupBaseDepth) + 1;
}

std::vector<Ref<Object>> Scene::OpenScreens() {
    std::vector<Ref<Object>> screens{State().currentScene};
    const auto& stack = State().popupStack;
    for (auto place = stack.rbegin(); place != stack.rend(); ++place) screens.push_back(place->popup);
    std::ranges::copy(ActiveOverlays(), std::back_inserter(screens));
    // Filtering last also removes an empty current scene. The result is a list of its own, so a
    // message handler can change the popup stack while SendMessage loops.
    std::erase_if(screens, [](const Ref<Object>& screen) { return !screen || !screen->ActiveSelf(); });
    return screens;
}

Ref<Camera> Scene::SceneCamera() {
    return Debugger::Assert(CurrentScene()) ? GetCamera(CurrentScene()) : nullptr;
}

Ref<Camera> Scene::PopupCamera() {
    return Debugger::Assert(CurrentPopup()) ? GetCamera(CurrentPopup()) : nullptr;
}

// Starts from depth 0, so a camera at or below it is not chosen. Of two at the same depth the
// first one met wins.
Ref<Camera> Scene::TopOverlayCamera() {
    Ref<Camera> top;
    for (const Ref<Object>& overlay : ActiveOverlays()) {
        const Ref<Camera> camera = GetCamera(overlay);
        if (camera && camera->depth > (top ? top->depth : 0)) top = camera;
    }
    return top;
}

Ref<Camera> Scene::GetCamera(Ref<Object> sceneMember) {
    if (!Debugger::Assert(sceneMember, "Scene.GetCamera sceneMember is null")) return {};
    // A missing handler is reported but does not stop the search; a missing "cam" child does.
    Debugger::Assert(GetHandler(sceneMember));
    const Ref<Object> cam = sceneMember->Find("cam");
    if (!Debugger::Assert(cam)) return {};
    Debugger::Assert(cam->Get<Camera>());
    return cam->Get<Camera>();
}

// Needs a non-null object, as GetHandler goes through it at once; SetCurtain checks that before
// calling.
Ref<Object> Scene::GetCurtain(Ref<Object> sceneMember) {
    Debugger::Assert(GetHandler(sceneMember));
    const Ref<Object> curtain = sceneMember->Find("curtain");
    if (Debugger::Assert(curtain)) Debugger::Assert(curtain->Get<BoxCollider3D>());
    return curtain;
}

void Scene::SetCurtain(Ref<Object> sceneMember, bool isOn) {
    if (!Debugger::Assert(sceneMember, "sceneMember is null")) return;
    const Ref<Object> curtain = GetCurtain(sceneMember);
    if (!Debugger::Assert(curtain, "curtain is null")) return;
    const Ref<Camera> camera = GetCamera(sceneMember);
    const Ref<BoxCollider3D> box = curtain->Get<BoxCollider3D>();
    if (!Debugger::Assert(camera, "cam is null") || !Debugger::Assert(box, "boxCol is null")) return;
    // The size is taken from the camera at each raising, so a view that has changed since the last
    // one is still covered. Lowering needs no size.
    if (isOn) {
        const Rect view = ViewExtents(*camera);
        box->size = Vec3(view.Size(), 1) * kCurtainMargin;
        if (view.Center() != Vec2(0)) box->center = Vec3(view.Center(), 0);
    }
    // The handler hears of the change before the curtain object itself is switched.
    Tell(sceneMember, &IHandlerBase::OnCurtainActive, isOn);
    curtain->SetActive(isOn);
}

void Scene::TurnOnCamera(Ref<Object> scene, bool isOn) {
    if (const Ref<Camera> camera = FindCameraForObject(scene)) camera->SetEnabled(isOn);
    // The curtain goes down whether the camera is switched on or off, even when no camera was
    // found.
    SetCurtain(scene, false);
}

Ref<Component> Scene::GetHandler(Ref<Object> go) {
    return go->Get<IHandlerBase>().As<Component>();
}

Ref<Object> Scene::FindInChildren(Ref<Object> go, std::string_view name) {
    for (const Ref<Object>& each : go->Subtree(Inactive::Skip)) {
        // ActiveInHierarchy also looks at the parents above `go`: under an inactive parent nothing
        // is found, not even `go`.
        if (each->name == name && each->ActiveInHierarchy()) return each;
    }
    return {};
}

// Climbs from the object to the nearest ancestor that has both a handler and a camera at or below
// it. A handler without a camera is passed over.
Ref<Camera> Scene::FindCameraForObject(Ref<Object> go) {
    for (; go; go = go->Parent()) {
        if (!GetHandler(go)) continue;
        if (const Ref<Camera> camera = go->GetInChildren<Camera>()) return camera;
    }
    return {};
}

Bounds Scene::GetRenderBound(Ref<Object> go) {
    // Begins as a point at the object's position, so an object without renderers gives a box of
    // size zero there.
    Bounds bounds{go->Position(), kZero};
    IncludeActive<Renderer>(bounds, go);
    return bounds;
}

Bounds Scene::GetBound(Ref<Object> go) {
    Bounds bounds = GetRenderBound(go);
    IncludeActive<Collider>(bounds, go);
    // Moves the centre only. For an object at x 5 with a box from 4 to 8, the centre changes from
    // 6 to 1 and the width stays 4.
    bounds.center -= go->Position();
    return bounds;
}

Vec2 Scene::GetCameraSizeInWorldSpace(Ref<Camera> camera) {
    return ViewExtents(*camera).Size();
}

bool Scene::SupportsFastBlur() {
    // Lower-casing the device name first makes the match ignore case.
    return !Contains(ToLower(Device::Info().graphicsDevice), "adreno");
}

REGISTER_STATICS(Scene, CurrentScene, CurrentPopup, IsLocked, IsPopupClosing, IsPopupShowing, LoadingProgress,
                 TransitionName, SetTransitionName, SceneChangeTime, SetSceneChangeTime, EnableAndroidEscapeEvent,
                 SetEnableAndroidEscapeEvent, allowOverLap, ClearHistory, Unlock, Escape);

} // namespace dawdle
