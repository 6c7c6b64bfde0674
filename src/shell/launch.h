#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace dawdle {

/// The resource path of a game's template.
std::string GameResource(std::string_view templateName);
/// Makes a running copy of a game, named "<templateName>(Clone)". Once that is destroyed, whatever it changed of
/// gravity, multi-touch and the clock is put back, and its assets are let go.
Ref<Object> LaunchGame(Ref<Object> original, std::string_view templateName);

/// The Android channels' ads around a menu, placed once the publisher's SDK is ready. A `WidgetBand` on the menu is
/// opened for them.
struct MenuAds {
    Ref<Object> menu;
    float privacyTop = -1, privacyBottom = -1;
    float moreGamesTop = 400;
    float iconTop = 350, iconRight = 0;

    void PlaceAtHome() const;
    void PlaceOverseas() const;
};

} // namespace dawdle
