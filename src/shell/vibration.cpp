/*
 * Runs the phone's motor through the system's vibrator service on Android and through the engine's
 * Device elsewhere, and logs each timed buzz.
 */
#include "shell/vibration.h"

#include "engine/core/log.h"
#include "engine/device/java_bridge.h"
#include "publisher/plat_utils.h"

namespace dawdle {

void Vibration::Vibrate(int milliseconds) {
    if (PlatUtils::isAndroid()) {
        Java::Activity()->Call("getSystemService", "vibrator").AsObject()->Call("vibrate", milliseconds);
    } else {
        Device::Vibrate(milliseconds);
    }
    Log::Info("震动了： {}毫秒。", milliseconds);
}

void Vibration::Test() {
    Device::Vibrate();
}

} // namespace dawdle
