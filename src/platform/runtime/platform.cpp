/*
 * Starts the platform library, keeps the user's consent and passes events to services through
 * hooks. Consent lives in the settings store; the gate derived from it and the country is held in
 * an atomic, so that other threads can read it. Init must run before Holder is used, because it
 * creates the module object.
 */
#include "platform/runtime/platform.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/content/resources.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native/android_ext.h"
#include "platform/runtime/native_interface.h"

namespace dawdle::Quillora {
namespace {

constexpr std::string_view kEuCountries[] = {"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR",
                                             "PT", "ES", "AT", "FI", "SE", "HU", "CY", "CZ", "EE", "LV",
                                             "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};
constexpr const char* kGdprKey = "GDPR_Agreed";
constexpr const char* kTargetingKey = "Targeting_Ads_Agreed";

// Set during static initialisation, so the thread that runs this counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();
/// The main thread's latest answer, for the threads that may not read the settings store.
std::atomic<bool> gateClosed = true;

Ref<Object> holder;

bool IsEuCountry(std::string_view code) {
    return std::ranges::count(kEuCountries, code) > 0;
}

void RefreshGate() {
    // Asks CountryCode rather than IsEU, which would write a log line each time. "FR" without
    // consent closes the gate; "KR" leaves it open either way.
    gateClosed = !Platform::IsGDPRAgreed() && IsEuCountry(Native::AndroidExt::CountryCode());
}

void StoreConsent(const char* key, bool agreed) {
    Settings::SetInt(key, agreed);
    Settings::Save();
    // Comes before the event is logged, so a hook that asks the gate gets the new answer.
    RefreshGate();
    Platform::SafeCallback(Platform::Hooks().logEvent, key, agreed ? "1" : "0");
}

} // namespace

ServiceHooks& Platform::Hooks() {
    // Created on first use, so hooks can be filled in whatever the order of static initialisation.
    static ServiceHooks hooks;
    return hooks;
}

void Platform::Init() {
    // The holder must exist first, since a hook may ask for it.
    Module::Init();
    SafeCallback(Hooks().requestServerMessages);
    SafeCallback(Hooks().initProfile);
}

PlatformContext* Platform::Info() {
    return Hooks().context ? Hooks().context() : nullptr;
}

Ref<Object> Platform::Holder() {
    return Module::Holder();
}

bool Platform::IsEU() {
    return IsEuCountry(NativeInterface::GetCurrentLocaleID());
}

bool Platform::IsEUWithoutConsent() {
    // Other threads get the answer from the main thread's last refresh. Until the first one the
    // gate is closed.
    if (std::this_thread::get_id() == mainThread) RefreshGate();
    return gateClosed;
}

bool Platform::IsGDPRAgreed() {
    return Settings::GetInt(kGdprKey, 0) != 0;
}

void Platform::SetIsGDPRAgreed(bool agreed) {
    PlatformModulesGDPRStateChange(agreed);
    StoreConsent(kGdprKey, agreed);
}

void Platform::PlatformModulesGDPRStateChange(bool isAgreed) {
    Log::Info("Platform::PlatformModulesGDPRStateChange");
    // The hook takes "turn off", hence the negation: consent given passes false.
    SafeCallback(Hooks().switchTracking, !isAgreed);
}

bool Platform::IsTargetingAdsAgreed() {
    // Counts as agreed until the user says otherwise, unlike the GDPR consent, which starts as
    // refused.
    return Settings::GetInt(kTargetingKey, 1) != 0;
}

void Platform::SetIsTargetingAdsAgreed(bool agreed) {
    StoreConsent(kTargetingKey, agreed);
    SafeCallback(Hooks().passAdConsent, agreed);
}

void Platform::SetRecoverPoint(const std::string& name) {
    SafeCallback(Hooks().setRecoverPoint, name);
}

void Platform::SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton, std::function<void(bool)> callback) {
    NativeInterface::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void Platform::OnFIRTokenReceived(const std::string& token) {
    Log::Info("devicetoken:"); // the token itself is a secret
    SafeCallback(Hooks().logEvent, "devicetoken", token);
    SafeCallback(Hooks().setUninstallToken, token);
}

void Module::Init() {
    if (holder) return Log::DeveloperWarning("Multiple Module cctor() called");
    const Ref<Object> mold = Resources::Template(ModuleCntx);
    // Leaves the holder null, so a later Init can try again.
    if (!mold) return Log::Error("The template {} is missing", ModuleCntx);
    // Its components ask for the holder as they are created.
    holder = InstantiateInactive(mold);
    holder->name = "__QuilloraPlatform__";
    holder->SetPosition(kZero);
    holder->SetRotation({});
    KeepAcrossScenes(holder);
    // Last, so that the components wake on an object that is named, placed and kept across scenes.
    holder->SetActive(true);
}

Ref<Object> Module::Holder() {
    Debugger::Assert(holder);
    return holder;
}

} // namespace dawdle::Quillora
