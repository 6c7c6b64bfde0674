#pragma once

namespace dawdle {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// Which way up the phone's display is. A desktop's never turns; tests assign to it.
struct DisplayRotation {
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // The ways it may turn by itself.
    bool toPortrait = true, toPortraitUpsideDown = false, toLandscapeLeft = false, toLandscapeRight = false;
    bool wide = false; ///< it has finished turning on its side
};

namespace Device {

inline DisplayRotation& Rotation() {
    static DisplayRotation rotation;
    return rotation;
}

} // namespace Device
} // namespace dawdle
