/*
 * Turns an event into one GET request: the address, a common part about the install, the event
 * with its numbered values, and the time. `logEvent` turns away EU users, builds the parameters
 * and picks the address, then `SendLog` adds the rest and sends. The EU check is in `logEvent`
 * alone, so a direct call of `SendLog` does not pass through it.
 */
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/net/crypto.h"
#include "engine/net/http.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/net/request.h"
#include "platform/runtime/platform.h"
#include "platform/services/addresses.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/profile.h"
#include "platform/services/stored_text.h"

namespace dawdle::TELVOLight {

const Edition::Keys kEditionKeys{ServiceAddress::kAnalytics, ServiceAddress::kImpressionAnalytics};

using namespace Quillora;

namespace {

/// Whoever has the push token can write to the player, so it is sent but never logged.
constexpr std::string_view kTokenEvent = "&e=devicetoken";

// Null becomes empty text and keeps its place, so {"a", null, 3} is sent as &v1=a&v2=&v3=3.
std::string TextOf(const Value& value) {
    if (value.IsNull()) return "";
    return value.IsBool() ? StoredText::Flag(value.AsBool()) : value.AsText();
}

// It is joined straight to the address and opens the query, so what follows must begin with '&'.
// Of a bundle identifier such as "com.example.game" only "game" is sent; version "1.2" with prefix
// ".7" goes out as "1.2.7".
std::string CommonPart() {
    return fmt::format("log.xlg?a={}&u={}&aid={}&v={}&f=2&s=GoogleStore&o={}&d={}&it={}&iv={}",
                       Split(NativeInterface::GetBundleIdentifier(), '.').back(), Profile::UUID(), Profile::ADID(),
                       NativeInterface::GetBundleVersion() + prefix, Crypto::UrlEscape(Device::Info().operatingSystem),
                       Crypto::UrlEscape(Device::Info().model), Profile::InstallTimeStr(),
                       Profile::InstallVersion() + prefix);
}

} // namespace

void logEvent(const std::string& eventName, const TELVOValues& ps) {
    if (Platform::IsEU()) return Debugger::Log("TELVOLight.logEvent - Can't send log to EU users");
    // `param` is escaped, so an '&' or '=' inside a value can't split the query; `readable` holds
    // the plain values for the log line.
    std::string param = "&e=" + Crypto::UrlEscape(eventName), readable;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        param += fmt::format("&v{}={}", i + 1, Crypto::UrlEscape(TextOf(ps[i])));
        readable += fmt::format(" v{}:{}", i + 1, TextOf(ps[i]));
    }
    Debugger::Log("TELVOLight.logEvent:" + eventName + (param.starts_with(kTokenEvent) ? "" : readable));
    const bool impression = eventName == "impression";
    SendLog(Edition::Setting(impression ? ServiceAddress::kImpressionAnalytics : ServiceAddress::kAnalytics), param);
}

void SendLog(const std::string& url, const std::string& param) {
    // Nothing is queued: an event that comes up offline, or in an edition without the address, is
    // dropped.
    if (url.empty() || !Device::Info().reachable) return;
    const std::string common = CommonPart();
    Debugger::Log(fmt::format("TELVOLight.SendLog logParam : {} Param : {}", common,
                              param.starts_with(kTokenEvent) ? kTokenEvent : param));
    // The answer means nothing; only a failure is worth a line.
    Http::Get(url + common + param + "&ts=" + StoredText::EscapedGmt(Calendar::Now()), QuilloraRequest::limits)
        .Then(Lifetime::Forever(), [](const HttpResponse& response) {
            // The handler captures nothing, so it can outlive whoever logged the event. A failed
            // request is not repeated.
            if (!response.Ok()) Debugger::LogWarning("TELVOLight.SendLog failed : " + response.error);
        });
}

} // namespace dawdle::TELVOLight
