/*
 * Connects the game to AppsFlyer: it passes events on, keeps the campaign name that conversion
 * data brings, and sends impression and click postbacks over HTTP. The manager creates a component
 * that listens for conversion results. The postback functions work apart from it: they complete
 * and check their parameters, build a query together with a readable copy for the log, and hand
 * the query to SendLog, which decides whether it goes out.
 */
#include "platform/services/analytics/apps_flyer.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/registry.h"
#include "engine/device/attribution.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/net/crypto.h"
#include "engine/net/http.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/net/request.h"
#include "platform/runtime/platform.h"
#include "platform/services/addresses.h"
#include "platform/services/context.h"

namespace dawdle {

const Edition::Keys kEditionKeys{ServiceAddress::kAttributionClicks, ServiceAddress::kAttributionImpressions};

using namespace Quillora;

void AppsFlyer::trackRichEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
    Attribution::TrackEvent(eventName, values);
}

// For an EU player without consent nothing is started here; TrackingONOFF(false) can do it later.
void AppsFlyerManager::OnCreate() {
    if (!Platform::IsEUWithoutConsent() && !_isInitialized) Initialize();
}

void AppsFlyerManager::Initialize() {
    Debugger::Log("AppsFlyer::Initialize()");
    Context::AppsFlyerHelper = this;
    Object::Create("AppsFlyerTrackerCallbacks")->Add<AppsFlyerTrackerCallbacks>();
    _isInitialized = true;
}

// The argument is true for off. Turning on initialises only while Context::AppsFlyerHelper is
// null, so a repeated call adds no second callbacks object.
void AppsFlyerManager::TrackingONOFF(bool turnOff) {
    if (turnOff) return Debugger::Log("AppsFlyer off");
    if (!Context::AppsFlyerHelper) Initialize();
    Debugger::Log("AppsFlyer on");
}

void AppsFlyerTrackerCallbacks::OnCreate() {
    // Conversion data may arrive after a scene change, so the object that listens has to outlive
    // its scene.
    KeepAcrossScenes(object);
    Attribution::conversionData.Subscribe(this, [this](const std::string& json) { didReceiveConversionData(json); });
    Attribution::conversionFailed.Subscribe(
        this, [this](const std::string& error) { didRecieveConversionDataWithError(error); });
}

void AppsFlyerTrackerCallbacks::OnStart() {
    Debugger::Log("AppsFlyerTrackerCallbacks on Start");
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& json) {
    Debugger::Log("AppsFlyerTrackerCallbacks::didReceiveConversionData");
    const Value data = ValueFromJson(json).value_or(Value());
    const auto text = [&](std::string_view key) {
        const Value* found = data.Find(key);
        return found && found->IsText() ? std::optional(found->AsText()) : std::nullopt;
    };
    std::string& campaign = AppsFlyerManager::CampaignName;
    // The status "Organic" gives "organic"; another status with the campaign "spring" gives
    // "spring". When the campaign is missing or is not text, the earlier name stays.
    campaign = text("af_status") == "Organic" ? "organic" : text("campaign").value_or(campaign);
}

void AppsFlyerTrackerCallbacks::didRecieveConversionDataWithError(const std::string&) {
    Debugger::Log("AppsFlyerTrackerCallbacks::didRecieveConversionDataWithError");
}

REGISTER_COMPONENT(AppsFlyerManager, AppKey, AppID);
REGISTER_COMPONENT(AppsFlyerTrackerCallbacks, didReceiveConversionData, didRecieveConversionDataWithError);

namespace AppsFlyerCustomSender {
namespace {

using Parameter = Parameters::value_type;

// Complete fills in pid, af_cost_model and af_cost_currency itself, so a caller of the send
// functions has to bring the other five.
constexpr std::string_view kRequiredKeys[] = {"appid",         "af_siteid",        "af_ad",         "pid",
                                              "af_cost_model", "af_cost_currency", "af_cost_value", "c"};

// Adds the key when it is missing, so it cannot serve to test for one. Use the reference at once:
// a later call may append an entry and move the others.
std::string& At(Parameters& ps, const std::string& key) {
    const auto found = std::ranges::find(ps, key, &Parameter::first);
    return found == ps.end() ? ps.emplace_back(key, "").second : found->second;
}

/// Fills in what we decide ourselves; false when something else is missing.
bool Complete(Parameters& ps) {
    // These three replace whatever the caller passed under the same keys, and they have to be in
    // place before the validation, which asks for them.
    At(ps, "pid") = "quillora";
    At(ps, "af_cost_model") = "CPI";
    At(ps, "af_cost_currency") = "USD";
    return ValidateParameters(ps);
}

bool HasDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

/// A postback's query and the same for the log.
struct Postback {
    std::string query, readable;

    explicit Postback(const std::string& appId) : readable((HasDigit(appId) ? "id" : "") + appId) {
        // The member query is declared before readable and so is initialised first; it is filled
        // in the body, once readable exists. App id 123456 gives "id123456?", and adding c with
        // the value spring makes it "id123456?&c=spring".
        query = Crypto::UrlEscape(readable) + "?";
    }
    void Add(const std::string& key, const std::string& value, std::string_view separator) {
        // The app id already stands in front of the question mark.
        if (key == "appid") return;
        query += "&" + key + "=" + Crypto::UrlEscape(value);
        readable += fmt::format(" {}{}{}", key, separator, value);
    }
};

void SendLog(std::string_view addressSetting, const std::string& query) {
    const std::string address = Edition::Setting(addressSetting);
    // A missing address or network drops the postback silently, and missing consent drops it with
    // a log line. Nothing is kept for a later try.
    if (address.empty() || !Device::Info().reachable) return;
    if (Platform::IsEUWithoutConsent()) return Debugger::Log("TELVOLight.SendLog GDPR not agreed");
    Http::Get(address + query, QuilloraRequest::limits).Then(Lifetime::Forever(), [](const HttpResponse& response) {
        Debugger::Log("AppsFlyerCustomSender.SendLog result : " + response.error);
    });
}

} // namespace

// Checks that each key is present, not what its value is. The search stops at the first missing
// key, so the log names just that one.
bool ValidateParameters(const Parameters& ps) {
    return std::ranges::all_of(kRequiredKeys, [&](std::string_view key) {
        if (std::ranges::find(ps, key, &Parameter::first) != ps.end()) return true;
        Debugger::Log(fmt::format("AppsFlyerCustomSender.ValidateParameters::paramters are invalid!!! ({})", key));
        return false;
    });
}

void SendCPImpressionEvent(Parameters ps) {
    if (!Complete(ps)) return Debugger::Log("AppsFlyerCustomSender.SendCPImpressionEvent::paramters are invalid!!!");
    const std::string appId = At(ps, "appid");
    Postback postback(appId);
    postback.Add(HasDigit(appId) ? "advertising_id" : "idfa", NativeInterface::StaticAdvertiserIdentifier(), " : ");
    for (const auto& [key, value] : ps) postback.Add(key, value, " : ");
    // Logged before SendLog, which may still drop the postback, so this line does not prove that
    // anything was sent.
    Debugger::Log("AppsFlyerCustomSender.SendCPImpressionEvent::send to appsflyer. " + postback.readable);
    SendLog(ServiceAddress::kAttributionImpressions, postback.query);
}

// The parameters come by value, so what Complete adds or replaces does not reach the caller's
// list. Unlike for an impression, no advertiser identifier is added here.
void SendCPClickEvent(Parameters ps) {
    if (!Complete(ps)) return Debugger::Log("AppsFlyerCustomSender.SendCPClickEvent::parameters are invalid!!!");
    Postback postback(At(ps, "appid"));
    for (const auto& [key, value] : ps) postback.Add(key, value, ":");
    Debugger::Log("AppsFlyerCustomSender.SendCPClickEvent::send to appsflyer. " + postback.readable);
    SendLog(ServiceAddress::kAttributionClicks, postback.query);
}

} // namespace AppsFlyerCustomSender
} // namespace dawdle
