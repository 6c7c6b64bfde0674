#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "publisher/ad_types.h"
#include "publisher/tools.h"

namespace dawdle {

/// What a level report can say.
struct LevelStatus {
    static constexpr std::string_view GameStart = "start", GameWin = "complete", GameFail = "fail", GameSkip = "skip";
};

/// One level report, stamped when it is made.
struct EventLevelInfo {
    EventLevelInfo(int level, std::string_view status);
    NqJson toJsonData() const;

    std::string levelStatus;
    std::int64_t time; ///< milliseconds since 1970
    int levelID;
};

/// The details of an ad event.
struct AdEventParameter {
    static constexpr int kNoCode = -999;

    std::string adId;
    int code = kNoCode;
    std::string msg = {};
    std::string tag = {};
};

/// One ad event that waits for its batch.
struct EventAdInfo {
    NqAdType adType;
    NqAdStatus adStatus;
    std::optional<AdEventParameter> adEventParameter;
    std::int64_t time; ///< milliseconds since 1970

    NqJson toJsonData() const;
};

/// Reports to the publisher: through its SDK on Android, elsewhere to the address in "publisher.analyticsUrl".
class NqGameAnalytics {
public:
    static inline std::vector<EventAdInfo> eventAdList;
    static inline bool isProcessQueue = false; ///< a batch is on its way

    static void GameStart(int level, std::string_view gameName = "");
    // These two first ask for the end-of-level ad.
    static void GameWin(int level, std::string_view gameName = "");
    static void GameFail(int level, std::string_view gameName = "");
    static void showGameOverAd(std::string_view levelStatus, int level);

    static void EventWithName(std::string_view name);
    static void EventWithNameAndstringValue(std::string_view name, std::string_view value);
    static void EventWithNameAndIntValue(std::string_view name, double value);
    static void EventWithNameAndJsonValue(std::string_view name, const NqJson& value);

    static void EventAd(NqAdType type, NqAdStatus status);
    static void EventAdWithObj(NqAdType type, NqAdStatus status, std::optional<AdEventParameter> parameter);
    /// From now on the ad events go out every ten seconds.
    static void startEventAdTask();
    static void processEventAdQueue();

    /// Answers exactly once.
    static void login(const NqAnswer& callback);
    /// Whether reporting is allowed.
    static bool checkSwitch();
    /// Appends the fields that every request carries.
    static void getStaticParame(NqJson& body);
    static void getDeviceInfo(NqJson& body, const NqAnswer& callback);
    /// Posts `body`; with an empty address it fails at once.
    static void connect(const std::string& url, const NqJson& body, const NqAnswer& callback);
};

} // namespace dawdle
