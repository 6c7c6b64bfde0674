#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace dawdle {

class WidgetRow;

/// The resource path of a game's template.
std::string GameResource(std::string_view templateName);
/// Makes a running copy of a game, named "<templateName>(Clone)". Once that is destroyed, whatever it changed of
/// gravity, multi-touch and the clock is put back, and its assets are let go.
Ref<Object> LaunchGame(Ref<Object> original, std::string_view templateName);

/// The Android channels' ads around a menu, placed once the publisher's SDK is ready. The widgets stand in a row in
/// the menu's `WidgetBand` under its header, where its `WidgetRow` says: more games on the left, the privacy widget
/// on the right and the icon ad beside it, or in its place where there is none. A menu without a row shows only the
/// banner.
struct MenuAds {
    Ref<Object> menu;

    void PlaceAtHome() const;
    void PlaceOverseas() const;

private:
    static Ref<WidgetRow> RowOf(Ref<Object> menu);
    void Place(bool besidePrivacy) const;
};

} // namespace dawdle
