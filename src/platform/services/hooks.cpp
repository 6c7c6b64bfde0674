/*
 * Installs service functions into two tables of callbacks, one read by the platform runtime and
 * one by the scenes. The work happens during static initialization, before the contexts are
 * filled, so the lambdas look up their context at each call instead of holding on to it.
 */
#include "engine/device/attribution.h"
#include "platform/runtime/platform.h"
#include "platform/services/ads/ad_manager.h"
#include "platform/services/analytics/apps_flyer.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/consent/consent.h"
#include "platform/services/messages/control_center.h"
#include "platform/services/platform_context.h"
#include "platform/services/profile.h"
#include "ui/scene/scene.h"

// Fills in what the folders below ask of the services.
namespace dawdle::Quillora {
namespace {

void ServeRuntime() {
    ServiceHooks& hooks = Platform::Hooks();
    hooks.requestServerMessages = ControlCenter::GetControlCenterInfo;
    hooks.initProfile = Profile::Init;
    hooks.context = [] { return Context::QZPlatform.get(); };
    // Without a platform context the name is dropped, not kept for later.
    hooks.setRecoverPoint = [](const std::string& name) {
        if (Context::QZPlatform) Context::QZPlatform->recoverPoint = name;
    };
    hooks.advertisingId = Profile::ADID;
    hooks.logEvent = [](const std::string& event, const std::string& value) { TELVOLight::logEvent(event, {value}); };
    hooks.switchTracking = [](bool turnOff) {
        if (Context::AppsFlyerHelper) Context::AppsFlyerHelper->TrackingONOFF(turnOff);
    };
    hooks.setUninstallToken = Attribution::SetUninstallToken;
    hooks.passAdConsent = GDPR::Promotion::GDPRAgreeAdvertisement::ConsentAgree;
}

void ServeScreens() {
    SceneHooks& hooks = Scene::Hooks();
    hooks.isPossibleToShowInterstitial = [](const std::string& zone, bool isEnter) {
        return Context::AdManager && Context::AdManager->IsPossibleToShowInterstitial(zone, isEnter);
    };
    // Needs an existing ad manager, which a true answer from `isPossibleToShowInterstitial`
    // guarantees.
    hooks.showInterstitial = [](const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
        Context::AdManager->ShowInterstitial(zone, isEnter, std::move(onClose));
    };
    hooks.logEvent = [](const std::string& event, const std::vector<std::string>& values) {
        TELVOHelper::logEvent(event, {values.begin(), values.end()});
    };
}

// The comma expression runs both functions for their effect and yields true; the variable exists
// only to trigger them.
[[maybe_unused]] const bool served = (ServeRuntime(), ServeScreens(), true);

} // namespace
} // namespace dawdle::Quillora
