#pragma once

#include <string>
#include <string_view>

namespace dawdle {

enum class DevicePlatform { Android, Web, Editor };

/// What the phone would say about itself. The host and the edition fill it; tests just assign to it.
struct DeviceInfo {
    DevicePlatform platform = DevicePlatform::Android;
    std::string language; ///< lower-case ISO 639 code ("en", "zh"); empty when unknown
    std::string country;  ///< upper-case ISO 3166 code ("GB", "KR"); empty when unknown
    std::string packageName = "com.dawdle.box";
    std::string appVersion = "1.0.0";
    std::string model = "Desktop";
    std::string graphicsDevice = "Generic";
    std::string operatingSystem = "Linux";
    std::string advertisingId; ///< empty: the device has none
    float dpi = 420;           ///< logical pixels per inch; 0 when unknown
    int memoryMegabytes = 4096;
    bool reachable = true; ///< whether there is a network
};

/// The stand-in for the phone itself.
namespace Device {

DeviceInfo& Info();
inline bool Is(DevicePlatform platform) {
    return Info().platform == platform;
}

/// Takes language and country from a locale name such as "zh_CN.UTF-8". "C" and "POSIX" are unknown.
void SetLocale(std::string_view locale);
/// The same from the user's environment. Only the host calls this, so tests never depend on it.
void DetectLocale();

/// An id made once per installation and kept in the settings store.
std::string InstallationId();
/// A fresh random id in the 36-character hyphenated form, from the ids' own stream of the random source: it repeats
/// with the seed and leaves the game's draws alone.
std::string NewGuid();

/// Recorded as "vibration"/"vibrate"; felt where there is a rumble device.
void Vibrate(int milliseconds = 400);
/// Recorded as "browser"/"open". With a window, a http, https or mailto address opens in the desktop's own app.
void OpenUrl(std::string_view url);

} // namespace Device
} // namespace dawdle
