#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "ui/scene/handlers.h"

namespace dawdle {

class Transition;

/// What the screen manager asks of the platform services, which fill these in. An unset one means no adverts.
struct SceneHooks {
    /// The zone is a scene's or a popup's name.
    std::function<bool(const std::string& zone, bool isEnter)> isPossibleToShowInterstitial;
    /// Calls `onClose` exactly once.
    std::function<void(const std::string& zone, bool isEnter, std::function<void(bool)> onClose)> showInterstitial;
    std::function<void(const std::string& event, const std::vector<std::string>& values)> logEvent;
};

/// Shows the bubble shooter's scene screens, popups and overlays by name; see docs/screens.md.
/// When the engine scene that holds them unloads, the stack, lock, history and running changes go with it.
class Scene {
public:
    /// Gets the result that the popup was closed with.
    using OnClose = std::function<void(const std::any&)>;

    static constexpr std::string_view kGameSceneName = "GameScene";
    static constexpr std::string_view kPopupWndName = "PopupWnd";
    static constexpr std::string_view kUIOverlayName = "UIOverlay";
    static constexpr float ESCAPE_TIME_INTERVAL = 1;

    static inline Event<> onSceneEntered, onSceneLeaved, onPopupOpened, onPopupClosed;
    /// Whether a scene that is left for itself is recorded in the history.
    static inline bool allowOverLap = true;

    static SceneHooks& Hooks();
    /// Finds the screens under their three roots and switches them off. The first `ChangeTo` does this.
    static void Init();

    // Scene screens.
    static void ChangeTo(const std::string& sceneName, std::any param = {});
    /// False when the history is empty.
    static bool Back(std::any param = {});
    static void ClearHistory();
    static void AddHistory(const std::string& name);
    /// Replaces the engine scene, by way of `loadingScene` unless that is "PASS", and enters a screen of the new one.
    static void ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, std::any param = {},
                                  const std::string& loadingScene = "PASS");
    static float LoadingProgress();
    static Ref<Object> CurrentScene();
    static std::string TransitionName();
    static void SetTransitionName(const std::string& name);
    /// Seconds of a whole change, half out and half in.
    static float SceneChangeTime();
    static void SetSceneChangeTime(float seconds);
    /// The configured transition, or the interstitial one when an advert is due.
    static Transition& CreateTransition(const std::string& sceneName, bool isEnter);

    // Popups. The current one changes inside the call, before any animation.
    static bool ShowPopup(const std::string& popupName, std::any param = {}, OnClose onClose = {});
    /// Shows it in the place of the popup on top once that has closed, or now when there is none.
    static void QueuePopup(const std::string& popupName, std::any param = {}, OnClose onClose = {});
    /// Closes the current popup. Refused while any popup is opening or closing.
    static bool ClosePopup(const std::string& popupName, std::any param = {});
    static Ref<Object> CurrentPopup();
    static bool IsPopupOpen();
    /// Whether the manager found a popup of that name among its screens.
    static bool IsKnownPopup(const std::string& popupName);
    /// Queued popups do not count.
    static bool IsPopupOpen(std::string_view popupName);
    static bool IsPopupClosing();
    static bool IsPopupShowing() { return PopupShowAnimationCount() > 0; }
    static int PopupShowAnimationCount();
    // These report what they drop, and hide nothing.
    static void ClearQueuePopup();
    static void ClearPopupStack();
    /// Adds a popup that is not under the popups' root; false when its name is taken.
    static bool RegistPopup(Ref<Object> popupRoot);

    // Overlays.
    static void ShowOverlay(const std::string& overlayName, std::any param = {});
    static void CloseOverlay(const std::string& overlayName);

    // The lock raises the curtains of whatever could be touched and holds back the back key. It does not count.
    static void Lock() { Lock(false, ""); }
    /// `enableCurtain` also shows the waiting indicator.
    static void Lock(bool enableCurtain, const std::string& message = "Loading...");
    static void Lock(const std::string& message) { Lock(true, message); }
    static void Lock(const char* message) { Lock(true, message); }
    static void Unlock();
    static bool IsLocked();

    // The back key.
    static bool EnableAndroidEscapeEvent();
    static void SetEnableAndroidEscapeEvent(bool enabled);
    /// The poll that runs each frame while that is on.
    static void OnAndroidEscape();
    static void Escape();

    /// Sends a registered method's name to the current scene, the stacked popups (top first) and the active overlays,
    /// where they carry a `T`. False when none does.
    template <class T>
    static bool SendMessage(std::string_view messageName, const std::any& param = {},
                            Receiver options = Receiver::Required) {
        bool result = false;
        for (const Ref<Object>& screen : OpenScreens()) {
            if (!screen || !screen->Get<T>()) continue;
            screen->Send(messageName, param, options);
            result = true;
        }
        return result;
    }

    // Cameras and curtains.
    static Ref<Camera> SceneCamera();
    static Ref<Camera> PopupCamera();
    /// The highest camera above depth 0 of the active overlays.
    static Ref<Camera> TopOverlayCamera();
    static Ref<Camera> GetCamera(Ref<Object> sceneMember);
    static Ref<Object> GetCurtain(Ref<Object> sceneMember);
    static void SetCurtain(Ref<Object> sceneMember, bool isOn);
    /// Also lowers the curtain.
    static void TurnOnCamera(Ref<Object> scene, bool isOn);
    /// Makes the camera swallow touches on the strip where a banner advert sits.
    static void BlockBanner(Ref<Camera> cam);

    // Looking things up.
    static Ref<Component> GetHandler(Ref<Object> go);
    template <class T>
    static Ref<T> GetHandlerTyped(Ref<Object> go) {
        return go->Get<T>();
    }
    template <class T>
    static bool HasHandlerTyped(Ref<Object> go) {
        return static_cast<bool>(go->Get<T>());
    }
    /// The object or its nearest ancestor that carries a `T`.
    template <class T>
    static Ref<Object> FindHandler(Ref<Object> go) {
        while (go && !go->Get<T>()) go = go->Parent();
        return go;
    }
    static bool IsSceneRoot(Ref<Object> go) { return HasHandlerTyped<IGameScene>(go); }
    static Ref<Object> FindSceneRoot(Ref<Object> go) { return FindHandler<IGameScene>(go); }
    /// Among `go` and its active descendants.
    static Ref<Object> FindInChildren(Ref<Object> go, std::string_view name);
    static Ref<Camera> FindCameraForObject(Ref<Object> go);
    /// The world box round the object's position and the active renderers at and below it.
    static Bounds GetRenderBound(Ref<Object> go);
    /// The same with the colliders, and with its centre counted from the object's position.
    static Bounds GetBound(Ref<Object> go);
    static Vec2 GetCameraSizeInWorldSpace(Ref<Camera> camera);
    static bool SupportsFastBlur();

private:
    friend class Transition;
    static void OnWillLeaveScene();
    static void OnDidLeaveScene(Ref<Object> nextScene);
    static void OnWillEnterScene(const std::any& param);
    static void OnDidEnterScene();
    static std::vector<Ref<Object>> OpenScreens();
};

} // namespace dawdle
