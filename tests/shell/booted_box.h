#pragma once

#include "engine/content/scenes.h"
#include "engine/content/store.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "shell/launch.h"
#include "shell/main_menu.h"
#include "shell/project_start.h"
#include "shell/scroll_handle.h"
#include "support/fingers.h"
#include "support/made_content.h"

namespace dawdle::test {

/// Puts an empty template with an icon in the place of a game, so that the shell's tests depend on no real one.
inline void ProvideGame(const std::string& templateName, const std::string& component = "RestPos") {
    const std::string resource = GameResource(templateName);
    ProvideTemplate(resource, component + ": {}");
    Content::Mount(
        std::make_shared<MadeResource>(resource + "_icon.picture", *Content::Read("shell/menu/parcel.picture")));
}

inline void BootBox(std::string_view edition = "desktop") {
    ASSERT_TRUE(Edition::Select(edition));
    ASSERT_TRUE(Scenes::LoadNow("Main_NewUI"));
    Step(2);
}

inline newUI_mainUI& Menu() {
    return *MyGameManager::GetMyGameManager()->newUI_MainUI_1;
}

inline void Tap(std::string_view path) {
    TapAt(FindObject(path)->Position());
    Step();
}

inline void TapTile(const std::string& button) {
    FindComponent<mainUI_huaTiao>()->ScrollTo(button);
    Step();
    Tap(button);
}

} // namespace dawdle::test
