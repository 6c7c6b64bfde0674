/*
 * Moves values through three maps: Accept fills `fetched` from a reply, Activate copies that to
 * `active`, and GetString reads `active` before `defaults`. New values therefore have no effect on
 * readers until Activate is called.
 */
#include "engine/device/remote_config.h"

#include "engine/core/json.h"
#include "engine/device/device_calls.h"
#include "engine/device/edition.h"

namespace dawdle::RemoteConfig {
namespace {

const Edition::Keys kEditionKeys{kUrlSetting};

constexpr int kTooManyRequests = 429;
constexpr std::chrono::hours kThrottling{1};
constexpr std::size_t kMaxBytes = 1 << 20;

std::map<std::string, std::string> defaults, fetched, active;
FetchInfo info;

} // namespace

Outcome Accept(const HttpResponse& response) {
    const auto values = response.Ok() ? ValueFromJson(response.body) : std::nullopt;
    // A bad status, a body that does not parse and JSON that is not an object all end here,
    // leaving the values and time of the last good fetch as they were.
    if (!values || !values->IsMap()) {
        const bool throttled = response.status == kTooManyRequests;
        info.status = Status::Failure;
        info.reason = throttled ? FailureReason::Throttled : FailureReason::Error;
        // A 429 that arrives at 12:00 gives 13:00.
        if (throttled) info.throttledUntil = Calendar::Now() + kThrottling;
        return Outcome::Faulted;
    }
    // Emptied first, so a key the server no longer sends falls back to its default after
    // activation.
    fetched.clear();
    for (const auto& [key, value] : values->Entries())
        fetched[key] = value.IsText() ? value.AsText() : ValueToJson(value);
    // Replaces the whole record, which also clears an earlier failure reason and throttling time.
    info = {.status = Status::Success, .fetchTime = Calendar::Now(), .throttledUntil = {}};
    return Outcome::Completed;
}

void SetDefaults(std::map<std::string, std::string> values) {
    defaults = std::move(values);
}

void Fetch(std::function<void(Outcome)> done, float timeoutSeconds) {
    DeviceCalls::Record("remoteConfig", "fetch");
    info.status = Status::Pending;
    Http::Get(Edition::Setting(kUrlSetting), {.timeoutSeconds = timeoutSeconds, .maxBodyBytes = kMaxBytes})
        .Then(Lifetime::Forever(), [done = std::move(done)](const HttpResponse& response) { done(Accept(response)); });
}

const FetchInfo& Info() {
    return info;
}

void Activate() {
    // A copy, so activating again without a new fetch changes nothing.
    active = fetched;
}

std::string GetString(const std::string& key) {
    if (active.contains(key)) return active.at(key);
    return defaults.contains(key) ? defaults.at(key) : "";
}

} // namespace dawdle::RemoteConfig
