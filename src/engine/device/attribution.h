#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/device/device_calls.h"

/// The service that tells where an install came from. The stand-in only records, under "attribution".
namespace dawdle::Attribution {

/// The install's conversion data as JSON, or why there is none.
inline Event<const std::string&> conversionData, conversionFailed;

inline void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    DeviceCalls::RecordPairs("attribution", "event", name, values);
}

inline void SetUninstallToken(const std::string& token) {
    DeviceCalls::Record("attribution", "uninstallToken", {token});
}

} // namespace dawdle::Attribution
