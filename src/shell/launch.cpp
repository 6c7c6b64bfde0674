/*
 * Starts games and lays the publisher's widgets around a menu. LaunchGame puts a GameTidier on
 * each copy, so whoever ends a game only has to destroy it. MenuAds registers callbacks that look
 * up the menu's row when they run, not when they are registered.
 */
#include "shell/launch.h"

#include "engine/content/store.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "publisher/utils.h"
#include "shell/game_manager.h"
#include "shell/menu_grid.h"

namespace dawdle {

/// Tidies up after the game it is on. It waits for the game's end, since a game still runs in the frame it is left.
class GameTidier : public Component {
public:
    void OnDestroy() override {
        Physics2D::SetGravity(Physics2D::kDefaultGravity);
        Physics3D::SetGravity(Physics3D::kDefaultGravity);
        Input::SetMultiTouch(true);
        Time::SetScale(1);
        Content::ReleaseUnused();
    }
};

// A party game's "squid_enterGame_baHe" gives "squid_assetbundle/Games/squid_enterGame_baHe";
// another template gives just "Games/" and its name.
std::string GameResource(std::string_view templateName) {
    return fmt::format("{}Games/{}", MyGameManager::isSquidGame(templateName) ? "squid_assetbundle/" : "",
                       templateName);
}

Ref<Object> LaunchGame(Ref<Object> original, std::string_view templateName) {
    Input::SwallowTouches();
    // Created inactive, so that the name, the position and the tidier are in place before the
    // game's own components start.
    const auto game = InstantiateInactive(original);
    game->name = fmt::format("{}(Clone)", templateName);
    game->SetLocalPosition(kZero);
    game->SetLocalEuler(kZero);
    game->Add<GameTidier>();
    game->SetActive(true);
    return game;
}

void MenuAds::PlaceAtHome() const {
    NqUtils::registerServerInitEvent(menu, [menu = menu] {
        if (const auto row = RowOf(menu)) {
            NqUtils::showPrivacyWidget(NqAdParame{.parent = menu, .top = row->top, .right = 0});
        }
    });
    Place(true);
}

void MenuAds::PlaceOverseas() const {
    Place(false);
}

Ref<WidgetRow> MenuAds::RowOf(Ref<Object> menu) {
    const auto band = menu->Get<WidgetBand>();
    return band ? band->Row() : nullptr;
}

void MenuAds::Place(bool besidePrivacy) const {
    // Copies the reference instead of capturing `this`, since this small struct may be gone by the
    // time the publisher is ready.
    NqUtils::registerServerInitEvent(menu, [menu = menu, besidePrivacy] {
        if (const auto row = RowOf(menu)) {
            NqUtils::showMoreGamesWidget(
                NqAdParame{.parent = menu, .left = 0, .top = row->top + row->smallDrop, .scale = row->smallScale});
            NqUtils::adManager->showNativeIconAd({.top = row->top, .right = besidePrivacy ? row->besidePrivacy : 0});
        }
        NqUtils::adManager->showBannerAd(NqAdLocation::Home);
        if (const auto band = menu->Get<WidgetBand>()) band->Open();
    });
}

REGISTER_COMPONENT(GameTidier);

} // namespace dawdle
