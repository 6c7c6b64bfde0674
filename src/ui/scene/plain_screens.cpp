/*
 * Passes the events of buttons and the entries of screens on to the static `Scene` functions, so
 * that a template needs no handler code of its own. The director starts it all by entering the
 * first scene.
 */
#include "ui/scene/plain_screens.h"

#include "engine/core/registry.h"
#include "ui/scene/scene.h"

namespace dawdle {

void ScreenCommands::ChangeTo(const std::string& sceneName) {
    Scene::ChangeTo(sceneName);
}

void ScreenCommands::Back() {
    Scene::Back();
}

void ScreenCommands::ShowPopup(const std::string& popupName) {
    Scene::ShowPopup(popupName);
}

void ScreenCommands::ClosePopup() {
    // Closes by the name of its own object, so this must sit on the popup's root, and that must
    // bear the popup's name.
    Scene::ClosePopup(object->name);
}

void ScreenCommands::SetTransition(const std::string& name) {
    Scene::SetTransitionName(name);
}

Routine ScreenCommands::ShowWaiting(std::string message) {
    Scene::Lock(message);
    co_await Seconds(1);
    Scene::Unlock();
}

void PlainScene::OnEnterScene(const std::any&) {
    // An empty name means no overlay; leaving makes the same test, so the two calls stay paired.
    if (!overlay.empty()) Scene::ShowOverlay(overlay);
}

void PlainScene::OnLeaveScene() {
    if (!overlay.empty()) Scene::CloseOverlay(overlay);
}

void PlainDirector::OnStart() {
    Scene::SetEnableAndroidEscapeEvent(true);
    Scene::ChangeTo(firstScene);
}

REGISTER_COMPONENT(ScreenCommands, ChangeTo, Back, ShowPopup, ClosePopup, SetTransition, ShowWaiting);
REGISTER_DERIVED(PlainScene, ScreenCommands, overlay);
REGISTER_DERIVED(PlainPopup, ScreenCommands);
REGISTER_DERIVED(PlainOverlay, ScreenCommands);
REGISTER_COMPONENT(PlainDirector, firstScene);

} // namespace dawdle
