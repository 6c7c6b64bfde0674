#include "platform/services/remoteconfig/fetch_log.h"

#include "platform/runtime/debugger.h"
#include "platform/services/stored_text.h"

namespace dawdle {

RemoteConfig::Status LogRemoteFetch(RemoteConfig::Outcome outcome) {
    using namespace RemoteConfig;
    Debugger::Log(outcome == Outcome::Canceled  ? "Fetch canceled."
                  : outcome == Outcome::Faulted ? "Fetch encountered an error."
                                                : "Fetch completed successfully!");
    const FetchInfo& info = Info();
    if (info.status == Status::Pending) Debugger::Log("Latest Fetch call still pending.");
    if (info.status == Status::Failure && info.reason == FailureReason::Throttled) {
        Debugger::Log("Fetch throttled until " + StoredText::DateTime(info.throttledUntil));
    }
    if (info.status == Status::Failure && info.reason == FailureReason::Error) {
        Debugger::Log("Fetch failed for unknown reason");
    }
    return info.status;
}

} // namespace dawdle
