#pragma once

#include <optional>

#include "engine/core/object.h"

// Where a popup stands on a screen that has a bar at its top.
namespace dawdle {

/// Marks a bar at the top of a screen, such as the map's stars, coins and gear: a popup opened while it is up stands
/// below its lower edge, so that the bar stays readable behind the veil.
class PopupCeiling : public Component {
public:
    /// The lowest lower edge of the bars that are up, in screen pixels; none when no bar is.
    static std::optional<float> Lowest();
};

/// Counts for the room that its popup takes, shown or not: a header that comes up later, after a claim.
class PopupExtent : public Component {};

/// Moves the view of a popup that would reach into a bar down until its panel stands under the bar, and makes it
/// smaller only where the panel would then reach below the screen. A popup that fits is drawn as laid out.
void FitUnderCeiling(Ref<Object> popup, Ref<Object> panel);

} // namespace dawdle
