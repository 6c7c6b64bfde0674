// The ways into the menus and the games for --open and for scripts. They go by the same code as a player's taps.
#include "engine/core/openers.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "shell/game_overlay.h"
#include "shell/main_menu.h"
#include "shell/menu_tile.h"
#include "shell/project_start.h"
#include "shell/toy_shelf.h"

namespace dawdle {
namespace {

constexpr std::string_view kShelfGames = "Games/enterGame_";

/// Takes one step towards the menus; true once one of them is up with no game left.
bool ReachMenus() {
    if (Scenes::Busy()) return false;
    if (!FindComponent<ProjectStart>()) {
        Scenes::Load(MyGameManager::curMainSceneName());
        return false;
    }
    const auto manager = MyGameManager::GetMyGameManager();
    if (!manager || ProjectStart::Instance->projectLoadingUI->ActiveSelf()) return false;

    if (const auto revive = manager->squicGame_FuHuoUI_1) revive->object->SetActive(false);
    if (const auto result = manager->SquicGame_JieSuanUI_1; result && result->object->ActiveSelf()) {
        result->object->Send("Btn_Home");
    }
    if (newUI_mainUI::game) manager->newUI_GameUI_1->Btn_Home();
    if (Controller::game) Controller::GetControl()->Btn_Home();
    return !newUI_mainUI::game && !Controller::game;
}

bool ShowMenu(bool shelf) {
    if (!ReachMenus()) return false;
    shelf = shelf || !MyGameManager::isNewUI;
    MyGameManager::GetMyGameManager()->newUI_MainUI_1->object->SetActive(!shelf);
    Controller::GetControl()->menu->SetActive(shelf);
    return true;
}

/// Has the launcher open a button as if its tile had been tapped, whether or not a menu lists it yet.
void Press(std::string_view button, bool onShelf) {
    const auto tile = Object::Create(std::string(button));
    tile->Add<MenuTile>([&](MenuTile& added) { added.onShelf = onShelf; })->Open();
    DestroyNow(tile);
}

std::vector<std::string> GameNames() {
    std::vector<std::string> names = Content::ListResources("Games/", kTemplateExtension);
    for (auto& name : Content::ListResources("squid_assetbundle/Games/", kTemplateExtension)) names.push_back(name);
    std::erase_if(names, [](const std::string& name) { return !Contains(name, "enterGame_"); });
    return names;
}

bool OpenGame(const std::string& resource) {
    // The game may have to be fetched first.
    static bool fetching = false;
    if (!fetching) {
        const bool onShelf = resource.starts_with(kShelfGames);
        if (!ShowMenu(onShelf)) return false;
        Press(resource.substr(resource.rfind("enterGame_")), onShelf);
    }
    fetching = ProjectStart::Instance->projectLoadingUI->ActiveSelf();
    return !fetching;
}

std::vector<std::string> ShooterNames() {
    if (!Scenes::Exists(MyGameManager::kShooterScene)) return {};
    return {std::string(MyGameManager::kShooterButton)};
}

bool OpenShooter(const std::string& button) {
    static bool loading = false;
    if (loading) return !(loading = Scenes::Busy());
    if (!ShowMenu(false)) return false;
    Press(button, !MyGameManager::isNewUI);
    loading = true;
    return false;
}

const Opener menus([] { return std::vector<std::string>{"menu", "shelf"}; },
                   [](const std::string& name) { return ShowMenu(name == "shelf"); });
const Opener games(GameNames, OpenGame);
const Opener shooter(ShooterNames, OpenShooter);

} // namespace
} // namespace dawdle
