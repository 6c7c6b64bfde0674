/*
 * Shows and closes overlays, locks the screens, passes the back key on, and covers a strip of the
 * camera's view with a collider. The lock is kept in the shared `State()`, where the back key
 * handler checks it. A poll leads to `OnAndroidEscape` and, when a key release counts, to
 * `Escape`, which tells the open popup or else the current scene.
 */
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider3d.h"
#include "engine/sprites/sprite_camera.h"
#include "ui/scene/indicators.h"
#include "ui/scene/scene_state.h"

namespace dawdle {

using namespace scene_detail;

namespace {

constexpr float kBannerShare = 0.078125f;

bool enableAndroidEscapeEvent = false;
float passTime = 0; ///< since the last back key that was handled

void PollBackKey() {
    if (enableAndroidEscapeEvent) Scene::OnAndroidEscape();
}

const FrameStep kBackKey{FramePhase::Pointer, PollBackKey, 1};

Ref<Object> FindOverlay(const std::string& name) {
    const Ref<Object> overlay = Lookup(State().overlayCache, name);
    Debugger::Assert(overlay, fmt::format("'{}' overlay not found.", name));
    return overlay;
}

void SetTopCurtains(bool isOn) {
    // With a popup open, the scene keeps the curtains that were switched on when the popup was
    // shown, so unlocking leaves those on.
    Scene::IsPopupOpen() ? Scene::SetCurtain(Scene::CurrentPopup(), isOn) : SetSceneCurtains(isOn);
}

} // namespace

void Scene::ShowOverlay(const std::string& overlayName, std::any param) {
    const Ref<Object> overlay = FindOverlay(overlayName);
    if (!overlay) return;
    // Comes first because `Tell` skips an inactive screen; `CloseOverlay` deactivates after its
    // message for the same reason.
    overlay->SetActive(true);
    Require(overlay, "DoDataExchange", &IHandlerBase::DoDataExchange);
    Require(overlay, "OnEnterUIOveray", &IUIOverlay::OnEnterUIOveray, ParamFor(overlay, param));
    SetCurtain(overlay, false);
}

void Scene::CloseOverlay(const std::string& overlayName) {
    const Ref<Object> overlay = FindOverlay(overlayName);
    if (!overlay) return;
    Require(overlay, "OnLeaveUIOveray", &IUIOverlay::OnLeaveUIOveray);
    overlay->SetActive(false);
    SetCurtain(overlay, true);
}

void Scene::Lock(bool enableCurtain, const std::string& message) {
    Log::Info("Scene.Lock");
    SetTopCurtains(true);
    if (enableCurtain) IndicatorWithMessage::Show(message);
    // A flag and not a count: one `Unlock` ends the lock, however many `Lock` calls came before.
    State().isLocked = true;
}

void Scene::Unlock() {
    Log::Info("Scene.UnLock");
    SetTopCurtains(false);
    IndicatorWithMessage::Hide();
    State().isLocked = false;
}

bool Scene::IsLocked() {
    return State().isLocked;
}

bool Scene::EnableAndroidEscapeEvent() {
    return enableAndroidEscapeEvent;
}

void Scene::SetEnableAndroidEscapeEvent(bool enabled) {
    enableAndroidEscapeEvent = enabled;
}

void Scene::OnAndroidEscape() {
    // Stands ahead of the checks so that locked frames count towards the interval. A release that
    // comes too early is dropped without restarting the count.
    passTime += Time::Delta();
    if (IsLocked() || Device::Is(DevicePlatform::Web) || !Input::KeyReleased(Key::Escape)) return;
    if (passTime < ESCAPE_TIME_INTERVAL) return;
    passTime = 0;
    Escape();
}

void Scene::Escape() {
    const Ref<Object> target = IsPopupOpen() ? CurrentPopup() : CurrentScene();
    if (!target) return Log::DeveloperWarning("Escape : Does not response any scene or popup.");
    Tell(target, &IHandlerBase::OnEscape);
}

void Scene::BlockBanner(Ref<Camera> cam) {
    if (!Debugger::Assert(cam)) return;
    const Rect view = ViewExtents(*cam);
    const float height = view.height * kBannerShare;
    // For a view 20 high the strip is 1.5625 high, centred 0.78125 above `view.y`. Another call
    // resizes the same collider.
    const Ref<BoxCollider3D> strip = cam->object->GetOrAdd<BoxCollider3D>();
    strip->size = {view.width, height, cam.As<SpriteCamera>() ? 1 : 0.1f};
    strip->center = {view.Center().x, view.y + height / 2, 1};
    strip->SetEnabled(true);
}

} // namespace dawdle
