/*
 * Connects a tile to its game: where the template lies, which icon it shows, which launcher opens
 * it and whether it appears locked. The object's name is the key for all of this, so renaming a
 * tile changes its game. The lock state is read from the manager at each enabling, not kept up to
 * date in between.
 */
#include "shell/menu_tile.h"

#include "engine/content/resources.h"
#include "engine/content/store.h"
#include "engine/content/templates.h"
#include "shell/launch.h"
#include "shell/localization.h"
#include "shell/main_menu.h"
#include "shell/toy_shelf.h"

namespace dawdle {
namespace {

bool IsLocked(Ref<Object> tile) {
    return MyGameManager::GetMyGameManager()->IsLocked(tile->name);
}

} // namespace

std::string MenuTile::Resource() const {
    return GameResource(onShelf ? object->name : MyGameManager::GetTemplateName(object->name));
}

bool MenuTile::Prepare() {
    const auto path = Resources::Locate(Resource(), kTemplateExtension);
    if (!path) return false;
    const std::string folder = path->substr(0, path->rfind('/'));
    // The game's own icon comes before the one its folder shares: "Games/a/b" tries
    // "Games/a/b_icon", then "Games/a/icon". With neither, the tile counts as unavailable and the
    // grid hides it.
    for (const std::string& candidate : {*path + "_icon", folder + "/icon"}) {
        icon->image = Resources::Load<Picture>(candidate);
        if (icon->image) return true;
    }
    return false;
}

void MenuTile::Open() {
    if (onShelf) {
        Controller::GetControl()->EnterGame(object);
    } else {
        MyGameManager::GetMyGameManager()->newUI_MainUI_1->EnterGame(object);
    }
}

void LevelCheck::OnCreate() {
    name = object->Find("name");
    nameBg = object->Find("nameBg");
    // The lock panel must exist, as its children are looked up at once; only nameBg is treated as
    // optional.
    lockPanel = object->Find("lockPanel");
    lockPanel_cn = lockPanel->Find("cn");
    lockPanel_en = lockPanel->Find("en");
}

void LevelCheck::OnEnable() {
    isUnLock = !IsLocked(object);
    name->SetActive(isUnLock);
    if (nameBg) nameBg->SetActive(isUnLock);
    lockPanel->SetActive(!isUnLock);
    ShowByLanguage({lockPanel_cn}, {lockPanel_en});
}

void LoadingHaap::OnEnable() {
    // A locked tile gets no mark when videos do not play.
    vedioIcon->SetActive(IsLocked(object) && MyGameManager::VideosPlay());
}

REGISTER_COMPONENT(MenuTile, icon, onShelf, Open);
REGISTER_COMPONENT(LevelCheck, isUnLock);
REGISTER_COMPONENT(LoadingHaap, vedioIcon);

} // namespace dawdle
