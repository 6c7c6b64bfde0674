/*
 * Passes the library's questions on to AndroidExt and adds what must outlast a single call: a
 * stored device id and the recover point around dialogs.
 */
#include "platform/runtime/native_interface.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "platform/runtime/native/android_ext.h"
#include "platform/runtime/platform.h"

namespace dawdle::Quillora::NativeInterface {
namespace {

namespace AndroidExt = Native::AndroidExt;

constexpr std::string_view kDeviceIdKey = "DeviceUniqueId";
constexpr float kDefaultDpi = 160;

} // namespace

std::string GetCurrentLocaleID() {
    return AndroidExt::GetCurrentLocaleID();
}

std::string GetBundleVersion() {
    return AndroidExt::GetBundleVersion();
}

std::string GetBundleIdentifier() {
    return AndroidExt::GetBundleIdentifier();
}

std::string StaticAdvertiserIdentifier() {
    // The id is chosen once and then read from the settings, so a later change of the advertising
    // id has no effect.
    if (!Settings::Has(kDeviceIdKey)) {
        const std::string id = AndroidExt::AdvertiserIdentifier();
        // With the answer "empty", a fresh GUID is stored, marked by the ending "_GUID"; a real id
        // is stored unchanged.
        Settings::SetString(kDeviceIdKey, id == Native::kNoIdentifier ? Device::NewGuid() + "_GUID" : id);
        // Saved at once, or a crash could lose the id and the next run would choose another.
        Settings::Save();
    }
    return Settings::GetString(kDeviceIdKey);
}

bool IsMusicPlaying() {
    return AndroidExt::IsMusicPlaying();
}

void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, std::function<void(bool)> callback) {
    // Set before the dialog opens, since opening it may already take the focus away.
    // AndroidExt::SystemAlert may clear it when the answer comes.
    Platform::SetRecoverPoint("alert");
    AndroidExt::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               std::function<void(bool)> callback) {
    Platform::SetRecoverPoint("showalert");
    AndroidExt::SystemAlert(title, message, positiveButton, "", std::move(callback));
}

void ApplicationQuit() {
    AndroidExt::ApplicationQuit();
}

float GetScreenDPI() {
    // Zero means that the device reports no density.
    if (Device::Info().dpi != 0) return Device::Info().dpi;
    Log::Info("This device is not supported. Default DPI Return.");
    return kDefaultDpi;
}

} // namespace dawdle::Quillora::NativeInterface
