/*
 * Times the session and its stages, and turns stage and item reports into events that end at
 * `logEvent`, where just an observer sees them. State is static, so all callers share one open
 * stage: `startStageEvent` sets the name, flag and clock that `endStageEvent` reads and resets.
 * The stage name is also kept in the profile, where item events find it even after the stage has
 * ended. Separately, a routine started in `OnCreate` empties the stored queue, one entry at a
 * time.
 */
#include "engine/core/registry.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "engine/net/crypto.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/net/encryptor.h"
#include "platform/services/addresses.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/platform_context.h"
#include "platform/services/profile.h"

namespace dawdle {

const Edition::Keys kEditionKeys{ServiceAddress::kAnalytics, ServiceAddress::kImpressionAnalytics};

using namespace Quillora;

namespace {

// One string holds the whole queue, with a '|' after each entry, as in "a|b|".
constexpr std::string_view kQueueKey = "TELVOLogQueue";
/// The seconds of a stage that an earlier version of the app left unfinished.
constexpr std::string_view kAbandonedStageKey = "TELVO.cielp";
constexpr double kDrainSeconds = 1.5;

// State is 1 for a cleared stage, 0 for a failed one and -1 for an abandoned one. Clearing "1_4"
// in 42.5 seconds with 3 stars gives {"1", "42.5", "1_4", "3"}.
void LogStage(int state, float seconds, const std::string& stage, int stars) {
    TELVOHelper::logEvent("clearinfo", {std::to_string(state), fmt::to_string(seconds), stage, std::to_string(stars)});
}

// The stage comes from the profile and not from `stageName`, which is empty between stages, so an
// item bought after a stage still carries that stage's name.
void LogItem(const char* event, const std::string& item, int count, int total, const std::string& where) {
    TELVOHelper::logEvent(event, {item, std::to_string(count), std::to_string(total), Profile::LastStageName(), where});
}

} // namespace

void TELVOHelper::OnCreate() {
    if (const auto platform = Context::QZPlatform) {
        appID = platform->appID;
        storeType = WriteValue(platform->storeType).AsText();
    }
    Version = NativeInterface::GetBundleVersion();
    OS = Crypto::UrlEscape(Device::Info().operatingSystem);
    deviceModel = Crypto::UrlEscape(Device::Info().model);
    analyticsLogURL = Edition::Setting(ServiceAddress::kAnalytics);
    analytics2LogURL = Edition::Setting(ServiceAddress::kImpressionAnalytics);
    StartRoutine(DrainQueue());
}

void TELVOHelper::OnStart() {
    Debugger::Log("TELVOHelper.Start");
    Debugger::Log("TELVOHelper.onStartSession");
    // Until this runs the start is 0, and `ElapseTime` returns the plain game time.
    sessionStartTime = Time::Now();
}

float TELVOHelper::ElapseTime() {
    return Time::Now() - sessionStartTime;
}

void TELVOHelper::logEvent(const std::string& eventName, const TELVOValues& ps) {
    // An empty `std::function` throws when called, hence the test.
    if (observer) observer(eventName, ps);
}

void TELVOHelper::startStageEvent(const std::string& stage) {
    // A leftover must be reported before `SetLastStageName` runs below, since the profile still
    // names the stage it belongs to. Deleting the key keeps it from being reported twice.
    if (Settings::Has(kAbandonedStageKey)) {
        LogStage(-1, Settings::GetFloat(kAbandonedStageKey), Profile::LastStageName(), -1);
        Settings::Delete(kAbandonedStageKey);
    }
    Debugger::Log(fmt::format("TELVOHelper.startStageEvent: {} T:{}", stage, Time::Now()));
    // The result is not used here, unlike in `endStageEvent`: if the assert returns, the new stage
    // takes over the name and the clock.
    Debugger::Assert(!loggingStageEvent, "stageEvent can only one at a time! : " + stageName + ":" + stage);
    loggingStageEvent = true;
    stageName = stage;
    Profile::SetLastStageName(stage);
    startTime = Time::Now();
}

void TELVOHelper::endStageEvent(bool state, int starCount) {
    const float elapsed = Time::Now() - startTime;
    Debugger::Log(fmt::format("TELVOHelper.endStageEvent : {} T:{}({})", stageName, Time::Now(), elapsed));
    if (!Debugger::Assert(loggingStageEvent, "First, call startStageEvent ")) return;
    loggingStageEvent = false;
    // Stars count only for a cleared stage: (false, 2) is logged as state 0 with -1 stars. The
    // name is cleared after this call because the record needs it.
    LogStage(state ? 1 : 0, elapsed, stageName, state ? starCount : -1);
    stageName.clear();
    Settings::Delete(kAbandonedStageKey);
}

void TELVOHelper::logItemUse(const std::string& item, int count, int total, const std::string& where) {
    LogItem("Pursewick.Use", item, count, total, where);
}

void TELVOHelper::logItemEarn(const std::string& item, int count, int total, const std::string& where) {
    LogItem("Pursewick.Earn", item, count, total, where);
}

void TELVOHelper::logItemBuy(const std::string& item, int count, int total, const std::string& where) {
    LogItem("Pursewick.Buy", item, count, total, where);
}

std::string TELVOHelper::EncodeWithKey(std::string_view text, std::string_view key) {
    return Encryptor::EncodeWithKey(text, key);
}

// Reads the first entry but leaves it in the store; `DeleteLogQueue` takes it out. From "a|b|" it
// returns "a".
std::optional<std::string> TELVOHelper::PopLogQueue() {
    const std::string queue = Settings::GetString(kQueueKey);
    if (queue.empty()) return std::nullopt;
    Debugger::Log("TELVOLogQueue:" + queue);
    return queue.substr(0, queue.find('|'));
}

// Removes the entry together with its '|', so "a|b|" without "a" becomes "b|". Equal entries go at
// the same time.
void TELVOHelper::DeleteLogQueue(const std::string& log) {
    const std::string queue = Settings::GetString(kQueueKey);
    if (!queue.empty()) Settings::SetString(kQueueKey, ReplaceAll(queue, log + "|", ""));
}

Routine TELVOHelper::DrainQueue() {
    while (true) {
        // While the device is offline the entry is empty and the queue stays as it is; the next
        // turn looks again.
        const std::string entry = Device::Info().reachable ? PopLogQueue().value_or("") : "";
        if (!entry.empty()) DeleteLogQueue(entry);
        co_await Seconds(kDrainSeconds);
    }
}

REGISTER_COMPONENT(TELVOHelper, StageName);

} // namespace dawdle
