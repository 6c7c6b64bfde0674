/*
 * Answers questions about the device by calling Java through the bridge, and hands the results of
 * native dialogs to whoever waits for them. A waiting callback is parked in one of the variables
 * the header shares until an event function takes it out and calls it. Alerts take a different
 * route: the engine's Alerts draws them, and the callback is parked only once the answer is in,
 * just before the same event functions are called.
 */
#include "platform/runtime/native/android_ext.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/device/java_bridge.h"
#include "engine/device/settings.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"

namespace dawdle::Quillora::Native::AndroidExt {
namespace {

constexpr float kQuitDelay = 0.1f;

/// The callback is cleared first, since it may open the next dialog.
template <class Callback, class Argument>
void CallOnce(Callback& pending, const Argument& argument) {
    // A repeated event for the same dialog finds an empty callback, which SafeCallback skips.
    Platform::SafeCallback(std::exchange(pending, {}), argument);
}

} // namespace

const std::string& CountryCode() {
    static std::string locale;
    if (!Device::Is(DevicePlatform::Android)) locale = "ZH";
    // An empty country from Java is not kept, so the next call asks again. Off Android the line
    // above has filled the string, and Java is not reached.
    if (locale.empty()) {
        locale = Java::Class("java.util.Locale")->Call("getDefault").AsObject()->Call("getCountry").AsString();
    }
    return locale;
}

std::string GetCurrentLocaleID() {
    Log::Info("Current Locale : {}", CountryCode());
    return CountryCode();
}

std::string AdvertiserIdentifier() {
    try {
        const JavaRef client = Java::Class("com.google.android.gms.ads.identifier.AdvertisingIdClient");
        // A JavaError from this chain ends as kNoIdentifier, which StaticAdvertiserIdentifier
        // recognises and replaces with an id of its own.
        return client->Call("getAdvertisingIdInfo", Java::Activity()).AsObject()->Call("getId").AsString();
    } catch (const JavaError& error) {
        Log::DeveloperWarning("AndroidExt.AdvertiserIdentifier fail : {}", error.what());
        return std::string(kNoIdentifier);
    }
}

std::string GetBundleIdentifier() {
    if (!Device::Is(DevicePlatform::Android)) return "com.quillora.unknown";
    return Java::Activity()->Call("getPackageName").AsString();
}

std::string GetBundleVersion() {
    return "1.2.3";
}

bool IsMusicPlaying() {
    return false;
}

void ApplicationQuit() {
    // Goes out before the save, so that settings which components change while handling the
    // message are still written.
    Platform::BroadcastMessage("OnApplicationQuit");
    Settings::Save();
    const auto quit = [] {
        Log::Info("Application ProcessKill");
        RequestQuit();
    };
    // Quitting is put off, so the caller gets control back before the app ends.
    TaskManager::DoSecondsAfter(quit, kQuitDelay);
}

void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveLabel,
                 const std::string& negativeLabel, std::function<void(bool)> callback) {
    // Label and callback are captured by value, because the caller's strings may be gone when the
    // user answers.
    const auto onAnswer = [positiveLabel, callback = std::move(callback)](bool positive) {
        // The dialog never took the focus away, so no return to the app will clear the recover point.
        if (!Alerts::Current()) Platform::SetRecoverPoint("");
        // Both must be set before the event function runs: it compares the label with
        // positiveButton and then uses up alertCallback.
        alertCallback = callback;
        positiveButton = positiveLabel;
        positive ? alertButtonClickedEvent(positiveLabel) : alertButtonCanceledEvent();
    };
    Alerts::Show({title, message, positiveLabel, negativeLabel, onAnswer});
}

void ShowWebPage(const std::string&) {
    Log::Error("ShowWebPage need Extras Module Installed");
}

void ChoosePhotoAlbum(const PhotoCallback&) {
    Log::Error("ChoosePhotoAlbum need Extras Module Installed");
}

void selectAlbumSucceededEvent(const std::string& filePath) {
    Log::Info("selectAlbumSucceededEvent: {}", filePath);
    CallOnce(selectAlbumCallback, filePath);
}

void selectAlbumCanceledEvent() {
    Log::Info("selectAlbumCanceledEvent: ");
}

void takePhotoSucceededEvent(const std::string& filePath) {
    Log::Info("takePhotoSucceededEvent: {}", filePath);
    CallOnce(takePhotoCallback, filePath);
}

void takePhotoCanceledEvent() {
    Log::Info("takePhotoCanceledEvent: ");
}

void alertButtonClickedEvent(const std::string& button) {
    Log::Info("alertButtonClickedEvent: {}", button);
    // The label decides the answer: "OK" against a stored "OK" gives true, a different label gives
    // false.
    CallOnce(alertCallback, button == positiveButton);
}

void alertButtonCanceledEvent() {
    Log::Info("alertCanceledEvent");
    CallOnce(alertCallback, false);
}

void shareClosedEvent(bool isCanceled) {
    Log::Info("shareClosedEvent");
    // The flag is passed on as it came, so true stands for a cancelled share, whereas true from an
    // alert stands for consent.
    CallOnce(showShareCallback, isCanceled);
}

} // namespace dawdle::Quillora::Native::AndroidExt
