#pragma once

#include <string>

#include "engine/device/device.h"

namespace dawdle {

/// Tells which platform the app runs on.
struct PlatUtils {
    static inline bool isWechat = false;      ///< build switch: this is the WeChat mini-game
    static inline std::string native_channel; ///< the store that the publisher's SDK says the app came from

    static bool isAndroid() { return Device::Is(DevicePlatform::Android); }
    /// Running in the development environment.
    static bool isDebug() { return Device::Is(DevicePlatform::Editor); }
    static bool isWeb() { return Device::Is(DevicePlatform::Web); }
};

} // namespace dawdle
