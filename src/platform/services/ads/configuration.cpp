/*
 * Loads the ad orders and interstitial zones and answers questions about them. Orders come from a
 * resource; zones come from the settings store, or from a resource when the store has none that
 * can be read. A remote fetch writes only to the store, so its zones reach a configuration at the
 * next UpdateZoneList. A list that could not be read stays unset, which the lookups treat as
 * nothing found and Validate reports.
 */
#include "platform/services/ads/configuration.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/net/request.h"
#include "platform/services/json_records.h"
#include "platform/services/remoteconfig/fetch_log.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::Promotion {
namespace {

using Zones = std::vector<InterstitialZone>;

constexpr std::string_view kOrdersResource = "adconfig.android";
/// The name of the resource and of its copy in the settings store.
constexpr std::string_view kZonesName = "InterstitialZone";

void ReportResourceFault(const JsonFault& fault) {
    Debugger::LogError(fmt::format("AdManager.LoadFromJson JsonDeserializationException : {} on Line:{}  Col:{}",
                                   fault.message, fault.line, fault.column));
}

bool AssertNotEmpty(const Zones& zones) {
    return Debugger::Assert(!zones.empty(), "Configuration.LoadZoneList zone is null or empty!!");
}

} // namespace

std::string InterstitialZone::ToString() const {
    return fmt::format("Zone ({}) When ({}) Interval ({})", Name, WriteValue(When).AsText(), Interval);
}

// Only a missing orders resource gives null. Malformed orders still give a configuration, with
// order unset and the zones loaded as usual.
std::shared_ptr<Configuration> Configuration::GetConfig() {
    const auto json = ResourceJson();
    if (!json) return nullptr;
    auto configuration = std::make_shared<Configuration>(LoadFromJson(json));
    configuration->UpdateZoneList();
    return configuration;
}

std::optional<std::string> Configuration::ResourceJson() {
    auto json = Resources::Text(kOrdersResource);
    if (!json) Debugger::LogError(fmt::format("adconfig not found : {}", kOrdersResource));
    return json;
}

Configuration Configuration::LoadFromJson(const std::optional<std::string>& json) {
    Configuration configuration;
    if (!json) return configuration;
    JsonFault fault;
    // The text is a bare list of orders, not a record with the fields order and zoneList.
    configuration.order = RecordFromJson<std::vector<Order>>(*json, fault);
    if (!configuration.order) ReportResourceFault(fault);
    return configuration;
}

void Configuration::UpdateZoneList() {
    Settings::Has(kZonesName) ? UpdateZoneListByPrefs() : UpdateZoneListByResource();
}

void Configuration::UpdateZoneListByPrefs() {
    JsonFault fault;
    const auto zones = RecordFromJson<Zones>(Settings::GetString(kZonesName), fault);
    if (zones && !zones->empty()) {
        zoneList = zones;
        return;
    }
    // Only lists that were read whole are ever stored, so anything else under the key is damaged data rather than
    // a fault of ours: the shipped zones serve as though none had been stored, and are stored again.
    Debugger::LogWarning(
        fmt::format("Promotion.UpdateZoneListByPrefs {}; the shipped zones serve instead",
                    zones ? "the stored zone list is empty" : "JsonDeserializationException : " + fault.message));
    UpdateZoneListByResource();
}

void Configuration::UpdateZoneListByResource() {
    const std::string json = Resources::Text(kZonesName).value_or("");
    if (!Debugger::Assert(!json.empty(), "Configuration.LoadZoneList zonelist is null or empty!!")) return;
    JsonFault fault;
    const auto zones = RecordFromJson<Zones>(json, fault);
    if (!zones) return ReportResourceFault(fault);
    if (!AssertNotEmpty(*zones)) return;
    // Stored only once the text has been read in full and found to hold zones. The early returns
    // above leave both the store and zoneList as they were.
    Settings::SetString(kZonesName, json);
    zoneList = zones;
}

void Configuration::FetchDataAsync() {
    Debugger::Log("Fetching data...");
    RemoteConfig::Fetch(FetchComplete, QuilloraRequest::limits.timeoutSeconds);
}

// Being static, it has no configuration to change, so zones already in use stay as they are.
void Configuration::FetchComplete(RemoteConfig::Outcome outcome) {
    if (LogRemoteFetch(outcome) != RemoteConfig::Status::Success) return;
    // Activated before the read, so that GetString can see what this fetch brought.
    RemoteConfig::Activate();
    const std::string json = RemoteConfig::GetString("adconfig");
    JsonFault fault;
    // No text counts as an empty list: nothing is stored and no error is logged. Malformed text is
    // logged as an error, and the store keeps its earlier zones in both cases.
    const auto zones = json.empty() ? Zones() : RecordFromJson<Zones>(json, fault);
    if (!zones) Debugger::LogError("Configuration JsonDeserializationException : " + fault.message);
    if (zones && !zones->empty()) Settings::SetString(kZonesName, json);
    Debugger::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                              StoredText::DateTime(RemoteConfig::Info().fetchTime)));
}

// The first match in list order wins. With (shop, IN, 30) and (shop, OUT, 60), asking for shop
// with isEnter false gives the second; a zone marked NONE is never found. The pointer leads into
// zoneList and holds only until that list is replaced.
const InterstitialZone* Configuration::GetZoneByCondition(std::string_view zone, bool isEnter) const {
    if (!zoneList) return nullptr;
    const auto when = isEnter ? InterstitialZone::WHEN::IN : InterstitialZone::WHEN::OUT;
    const auto found =
        std::ranges::find_if(*zoneList, [&](const auto& each) { return each.IsStatusMatch(zone, when); });
    return found == zoneList->end() ? nullptr : &*found;
}

std::optional<std::vector<Order>> Configuration::GetOrdersByFilter(
    AdKind typeFilter, const std::optional<std::string>& networkFilter) const {
    // Works on a copy, so order stays whole, and an unset order behaves like an empty list. From
    // an admob banner, an admob video and another network's video, VIDEO alone keeps two, VIDEO
    // with admob keeps one, and INTERSTITIAL gives nothing.
    auto matches = order.value_or(std::vector<Order>());
    std::erase_if(matches, [&](const Order& each) {
        return each.adType != typeFilter || (networkFilter && each.adNetwork != *networkFilter);
    });
    return matches.empty() ? std::nullopt : std::optional(matches);
}

std::string Configuration::Validate() const {
    if (!zoneList) return "Error: zoneList is null";
    if (!order) return "Error: order is null";
    const auto served = [](const Order& each) { return each.adType == AdKind::NONE || each.adNetwork == "admob"; };
    // An empty list of orders passes, since all_of is true for it; an order of type NONE passes
    // whatever its network.
    return std::ranges::all_of(*order, served) ? "success" : "Error: admob is not exist!";
}

} // namespace dawdle::Quillora::Promotion
