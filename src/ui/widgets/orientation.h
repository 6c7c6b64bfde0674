#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/device/rotation.h"

namespace dawdle {

/// Follows the device between portrait and landscape, and tells the screens once the display has turned.
class OrientationObserver : public Component {
public:
    static inline Event<ScreenOrientation> onChange;

    static ScreenOrientation Orientation() { return orientation; }
    static bool IsPortrate();
    static void OrientationLock(bool lock);
    /// Gives the main camera the design resolution of that orientation.
    static void UpdateCamResolution(ScreenOrientation wanted);

    void OnCreate() override;
    void OnFrame() override;

private:
    static Routine CoTurn(ScreenOrientation wanted);

    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
};

/// Marks the place of a banner advert.
class BannerAnchor : public Component {
public:
    static inline std::vector<Ref<BannerAnchor>> bannerAnchors; ///< the enabled ones

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The banner takes no room in either orientation, so the anchor stays.
    void UpdatePosition() {}
};

} // namespace dawdle
