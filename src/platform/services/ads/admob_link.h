#pragma once

#include <memory>
#include <string>

#include "engine/device/ad_network.h"
#include "platform/services/ads/ad_units.h"

namespace dawdle::Quillora::Promotion {

/// What the three AdMob units share: the network's ad, their status, and the reports on both.
class AdMobLink {
protected:
    static constexpr float kRetrySeconds = 30;

    AdMobLink(AdKind kind, std::string networkInConfig, std::string unitKey, std::vector<std::string> placementID = {});

    /// Asks for an ad, a non-personalised one where consent requires it.
    void Request();
    void NoteAdapterName();
    void ReportImpression(const std::string& moment, const std::string& zone, std::optional<float> seconds = {}) const;
    void ReportClick(const std::string& type, const std::string& zone) const;
    /// For full-screen ads: notes the zone, the time and whether sound was paused.
    void BeginShow(const std::string& zone);
    void ReportOpened() const;
    std::string StatusName() const { return WriteValue(status).AsText(); }
    /// A call for later, which does nothing if the unit has gone by then.
    template <class Unit>
    static std::function<void()> IfAlive(Unit* unit, void (Unit::*member)()) {
        return [ref = Ref<Unit>(unit), member] {
            if (ref) (ref.get()->*member)();
        };
    }

    AdKind kind;
    std::string networkInConfig;
    std::string unitKey;
    std::vector<std::string> placementID;
    std::string networkAdapterName; ///< the network that served the ad
    std::unique_ptr<NetworkAd> admob;
    AdStatus status = AdStatus::None;
    std::string targetZone;
    float showInvokeTime = 0;
    bool didClicked = false;
    bool alBak = false; ///< whether sound was paused before the ad
};

} // namespace dawdle::Quillora::Promotion
