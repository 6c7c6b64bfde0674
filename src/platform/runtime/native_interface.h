#pragma once

#include <functional>
#include <string>

/// The platform library's questions to the device.
namespace dawdle::Quillora::NativeInterface {

/// The country code, such as "GB".
std::string GetCurrentLocaleID();
std::string GetBundleVersion();
std::string GetBundleIdentifier();
/// An id that never changes once it has been asked for.
std::string StaticAdvertiserIdentifier();
/// Whether another app is playing music.
bool IsMusicPlaying();

/// A modal dialog; the callback learns whether the positive button was pressed. The negative button may be empty.
void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, std::function<void(bool)> callback);
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               std::function<void(bool)> callback);

/// Tells every component, saves, and ends the app a moment later.
void ApplicationQuit();
float GetScreenDPI();

} // namespace dawdle::Quillora::NativeInterface
