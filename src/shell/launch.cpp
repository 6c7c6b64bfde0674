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
    NqUtils::registerServerInitEvent(menu, [ads = *this] {
        NqUtils::showPrivacyWidget(
            NqAdParame{.parent = ads.menu, .top = ads.privacyTop, .right = 0, .bottom = ads.privacyBottom});
    });
    PlaceOverseas();
}

void MenuAds::PlaceOverseas() const {
    NqUtils::registerServerInitEvent(menu, [ads = *this] {
        NqUtils::showMoreGamesWidget(NqAdParame{.parent = ads.menu, .left = 0, .top = ads.moreGamesTop, .scale = 0.8f});
        NqUtils::adManager->showNativeIconAd({.top = ads.iconTop, .right = ads.iconRight});
        if (const auto band = ads.menu->Get<WidgetBand>()) band->Open();
        NqUtils::adManager->showBannerAd(NqAdLocation::Home);
    });
}

REGISTER_COMPONENT(GameTidier);

} // namespace dawdle
