#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/device/remote_config.h"

namespace dawdle::Quillora::Promotion {

/// Known to callers as `AdManager::AdType`.
enum class AdKind { NONE, INTERSTITIAL, BANNER, VIDEO };

/// An ad unit to make.
struct Order {
    std::string adNetwork;
    AdKind adType = AdKind::NONE;
    std::string primaryKey; ///< the network's unit key; empty or "none" makes no unit
    std::vector<std::string> placementID;
    std::string label;
    FIELDS(adNetwork, adType, primaryKey, placementID, label);
};

/// A place where an interstitial may appear, and how often.
struct InterstitialZone {
    enum class WHEN { NONE, IN, OUT };

    std::string Name; ///< a popup, a scene, or a word such as "resume"
    WHEN When = WHEN::NONE;
    int Interval = 0; ///< seconds since the last full-screen ad
    FIELDS(Name, When, Interval);

    bool IsStatusMatch(std::string_view condition, WHEN when) const { return Name == condition && When == when; }
    std::string ToString() const;
};

/// The ad units to make and the interstitial zones. `ValueToJson(WriteValue(configuration))` is its JSON.
struct Configuration {
    static constexpr int ADMANAGER_VERSION = 3;

    std::optional<std::vector<Order>> order;
    std::optional<std::vector<InterstitialZone>> zoneList;
    FIELDS(order, zoneList);

    /// Null when the resource is missing.
    static std::shared_ptr<Configuration> GetConfig();
    static std::optional<std::string> ResourceJson();
    /// Without orders when the text is missing or malformed.
    static Configuration LoadFromJson(const std::optional<std::string>& json);

    /// The resource's zones are copied to the settings store at the first start, and the store wins from then on,
    /// unless what it holds is damaged: then the resource serves again and is copied again.
    void UpdateZoneList();
    void UpdateZoneListByPrefs();
    void UpdateZoneListByResource();
    void UpdateZoneListByRemoteConfig() {}
    /// Stores the remote configuration's zones for the next start.
    static void FetchDataAsync();
    static void FetchComplete(RemoteConfig::Outcome outcome);

    /// Null when there is none.
    const InterstitialZone* GetZoneByCondition(std::string_view zone, bool isEnter) const;
    bool IsMatchCondition(std::string_view zoneName, bool isEnter) const {
        return GetZoneByCondition(zoneName, isEnter);
    }
    /// Nothing, rather than an empty list, when none matches.
    std::optional<std::vector<Order>> GetOrdersByFilter(AdKind typeFilter,
                                                        const std::optional<std::string>& networkFilter = {}) const;
    /// "success", or what is wrong.
    std::string Validate() const;
};

} // namespace dawdle::Quillora::Promotion
