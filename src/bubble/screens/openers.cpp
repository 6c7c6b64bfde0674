/*
 * Registers an opener that lists the shooter's screens and popups under a common prefix and brings
 * up the one asked for. Opening spans many calls: go to the menu, load the engine scene with a
 * first route, wait for the screen to settle, then show the popup if one was asked for. Popup
 * samples supply the parameter and the level beneath. The stage functions prepare saved progress
 * for scripts and start levels.
 */
#include "bubble/screens/openers.h"

#include <map>
#include <stdexcept>

#include "bubble/data/data_container.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "engine/content/scenes.h"
#include "engine/core/openers.h"
#include "platform/runtime/toolkit/scene_graph.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr std::string_view kPrefix = "shooter/";

struct Sample {
    std::function<std::any()> param;
    int overLevel = 0;
};

// Samples are declared as constants in other files, whose initialisation order is not fixed, so
// the map is created at its first use.
std::map<std::string, Sample>& Samples() {
    static std::map<std::string, Sample> samples;
    return samples;
}

QZCommon::SceneGraph::EngineScene Graph() {
    const auto graph = QZCommon::SceneGraph::Get().value_or(QZCommon::SceneGraph{});
    for (const auto& scene : graph.uScenes) {
        if (scene.name == Director::kEngineScene) return scene;
    }
    return {};
}

std::vector<std::string> ScreenNames() {
    if (!Scenes::Exists(Director::kEngineScene)) return {};
    auto [scene, names, popups] = Graph();
    names.insert(names.end(), popups.begin(), popups.end());
    for (std::string& name : names) name.insert(0, kPrefix);
    return names;
}

void EnterScreen(const std::string& name, bool isPopup) {
    // A name without a sample gets an empty one here, with level 0, which leads to the map for a
    // popup.
    const int level = name == "PlayScene" ? Director::GetLastLevelNumber() : Samples()[name].overLevel;
    if (level > 0) return ShooterStage::Play(level);
    Director::instance->BGMSetting();
    Scene::ChangeTo(isPopup ? "LevelScene" : name);
}

bool IsSettled() {
    return Scene::CurrentScene() && !Scene::IsLocked() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing() &&
           !Scene::IsPopupOpen("ReadyRibbonPopup");
}

/// Boots the shooter afresh from the menu, leaving out the loading scene.
bool OpenScreen(const std::string& fullName) {
    // The step outlives the call: false means ask again with the same name, and only a finished
    // opening returns to Menu for the next one.
    static enum class Step { Menu, Screen, Popup } step = Step::Menu;
    const std::string name = fullName.substr(kPrefix.size());
    const bool isPopup = std::ranges::count(Graph().popups, name) > 0;
    if (step == Step::Menu) {
        if (!TryOpen("menu")) return false;
        // Set before the load, so that the route is in place when the scene starts.
        Director::firstRoute = [name, isPopup] { EnterScreen(name, isPopup); };
        Scenes::Load(Director::kEngineScene);
        step = Step::Screen;
        return false;
    }
    if (step == Step::Screen && isPopup) {
        if (!IsSettled()) return false;
        const auto& param = Samples()[name].param;
        // The screen beneath may have opened this popup by itself; a second copy is not shown.
        if (!Scene::IsPopupOpen(name)) Scene::ShowPopup(name, param ? param() : std::any());
        step = Step::Popup;
    }
    // A popup is done when it is showing, a plain screen when nothing is locked, opening or
    // closing over it.
    if (isPopup ? Scene::IsPopupShowing() : !IsSettled()) return false;
    step = Step::Menu;
    return true;
}

const Opener screens(ScreenNames, OpenScreen);

} // namespace

PopupSample::PopupSample(std::string popupName, std::function<std::any()> param, int overLevel) {
    Samples()[std::move(popupName)] = {std::move(param), overLevel};
}

void ShooterStage::ClearUpTo(int number) {
    // The levels are loaded with the shooter, which chooses their data set.
    if (Root::GetPostfix().empty()) throw std::runtime_error("the shooter's levels are not loaded: open it first");
    // One past the number, to open the next level: 5 of 20 clears 1 to 5 and opens 6, while 20
    // stops at the last.
    for (int n = 1; n <= std::min(number + 1, LevelInfo::Count()); ++n) {
        const PackagePtr package = LevelInfo::PackageOf(n);
        const LevelPtr level = LevelInfo::ByNumber(n);
        package->record().locked = level->record().locked = false;
        if (n <= number) {
            level->record().isClear = true;
            level->record().starCount = 3;
            package->record().isClear = level == package->levels.back();
        }
        package->SaveContext();
        level->SaveContext();
    }
}

void ShooterStage::Play(int number) {
    if (!LevelInfo::ByNumber(number)) return Log::Error("There is no level {}", number);
    Director::GoToLevel(LevelInfo::PackageOf(number), LevelInfo::ByNumber(number));
}

REGISTER_STATICS(ShooterStage, ClearUpTo, Play);

} // namespace dawdle
