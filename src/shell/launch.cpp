#include "shell/launch.h"

#include "engine/content/store.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "publisher/utils.h"
#include "shell/game_manager.h"
#include "shell/menu_grid.h"

namespace dawdle {
namespace {

// The band's top edge hangs just under the header; the more-games widget is smaller and stands a little lower.
// The widgets stand in one row in that band, rather than down the menu's side (more games at 400, the icon ad at 700,
// or at 350 in English, right at the edge), where they would cover the tiles.
constexpr float kBandTop = 220, kSmallWidgetDrop = 20, kSmallWidgetScale = 0.8f, kBesidePrivacy = 210;

} // namespace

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

std::string GameResource(std::string_view templateName) {
    return fmt::format("{}Games/{}", MyGameManager::isSquidGame(templateName) ? "squid_assetbundle/" : "",
                       templateName);
}

Ref<Object> LaunchGame(Ref<Object> original, std::string_view templateName) {
    Input::SwallowTouches();
    const auto game = InstantiateInactive(original);
    game->name = fmt::format("{}(Clone)", templateName);
    game->SetLocalPosition(kZero);
    game->SetLocalEuler(kZero);
    game->Add<GameTidier>();
    game->SetActive(true);
    return game;
}

void MenuAds::PlaceAtHome() const {
    NqUtils::registerServerInitEvent(
        menu, [menu = menu] { NqUtils::showPrivacyWidget(NqAdParame{.parent = menu, .top = kBandTop, .right = 0}); });
    Place(kBesidePrivacy);
}

void MenuAds::PlaceOverseas() const {
    Place(0);
}

void MenuAds::Place(float iconRight) const {
    NqUtils::registerServerInitEvent(menu, [menu = menu, iconRight] {
        NqUtils::showMoreGamesWidget(
            NqAdParame{.parent = menu, .left = 0, .top = kBandTop + kSmallWidgetDrop, .scale = kSmallWidgetScale});
        NqUtils::adManager->showNativeIconAd({.top = kBandTop, .right = iconRight});
        NqUtils::adManager->showBannerAd(NqAdLocation::Home);
        if (const auto band = menu->Get<WidgetBand>()) band->Open();
    });
}

REGISTER_COMPONENT(GameTidier);

} // namespace dawdle
