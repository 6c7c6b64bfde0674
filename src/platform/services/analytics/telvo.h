#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/value.h"

namespace dawdle {

/// An event's values, in order: `{"1_4", 3, true}`.
using TELVOValues = std::vector<Value>;

/// The analytics entry of the screens, the ads and the wallet. It times stages and builds records, and sends none.
class TELVOHelper : public Component {
public:
    static inline std::string appID, Version, OS, deviceModel, storeType;
    static inline std::string formatVersion = "2";
    static inline std::string prefix; ///< "." and the level data's postfix
    static inline std::string AdRevision;
    static inline std::string analyticsLogURL, analytics2LogURL;

    /// Accepts the event and drops it.
    static void logEvent(const std::string& eventName, const TELVOValues& ps = {});
    static void LogEventToFirebase(const std::string& /*eventName*/, const TELVOValues& /*ps*/ = {}) {}
    /// One stage may be open at a time.
    static void startStageEvent(const std::string& stage);
    static void endStageEvent(bool state, int starCount);
    static void logItemUse(const std::string& item, int count, int total, const std::string& where);
    static void logItemEarn(const std::string& item, int count, int total, const std::string& where);
    static void logItemBuy(const std::string& item, int count, int total, const std::string& where);

    /// The open stage; empty when none is.
    static const std::string& StageName() { return stageName; }
    /// Game seconds since the session began.
    static float ElapseTime();
    static void SetPrefix(std::string text) { prefix = std::move(text); }
    static std::string EncodeWithKey(std::string_view text, std::string_view key);

    // The queue that an earlier version left in the settings store, which is only drained.
    static std::optional<std::string> PopLogQueue();
    static void DeleteLogQueue(const std::string& log);

    /// Shown what `logEvent` drops. Only tests set it.
    static inline std::function<void(const std::string&, const TELVOValues&)> observer;

    void OnCreate() override;
    void OnStart() override;

private:
    static Routine DrainQueue();

    static inline std::string stageName;
    static inline bool loggingStageEvent = false;
    static inline float startTime = 0, sessionStartTime = 0;
};

/// The analytics that really are sent, if the edition has an address for them; never from the EU.
namespace TELVOLight {

/// Follows the versions in every request.
inline std::string prefix;
inline void SetPrefix(std::string text) {
    prefix = std::move(text);
}

void logEvent(const std::string& eventName, const TELVOValues& ps = {});
/// Sends the request and never reads the answer.
void SendLog(const std::string& url, const std::string& param);
inline std::string EncodeWithKey(std::string_view text, std::string_view key) {
    return TELVOHelper::EncodeWithKey(text, key);
}

} // namespace TELVOLight
} // namespace dawdle
