/*
 * Stands in for a native extension with constants and empty bodies, so that calling code can run
 * without one. The members are static and share no state, so they can be called in any order.
 * Those that need the engine are defined in the source file.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "platform/runtime/native/android_ext.h"

namespace dawdle::Quillora::Native {

/// The fixed answers of a platform that has no native side.
struct DummyExt {
    using Text = const std::string&;
    using Answer = const std::function<void(bool)>&;
    using PathCallback = const std::function<void(const std::string&)>&;

    static bool IsMusicPlaying() { return false; }
    // A country code, in the same form as AndroidExt::CountryCode gives.
    static std::string GetCurrentLocaleID() { return "KR"; }
    static std::string GetBundleVersion() { return "1.0"; }
    static std::string GetBundleIdentifier() { return "com.quillora.platform"; }
    // Callers can compare this with kNoIdentifier to learn that there is no real id.
    static std::string VendorIdentifier() { return std::string(kNoIdentifier); }
    static std::string AdvertiserIdentifier() { return std::string(kNoIdentifier); }
    static void ApplicationQuit();
    static Vec2 GetContentSize() { return {}; }
    static Vec2 GetDeviceSize() { return {}; }
    // The same height whatever size is asked for.
    static int GetBannerHeightInPixel(int /*adSize*/) { return 60; }
    static int GetUsedMemoryByMegabytes() { return 0; }

    static bool CanOpenURL(Text /*url*/) { return true; }
    static void OpenURL(Text /*url*/) {}
    static void OpenStore() {}
    static void OpenReviewPage() {}
    static void ShowWebPage(Text url);
    static void InitWebReloadManager() {}

    // False from these three tells the caller that no cloud copy was written or read.
    static bool IsCloudAvailable() { return false; }
    static bool SaveUserDataToCloud() { return false; }
    static bool LoadUserDataFromCloud() { return false; }

    static void SystemAlert(Text title, Text message, Text positiveButton, Text negativeButton, Answer callback);
    // The ShowAlert and ShowShare overloads drop the answer callback without calling it, so no
    // caller may wait for it here.
    static void ShowAlert(Text /*title*/, Text /*message*/, Text /*positiveButton*/, Answer) {}
    static void ShowAlert(Text /*title*/, Text /*message*/, Text /*positiveButton*/, Text /*negativeButton*/, Answer) {}
    static void ShowShare(Text /*message*/, Answer) {}
    static void ShowShare(Text /*message*/, Text /*url*/, Answer) {}
    static void ShowShare(Text /*message*/, Text /*url*/, Text /*imagePath*/, Answer) {}

    static bool HasCamera() { return true; }
    static void TakePhoto(PathCallback) {}
    static void SelectAlbum(PathCallback) {}
    static void ChoosePhotoAlbum(const PhotoCallback& callback);
    static int HasPermission(Text /*permission*/) { return 0; }
    // The callback is not called, so the result of a request has to be read from HasPermission.
    static void GrantPermission(Text /*permission*/, const std::function<void(int)>&) {}
};

} // namespace dawdle::Quillora::Native
