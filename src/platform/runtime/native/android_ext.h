#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dawdle {
class Texture;
}

namespace dawdle::Quillora::Native {

/// What a device without an advertising id answers.
inline constexpr std::string_view kNoIdentifier = "empty";
using PhotoCallback = std::function<void(std::shared_ptr<Texture>)>;

/// The device as Android tells it, through the Java bridge.
namespace AndroidExt {

/// Read from Java once; "ZH" on other platforms.
const std::string& CountryCode();
/// The same, with a line in the log.
std::string GetCurrentLocaleID();
std::string AdvertiserIdentifier();
std::string GetBundleIdentifier();
std::string GetBundleVersion();
bool IsMusicPlaying();
void ApplicationQuit();

/// With an empty negative button the dialog has only one.
void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, std::function<void(bool)> callback);
void ShowWebPage(const std::string& url);
void ChoosePhotoAlbum(const PhotoCallback& callback);

// The callbacks that wait for a native dialog; each is called at most once.
inline std::function<void(bool)> alertCallback;
inline std::string positiveButton;
inline std::function<void(bool)> showShareCallback;
inline std::function<void(const std::string&)> takePhotoCallback;
inline std::function<void(const std::string&)> selectAlbumCallback;
inline std::function<void(int)> permissionGrantedCallback;

// What the native side calls when such a dialog closes.
void selectAlbumSucceededEvent(const std::string& filePath);
void selectAlbumCanceledEvent();
void takePhotoSucceededEvent(const std::string& filePath);
void takePhotoCanceledEvent();
void alertButtonClickedEvent(const std::string& button);
void alertButtonCanceledEvent();
void shareClosedEvent(bool isCanceled);

} // namespace AndroidExt
} // namespace dawdle::Quillora::Native
