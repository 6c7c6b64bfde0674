/*
 * Changes scene screens, and the engine scenes that hold them, in coroutines that play a
 * transition out and then one in. ChangeTo and Back start CoChange through Run, so it ends if the
 * screens are unloaded; ChangeEngineScene starts its routine directly, since it works across that
 * unload. State().currentScene is the hinge: it names the screen being left until the way out is
 * over, then the one being entered, and the OnWill and OnDid steps act on it. The chosen
 * transition, change time and loading progress are kept outside State() and survive its reset.
 */
#include "engine/content/scenes.h"
#include "engine/core/time.h"
#include "engine/device/settings.h"
#include "engine/tween/tween.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/pool.h"
#include "platform/runtime/task_manager.h"
#include "ui/scene/scene_state.h"
#include "ui/scene/transition.h"

namespace dawdle {

using namespace scene_detail;

namespace {

constexpr std::string_view kNoLoadingScene = "PASS";
/// Where a load's progress stands while its activation is held back.
constexpr float kLoadReady = 0.9f;

FadeTransition firstTransition;
// Never null: SetTransitionName replaces it only with a transition that was found.
Transition* configured = &firstTransition;
float sceneChangeTime = 1;
float loadingProgress = 0;
// Kept out of State() so that the boot time is recorded once per run, not once per engine scene.
bool hasEnteredFirstScene = false;

Ref<Object> FindScene(const std::string& name) {
    const Ref<Object> scene = Lookup(State().sceneCache, name);
    Debugger::Assert(scene, fmt::format("'{}' scene not found.", name));
    return scene;
}

// Takes its arguments by value because it may run on after the caller has returned. The target is
// looked up before anything is left, so an unknown name keeps the current screen.
Routine CoChange(std::string sceneName, std::any param) {
    Log::Info("=============== [ {} ] ===============", sceneName);
    const Ref<Object> nextScene = FindScene(sceneName);
    if (!nextScene) co_return;
    // Chosen while the old screen is still current, because CreateTransition may ask about an
    // advert for leaving it.
    Transition& transition = Scene::CreateTransition(sceneName, true);
    if (State().currentScene) co_await transition.TranslateOut(sceneChangeTime / 2, nextScene);
    // Must come between the two halves: leaving acts on the old screen, entering on the new one.
    // With a change time of 1 each half gets 0.5 seconds.
    State().currentScene = nextScene;
    co_await transition.TranslateIn(sceneChangeTime / 2, std::move(param));
}

// `minSeconds` must be above zero, as it is divided by; LoadAdditiveScene skips this routine
// otherwise.
Routine HoldActivation(SceneLoad load, float minSeconds) {
    load.AllowActivation(false);
    for (float seconds = 0, shown = 0; shown < kLoadReady;) {
        loadingProgress = Clamp01(shown / kLoadReady);
        co_await NextFrame();
        seconds += Time::Delta();
        // Takes the slower of clock and load. With a minimum of 2 seconds, a load at 0.9 after 1
        // second shows 0.5, reported as 0.5 / 0.9 = 0.56; the loop ends at about 1.8 seconds.
        shown = std::min(seconds / minSeconds, load.Progress());
    }
    load.AllowActivation(true);
    loadingProgress = 1;
}

/// Loads an engine scene beside the present one, leaves the current screen and unloads the old scene.
Routine LoadAdditiveScene(std::string sname, float minTranstionSec, std::function<void()> onFailure) {
    // Read before the load, while the scene to be unloaded later is still the current one.
    const std::string previous = Scenes::Current();
    const SceneLoad load = Scenes::Exists(sname) ? Scenes::Load(sname, SceneMode::Additive) : SceneLoad();
    if (minTranstionSec > 0) co_await HoldActivation(load, minTranstionSec);
    co_await load;
    if (!Scenes::IsLoaded(sname)) {
        Log::Error("nextScene IsValid false");
        // Nothing has been left or unloaded yet, so the old scene and its screen are still there.
        co_return onFailure();
    }
    if (State().currentScene) {
        co_await configured->TranslateOut(sceneChangeTime / 2, {});
        // Cleared so that the next ChangeTo runs Init and finds the new scene's screens.
        State().currentScene = {};
    }
    Scenes::SetCurrent(sname);
    QZPool::Clear();
    // Tweens are completed before the unload, while the old scene's objects still exist.
    Tween::CompleteAll();
    co_await Scenes::Unload(previous);
}

Routine CoChangeEngineScene(std::string engineSceneName, std::string sceneName, std::any param,
                            std::string loadingScene) {
    // An empty name with false asks for a way out only: an advert can be due for leaving, not for
    // entering.
    if (State().currentScene) co_await Scene::CreateTransition("", false).CoTransitionOut(0);
    loadingProgress = 0;
    bool failed = false;
    const auto fail = [&failed] { failed = true; };
    // A loading scene that does not load only goes unseen: the target comes all the same.
    if (loadingScene != kNoLoadingScene) co_await LoadAdditiveScene(loadingScene, 0, [] {});
    // With a change time of 1 the minimum is 2 seconds. If a loading scene came first, it already
    // cleared the current screen and this call has none to leave.
    co_await LoadAdditiveScene(engineSceneName, sceneChangeTime * 2, fail);
    // What stays must not stay covered.
    if (failed) co_return co_await configured->CoTransitionIn(0);

    Debugger::Assert(!State().currentScene);
    Scene::ChangeTo(sceneName, std::move(param));
    // With no screen to leave, CoChange sets the new one before it first waits. It is still empty
    // here if the name was not found.
    if (State().currentScene) co_await Scene::CreateTransition(sceneName, true).CoTransitionOut(0);
}

} // namespace

void Scene::ChangeTo(const std::string& sceneName, std::any param) {
    if (!State().currentScene) Init();
    // Reports an unknown name during the call itself; CoChange looks it up again and gives up.
    FindScene(sceneName);
    State().moveBackward = false;
    Run(CoChange(sceneName, std::move(param)));
}

bool Scene::Back(std::any param) {
    if (State().sceneHistory.empty()) return false;
    // Keeps OnDidLeaveScene from recording the screen being left. Pop has taken the target out as
    // well, so going back shortens the history by one.
    State().moveBackward = true;
    Run(CoChange(State().sceneHistory.Pop(), std::move(param)));
    return true;
}

void Scene::ClearHistory() {
    State().sceneHistory.clear();
}

void Scene::AddHistory(const std::string& name) {
    State().sceneHistory.Add(name);
}

void Scene::ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, std::any param,
                              const std::string& loadingScene) {
    // Popups are dropped at once, before the routine covers or loads anything.
    ClearQueuePopup();
    ClearPopupStack();
    // The one routine that has to outlive the screens.
    TaskManager::StartCoroutine(CoChangeEngineScene(engineSceneName, sceneName, std::move(param), loadingScene));
}

float Scene::LoadingProgress() {
    return loadingProgress;
}

Ref<Object> Scene::CurrentScene() {
    return State().currentScene;
}

std::string Scene::TransitionName() {
    return configured->Name();
}

void Scene::SetTransitionName(const std::string& name) {
    if (name == configured->Name()) return;
    Transition* found = FindTransition(name);
    // An unknown name is reported and the present transition stays.
    if (!Debugger::Assert(found)) return;
    configured = found;
    Log::Info("New transition name - {}", name);
}

float Scene::SceneChangeTime() {
    return sceneChangeTime;
}

void Scene::SetSceneChangeTime(float seconds) {
    // A negative time becomes 0, at which an engine scene loads without the minimum wait.
    sceneChangeTime = std::max(0.f, seconds);
}

Transition& Scene::CreateTransition(const std::string& sceneName, bool isEnter) {
    // Always asked, and first: the answer may use up a pending skip.
    const bool entering = InterstitialDue(sceneName, true) && isEnter;
    const Ref<Object> current = State().currentScene;
    // Leaving is asked about only when no advert is due for entering, so one change shows at most
    // one of the two.
    if (!entering && !(current && InterstitialDue(current->name, false))) return *configured;
    auto& interstitial = dynamic_cast<InterstitialTransition&>(*FindTransition("Interstitial"));
    interstitial.SetCond(entering ? sceneName : current->name, entering);
    return interstitial;
}

void Scene::OnWillLeaveScene() {
    // The curtain goes up before the handler is told, so it is already in place when the handler
    // runs.
    SetCurtain(State().currentScene, true);
    Tell(State().currentScene, &IGameScene::OnWillLeaveScene);
}

void Scene::OnDidLeaveScene(Ref<Object> nextScene) {
    const Ref<Object> left = State().currentScene;
    // The handler runs while its screen is still active; switching off comes after.
    Require(left, "OnLeaveScene", &IGameScene::OnLeaveScene);
    left->SetActive(false);
    // With allowOverLap off, going from a screen to itself adds nothing; going to another one
    // still does.
    if (!State().moveBackward && (allowOverLap || left != nextScene)) AddHistory(left->name);
    onSceneLeaved.Raise();
}

void Scene::OnWillEnterScene(const std::any& param) {
    const Ref<Object> entered = State().currentScene;
    // The screen is active before its handler runs, and DoDataExchange comes before OnEnterScene.
    // Listeners of onSceneEntered hear of it last, after the settings are saved.
    entered->SetActive(true);
    Require(entered, "DoDataExchange", &IHandlerBase::DoDataExchange);
    Require(entered, "OnEnterScene", &IGameScene::OnEnterScene, ParamFor(entered, param));
    Settings::Save();
    onSceneEntered.Raise();
}

void Scene::OnDidEnterScene() {
    Tell(State().currentScene, &IGameScene::OnDidEnterScene);
    // A popup opened during the entry keeps the scene's curtain up.
    if (!IsPopupOpen()) SetCurtain(State().currentScene, false);
    // Sets the flag and reads its old value in one step, so what follows runs for the first screen
    // only.
    if (std::exchange(hasEnteredFirstScene, true)) return;
    const float bootTime = Time::RealNow();
    Quillora::Platform::SafeCallback(Hooks().logEvent, "BootTime",
                                     std::vector<std::string>{fmt::to_string(bootTime), ""});
    Settings::SetFloat("boottime", bootTime);
}

} // namespace dawdle
