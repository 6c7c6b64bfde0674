#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace dawdle {

class PlatformContext;

namespace Quillora {

/// What the runtime asks of the platform services above it, which fill these in. An unset one is skipped.
struct ServiceHooks {
    std::function<void()> requestServerMessages;
    std::function<void()> initProfile;
    std::function<PlatformContext*()> context;
    std::function<void(const std::string& name)> setRecoverPoint; ///< an empty name clears it
    std::function<std::string()> advertisingId;
    std::function<void(const std::string& event, const std::string& value)> logEvent;
    std::function<void(bool turnOff)> switchTracking;
    std::function<void(const std::string& token)> setUninstallToken;
    std::function<void(bool agreed)> passAdConsent;
};

/// The entry point of the platform library: start-up, consent and a few shared services.
namespace Platform {

ServiceHooks& Hooks();

/// Makes the module holder, asks for the server's messages and starts the profile.
void Init();
/// Null before the module holder exists.
PlatformContext* Info();
Ref<Object> Holder();

/// Whether the push and remote-configuration services have passed their start-up check.
inline bool CheckAndFixedFirebase = false;
inline bool FinishedCheckFirebase = false;

bool IsEU();
/// The privacy gate: nothing may be reported while it holds. It logs nothing, and any thread may ask.
bool IsEUWithoutConsent();
bool IsGDPRAgreed();
void SetIsGDPRAgreed(bool agreed);
void PlatformModulesGDPRStateChange(bool isAgreed);
bool IsTargetingAdsAgreed();
void SetIsTargetingAdsAgreed(bool agreed);

/// Says why the app is about to lose focus, so that coming back shows no interstitial.
void SetRecoverPoint(const std::string& name);
void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, std::function<void(bool)> callback);

/// Calls the callback if there is one.
template <class Callback, class... Arguments>
void SafeCallback(const Callback& func, Arguments&&... arguments) {
    if (func) func(std::forward<Arguments>(arguments)...);
}

/// Sends a by-name message, with at most one argument, to every active object; nobody need receive it.
template <class... Argument>
void BroadcastMessage(std::string_view msg, const Argument&... param) {
    BroadcastToAll(msg, std::any(param)...);
}

void OnFIRTokenReceived(const std::string& token);

} // namespace Platform

/// The object that carries the service components for as long as the app runs.
namespace Module {

inline constexpr std::string_view ModuleCntx = "ModuleContext";

void Init();
Ref<Object> Holder();

} // namespace Module
} // namespace Quillora
} // namespace dawdle
