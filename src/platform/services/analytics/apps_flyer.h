#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace dawdle {

namespace AppsFlyer {

/// Hands an event straight to the attribution service.
void trackRichEvent(const std::string& eventName, const std::map<std::string, std::string>& values);

} // namespace AppsFlyer

/// Starts the attribution service once consent allows it.
class AppsFlyerManager : public Component {
public:
    std::string AppKey, AppID;
    bool IsInitialized = false; ///< for callers; the manager goes by its own flag
    static inline std::string CampaignName = "none";

    void Initialize();
    /// Turning it off does not stop a service that has started.
    void TrackingONOFF(bool turnOff);
    void OnCreate() override;

private:
    bool _isInitialized = false;
};

/// Learns from the attribution service which campaign brought this install.
class AppsFlyerTrackerCallbacks : public Component {
public:
    void didReceiveConversionData(const std::string& json);
    void didRecieveConversionDataWithError(const std::string& error);
    void OnCreate() override;
    void OnStart() override;
};

/// Cost-per-install postbacks for the ads of our own other apps.
namespace AppsFlyerCustomSender {

/// Sent in this order.
using Parameters = std::vector<std::pair<std::string, std::string>>;

void SendCPImpressionEvent(Parameters ps);
void SendCPClickEvent(Parameters ps);
bool ValidateParameters(const Parameters& ps);

} // namespace AppsFlyerCustomSender
} // namespace dawdle
