/*
 * Runs a scene change as a leaving and an entering half, each of which wraps the visual part of a
 * `Transition` in the lock and the scene's own steps. `FindTransition` hands out shared objects,
 * so settings such as `needLock` last from one change to the next. The interstitial kind needs
 * `SetCond` before its leaving half, because that half reads the zone from it.
 */
#include "ui/scene/transition.h"

#include "ui/scene/covers.h"
#include "ui/scene/scene_state.h"

namespace dawdle {
namespace {

constexpr float kSpotlightPause = 0.2f;

template <class Kind>
Transition* Shared() {
    // One object for each kind, made on first use and never destroyed, so the pointers handed out
    // stay valid.
    [[clang::no_destroy]] static Kind transition;
    return &transition;
}

} // namespace

Transition* FindTransition(std::string_view name) {
    for (Transition* transition : {Shared<FadeTransition>(), Shared<DelayTransition>(), Shared<SpotlightTransition>(),
                                   Shared<StarSpotlightTransition>(), Shared<HexagonSpotlightTransition>(),
                                   Shared<CustomTransition>(), Shared<InterstitialTransition>()}) {
        // The match is exact: "Fade" is found, "fade" gives null.
        if (transition->Name() == name) return transition;
    }
    return nullptr;
}

Routine Transition::TranslateOut(float duration, Ref<Object> nextScene) {
    if (needLock) Scene::Lock();
    Scene::OnWillLeaveScene();
    co_await CoTransitionOut(duration);
    Scene::OnDidLeaveScene(nextScene);
    // Read again after the wait, so `needLock` must not change during a half, or lock and unlock
    // no longer pair up.
    if (needLock) Scene::Unlock();
}

Routine Transition::TranslateIn(float duration, std::any param) {
    if (needLock) Scene::Lock();
    Scene::OnWillEnterScene(param);
    co_await CoTransitionIn(duration);
    Scene::OnDidEnterScene();
    if (needLock) Scene::Unlock();
}

Routine FadeTransition::CoTransitionIn(float duration) {
    GUISceneFader::FadeIn(duration);
    co_await Seconds(duration);
}

Routine FadeTransition::CoTransitionOut(float duration) {
    GUISceneFader::FadeOut(duration, 1);
    co_await Seconds(duration);
}

Routine DelayTransition::CoTransitionIn(float duration) {
    // Zero or less finishes without waiting.
    if (duration > 0) co_await Seconds(duration);
}

Routine SpotlightTransition::CoTransitionIn(float duration) {
    // Comes on top of the duration: 0.5 seconds take 0.7 in all. `Name()` is virtual and tells the
    // spotlight which variant is meant.
    co_await Seconds(kSpotlightPause);
    GUISceneSpotlight::Hide(duration, Name());
    co_await Seconds(duration);
}

Routine SpotlightTransition::CoTransitionOut(float duration) {
    GUISceneSpotlight::Show(duration, Name());
    co_await Seconds(duration);
}

void InterstitialTransition::SetCond(const std::string& sceneName_, bool isEnter_) {
    sceneName = sceneName_;
    isEnter = isEnter_;
    needLock = false;
}

Routine InterstitialTransition::CoTransitionIn(float) {
    co_await NextFrame();
}

Routine InterstitialTransition::CoTransitionOut(float) {
    Debugger::Log("InterstitialTransition.CoTransitionOut");
    Debugger::Assert(!sceneName.empty());
    Debugger::Assert(scene_detail::InterstitialDue(sceneName, isEnter));
    // Passes a copy of the name, since the callback clears the member. The routine waits one
    // frame, not for the advert to end.
    scene_detail::ShowInterstitial(std::string(sceneName), isEnter, [this] { sceneName.clear(); });
    co_await NextFrame();
}

} // namespace dawdle
