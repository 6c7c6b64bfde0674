#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/net/http.h"

/// Texts by key that a server can change. The stand-in fetches one JSON object from the address in the edition's
/// setting; without one a fetch fails. Recorded as "remoteConfig"/"fetch".
namespace dawdle::RemoteConfig {

inline constexpr std::string_view kUrlSetting = "platform.remoteConfigUrl";

/// How a fetch's task ended.
enum class Outcome { Completed, Faulted, Canceled };
enum class Status { Success, Failure, Pending };
enum class FailureReason { Invalid, Throttled, Error };

/// The state of the latest fetch.
struct FetchInfo {
    Status status = Status::Pending;
    FailureReason reason = FailureReason::Invalid;
    Calendar::Instant fetchTime;
    Calendar::Instant throttledUntil;
};

void SetDefaults(std::map<std::string, std::string> defaults);
/// Nothing is cached. The callback comes on the main thread, in a later frame; past the time-out the fetch fails.
void Fetch(std::function<void(Outcome)> done, float timeoutSeconds = HttpOptions().timeoutSeconds);
/// Takes a server's reply as a fetch does.
Outcome Accept(const HttpResponse& response);
const FetchInfo& Info();
/// Puts the fetched values in force.
void Activate();
/// The value in force, else the default, else "".
std::string GetString(const std::string& key);

} // namespace dawdle::RemoteConfig
