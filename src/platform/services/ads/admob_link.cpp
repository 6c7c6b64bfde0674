/*
 * Holds the steps the AdMob units have in common: asking for an ad, naming the network that served
 * it, and reporting impressions and clicks. The adapter name is noted after a load and goes into
 * the reports that follow, and BeginShow records what ReportOpened needs.
 */
#include "platform/services/ads/admob_link.h"

#include "engine/audio/listener.h"
#include "platform/runtime/platform.h"
#include "platform/services/analytics/apps_flyer.h"
#include "platform/services/analytics/telvo.h"

namespace dawdle::Quillora::Promotion {

AdMobLink::AdMobLink(AdKind kind, std::string networkInConfig, std::string unitKey, std::vector<std::string> placements)
    : kind(kind),
      networkInConfig(std::move(networkInConfig)),
      unitKey(std::move(unitKey)),
      placementID(std::move(placements)) {
    // The parameter has another name, so this tests the member; networkInConfig and unitKey would
    // here mean the moved-from parameters.
    if (placementID.empty()) placementID = {"none"};
}

void AdMobLink::Request() {
    // The && binds before the ?:, so only an EU player who has not agreed sends "1"; one who has
    // agreed, or who is elsewhere, sends "0".
    admob->Load({{"npa", Platform::IsEU() && !Platform::IsTargetingAdsAgreed() ? "1" : "0"}});
}

void AdMobLink::NoteAdapterName() {
    networkAdapterName = networkInConfig == "admob" ? admob->AdapterName() : networkInConfig;
    if (networkAdapterName.empty()) networkAdapterName = "unknown";
}

void AdMobLink::ReportImpression(const std::string& moment, const std::string& zone,
                                 std::optional<float> seconds) const {
    TELVOValues values{moment, zone, networkAdapterName, WriteValue(kind)};
    // The values are positional, so the seconds may only follow the first four.
    if (seconds) values.emplace_back(*seconds);
    TELVOHelper::logEvent("impression_v3", values);
}

void AdMobLink::ReportClick(const std::string& type, const std::string& zone) const {
    AppsFlyer::trackRichEvent("af_ad_clicked",
                              {{"af_ad_type", type}, {"af_ad_network", networkAdapterName}, {"af_ad_zone", zone}});
}

void AdMobLink::BeginShow(const std::string& zone) {
    status = AdStatus::Show;
    // Has to run before the unit pauses sound, or alBak would record the ad's own pause.
    alBak = Listener::Paused();
    showInvokeTime = Time::RealNow();
    targetZone = zone;
}

void AdMobLink::ReportOpened() const {
    // A show asked for at 12.0 and opened at 12.8 reports 0.8 seconds.
    ReportImpression("delay", targetZone, Time::RealNow() - showInvokeTime);
}

} // namespace dawdle::Quillora::Promotion
