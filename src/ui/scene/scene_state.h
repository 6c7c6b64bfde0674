#pragma once

#include <deque>
#include <map>

#include "platform/runtime/debugger.h"
#include "ui/scene/circular_queue.h"
#include "ui/scene/scene.h"

// Shared by the source files of `Scene`, and by nothing else.
namespace dawdle::scene_detail {

using ScreenCache = std::map<std::string, Ref<Object>, std::less<>>;

/// One showing of a popup.
struct PopupItem {
    Ref<Object> popup;
    std::any param;
    Scene::OnClose callback;
    bool hasShown = false;
};

/// One place of the popup stack, and the popups that wait to take it over.
struct PopupPlace : PopupItem {
    std::deque<PopupItem> queue = {};
};

/// What is known of the loaded screens. It starts afresh when they are unloaded.
struct Screens {
    static constexpr int kHistoryLength = 10;

    Ref<Object> sceneRoot;
    ScreenCache sceneCache, popupCache, overlayCache;
    Ref<Object> currentScene, currentPopup;
    std::vector<PopupPlace> popupStack; ///< the top is last
    CircularQuene<std::string> sceneHistory{kHistoryLength};
    bool moveBackward = false;
    bool isLocked = false;
    bool isPopupClosing = false;
    int popupShowAnimationCount = 0;
    std::vector<RoutineHandle> routines;
};

Screens& State();
/// The camera depth of a popup directly above the scene.
inline float popupBaseDepth = 0;

/// Starts a routine that is stopped when the screens are unloaded.
void Run(Routine routine);
/// Empty when it is not there.
Ref<Object> Lookup(const ScreenCache& cache, std::string_view name);
std::vector<Ref<Object>> ActiveOverlays();
/// Switches the curtains of the current scene, if there is one, and of the active overlays.
void SetSceneCurtains(bool isOn);
/// The argument of an entry message.
std::any ParamFor(Ref<Object> screen, const std::any& param);
bool InterstitialDue(const std::string& zone, bool isEnter);
void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void()> then);

/// Calls a method of every handler on an active screen. What one throws is logged, so that the caller goes on.
template <class Handler, class... Parameters, class... Arguments>
void Tell(Ref<Object> screen, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!screen || !screen->ActiveInHierarchy()) return;
    for (const Ref<Handler>& handler : screen->GetAll<Handler>()) {
        Guarded(screen.get(), [&] { (*handler.*method)(arguments...); });
    }
}

/// The same for a message that must be answered.
template <class Handler, class... Parameters, class... Arguments>
void Require(Ref<Object> screen, std::string_view message, void (Handler::*method)(Parameters...),
             const Arguments&... arguments) {
    if (screen && !screen->Get<Handler>()) Log::Error("{} has no receiver on {}", message, screen->Path());
    Tell(screen, method, arguments...);
}

} // namespace dawdle::scene_detail
