/*
 * Gives the shell's tests made-up games and short ways to boot the box and tap through it. An
 * EmptyGame is mounted as one more content source, BootBox then loads the main scene, and the tap
 * helpers work on the objects that scene holds. Menu() needs a booted box, since it follows the
 * manager's pointer.
 */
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

namespace dawdle::test {

/// Puts an empty template with an icon in the place of a game, so that the shell's tests depend on no real one.
class EmptyGame : public ContentSource {
public:
    static void Mount(const std::string& templateName, const std::string& component = "RestPos") {
        MountResource(GameResource(templateName), component);
    }
    static void MountResource(const std::string& resource, const std::string& component = "RestPos") {
        const auto game = std::make_shared<EmptyGame>();
        // The resource name is part of the folder, so several mounted games do not share asset
        // names.
        const std::string folder = "empty/" + resource;
        game->description.Set(component, Value::Map());
        game->index.assets = {folder + "/game.template", folder + "/icon.picture"};
        game->index.resources[resource + ".template"] = folder + "/game.template";
        Content::Mount(game);
    }

    const ContentIndex& Index() const override { return index; }
    std::optional<Bytes> Read(std::string_view name) const override {
        if (!index.assets.contains(name)) return {};
        // The icon is borrowed from the shell's parcel picture, while the template is encoded from
        // the description on each read.
        return name.ends_with(".picture") ? Content::Read("shell/menu/parcel.picture") : description.Encode();
    }

private:
    ContentIndex index;
    Value description = Value::Map();
};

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
    // The tap goes to the tile's position, so the tile is scrolled to first.
    FindComponent<mainUI_huaTiao>()->ScrollTo(button);
    Step();
    Tap(button);
}

} // namespace dawdle::test
