/*
 * Runs the platform's side of the app's life, from start through pause and resume to quit.
 * OnCreate restores the time stamps, logs a banner and starts the routines, while OnPause and
 * OnQuit write the stamp that the next start reads back. recoverPoint steers pausing: while it is
 * set, neither the pause nor the return is announced to the game.
 */
#include "platform/services/platform_context.h"

#include "engine/core/registry.h"
#include "engine/core/screen.h"
#include "engine/device/cloud_messaging.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/services/ads/ad_manager.h"
#include "platform/services/messages/control_center.h"
#include "platform/services/profile.h"
#include "platform/services/stored_text.h"

namespace dawdle {

using namespace Quillora;

namespace {

constexpr std::string_view kLastPlayedKey = "lastPlayed";
constexpr std::string_view kInstalledKey = "installed";
constexpr double kSamplingSeconds = 2;

void StampLastPlayed() {
    Settings::SetString(kLastPlayedKey, StoredText::DateTime(Calendar::Now()));
}

} // namespace

void PlatformContext::OnCreate() {
    Context::QZPlatform = this;
    const Calendar::Instant now = Calendar::Now();
    const auto storedPause = StoredText::ReadDateTime(Settings::GetString(kLastPlayedKey));
    const auto storedInstall = StoredText::ReadDateTime(Settings::GetString(kInstalledKey));
    // A stamp that cannot be read counts as none. It is written on pause and quit, not here, so a
    // first run that ends without either is followed by another first run.
    isFirstRun = !storedPause;
    lastPlayed = storedPause.value_or(now);
    installed = storedInstall.value_or(now);
    if (!storedInstall) Settings::SetString(kInstalledKey, StoredText::DateTime(now));

    const bool echo = Profile::IsEchoInput(); // the profile's first use sets the log switch
    Log::Info("Initialize Debugger");
    Log::Info("Debugger.EnableLocalLog:{}", StoredText::Flag(Debugger::EnableLocalLog()));
    Log::Info("{}", StartUpBanner());
    if (echo) {
        Debugger::Log("IsEchoInput");
        StartRoutine(EchoTouches());
    }
    StartRoutine(SampleFrameRate());
}

std::string PlatformContext::StartUpBanner() const {
    const std::string rule(60, '=');
    const std::string adid = Debugger::EnableLocalLog() ? "\n\tADID: " + Profile::ADID() : "";
    return fmt::format("{}\n\t{} ({}) Version: {}[r{}/{}]{}\n\tScreen - Width: {}, Height: {}\n{}", rule, appID,
                       NativeInterface::GetBundleIdentifier(), NativeInterface::GetBundleVersion(), revision,
                       sharedRevision, adid, Screen::Width(), Screen::Height(), rule);
}

Routine PlatformContext::EchoTouches() {
    while (true) {
        if (Input::TouchCount() > 0) {
            const Touch touch = Input::TouchAt(0);
            Debugger::Log(
                fmt::format("EI] {} ({},{})", WriteValue(touch.phase).AsText(), touch.position.x, touch.position.y));
        }
        // Yields once per frame; without it the loop would never give control back.
        co_await NextFrame();
    }
}

Routine PlatformContext::SampleFrameRate() {
    while (true) {
        const int firstFrame = Time::FrameCount();
        const double start = Time::PreciseRealNow();
        co_await Seconds(kSamplingSeconds);
        // Divides by the time that really passed, since the wait can overrun: 90 frames in 2.25 s
        // give 40, not the 45 that the nominal 2 s would.
        const double rate = (Time::FrameCount() - firstFrame) / (Time::PreciseRealNow() - start);
        Profile::UpdateFPSHistory(static_cast<float>(std::nearbyint(rate)));
    }
}

void PlatformContext::OnPause(bool paused) {
    Debugger::Log(
        fmt::format("PlatformContext.OnPause : {}, recoverPoint : {}", StoredText::Flag(paused), recoverPoint));
    if (paused) {
        StampLastPlayed();
        if (recoverPoint.empty()) object->Broadcast("OnGamePause", true, Receiver::Optional);
        return;
    }
    // With recoverPoint set, the app is back from an activity it was waiting for, so no ad is
    // shown, the game is not told and the server is not asked. Clearing it afterwards makes the
    // next pause an ordinary one.
    if (recoverPoint.empty()) Resume();
    recoverPoint.clear();
}

void PlatformContext::Resume() {
    if (const auto ads = Context::AdManager) {
        // A video ad that was just shown takes the place of this interstitial. The flag is cleared
        // on either path, so it spares one resume.
        if (!ads->VideoAdShown) ads->ShowInterstitial("resume", true);
        ads->VideoAdShown = false;
    }
    object->Broadcast("OnGamePause", false, Receiver::Optional);
    ControlCenter::GetControlCenterInfo();
}

void PlatformContext::OnQuit() {
    Debugger::Log("PlatformContext.OnQuit recoverPoint : " + recoverPoint);
    StampLastPlayed();
    // This detaches the token handler too.
    if (Platform::CheckAndFixedFirebase) CloudMessaging::Dispose();
}

void AppStart::OnStart() {
    // Consent is recorded before the event, so its subscribers already find it set.
    Platform::SetIsGDPRAgreed(true);
    OnDidAcceptTOSWorld();
}

// lastPlayed and installed are not registered; OnCreate fills them from the settings.
REGISTER_COMPONENT(PlatformContext, pubID, appID, appDisplayName, prePosition, bundleVersion, bundleIdentifier,
                   revision, sharedRevision, storeType, storeKey, isFirstRun, recoverPoint);
REGISTER_COMPONENT(AppStart, OnDidAcceptTOSWorld);

} // namespace dawdle
