#pragma once

#include <map>
#include <string>

namespace dawdle {

/// Takes the calls of another analytics service, in builds that have no such service.
struct FlurryAgentDummy {
    using Words = const std::string&;

    void init(Words /*apiKey*/) {}
    void startSession(Words /*apiKey*/) {}
    void endSession() {}
    void setVersionName(Words /*versionName*/) {}
    int getAgentVersion() const { return 0; }
    void setReportLocation(bool /*reportLocation*/) {}
    void logEvent(Words /*eventId*/, const std::map<std::string, std::string>& /*parameters*/, bool /*timed*/) {}
    void endTimedEvent(Words /*eventId*/, const std::map<std::string, std::string>& /*notUsed*/) {}
    void logError(Words /*errorId*/, Words /*message*/) {}
    void setSessionContinueSeconds(int /*sec*/) {}
    void onError(Words /*errorId*/, Words /*message*/, Words /*errorClass*/) {}
    void setLogEnabled(bool /*enabled*/) {}
    void setUserID(Words /*userId*/) {}
    void setCrashReportingEnabled(bool /*enabled*/) {}
};

} // namespace dawdle
