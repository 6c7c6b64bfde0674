#include "publisher/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/device/edition.h"
#include "publisher/plat_utils.h"
#include "publisher/storage.h"
#include "publisher/utils.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"publisher.analyticsUrl"};

constexpr float kBatchSeconds = 10;
constexpr int kAppType = 3;
constexpr int kCustomEventType = 2;
constexpr int kAccepted = 0;
constexpr const char* kNoDeviceInfo = "获取设备信息失败";

enum class EventValueType { None, Number, Text, Json };

void showLog(std::string_view message) {
    NqUtils::Info("[NqAnalytics] --- {}", message);
}

/// Empty while no server is configured.
std::string Address(std::string_view path) {
    const std::string base = Edition::Setting("publisher.analyticsUrl");
    return base.empty() ? base : base + std::string(path);
}

std::string AppId() {
    return NqUtils::config ? NqUtils::config->otherConfig.nq_app_id : "";
}

std::string InstallationUuid() {
    std::string uuid = NQLocalStorage::getStringItem(NqConstant::ST_KEY_UUID, "");
    if (uuid.empty()) {
        uuid = NqUtils::agenerteUUID();
        NQLocalStorage::setStringItem(NqConstant::ST_KEY_UUID, uuid);
    }
    return uuid;
}

/// Sends a report whose answer is only logged.
void Report(std::string_view path, NqJson body, std::string what) {
    NqGameAnalytics::getStaticParame(body);
    NqGameAnalytics::connect(Address(path), body, [what](bool success, const std::string&) {
        showLog(what + (success ? "成功:" : "失败:"));
    });
}

void LogLevel(std::string_view report, int level, std::string_view gameName) {
    if (gameName.empty()) {
        NqUtils::Info("{} #level={}", report, level);
    } else {
        NqUtils::Info("{} 游戏名: {}, 关卡数：{}", report, gameName, level);
    }
}

void SendLevel(std::string_view status, int level, std::string_view gameName) {
    if (!NqGameAnalytics::checkSwitch()) return;
    if (!PlatUtils::isAndroid()) {
        Report("ae/glevel", EventLevelInfo(level, status).toJsonData(), "上报关卡事件");
    } else if (gameName.empty()) {
        AndroidJavaClassHelper::Instance()->Call("eventLevel", level, status);
    } else {
        AndroidJavaClassHelper::Instance()->Call("eventLevel", level, status, gameName);
    }
}

void EndLevel(std::string_view report, std::string_view status, int level, std::string_view gameName) {
    if (!NqUtils::openAd) return;
    LogLevel(report, level, gameName);
    NqGameAnalytics::showGameOverAd(status, level);
    SendLevel(status, level, gameName);
}

void SendEvent(std::string_view javaMethod, std::string_view name, EventValueType type, const NqJson& value) {
    const bool hasValue = type != EventValueType::None;
    if (PlatUtils::isAndroid()) {
        JavaArguments arguments{name};
        if (hasValue) arguments.push_back(value.is_number() ? JavaValue(value.get<double>()) : TextForm(value));
        AndroidJavaClassHelper::Instance()->Invoke(javaMethod, arguments);
        return;
    }
    NqJson body{{"event_key", name}, {"event_type", kCustomEventType}};
    if (hasValue) body["event_value"] = value;
    body["event_value_type"] = static_cast<int>(type);
    Report("ae/event", body, "上报自定义事件");
}

/// False for an answer that makes no sense. A refusal does make sense, and changes nothing.
bool TakeLoginAnswer(const std::string& text) {
    const NqJson answer = ParseNqJson(text);
    const auto code = IntOf(MemberOf(&answer, "code"));
    if (code != kAccepted) return code.has_value();
    const auto uid = IntOf(MemberOf(MemberOf(&answer, "data"), "uid"));
    if (!uid) return false;

    showLog("登录成功! >>result:" + text);
    showLog(fmt::format(" #uid={}", *uid));
    NQLocalStorage::setIntItem(NqConstant::ST_KEY_UID, *uid);
    if (const NqJson* section = MemberOf(&answer, "app_data"); section && section->is_object()) {
        NqUtils::configJsonData = *section;
        NqUtils::show_log_to_console = NqUtils::getConfigBooleanValue("show_log_to_console", false);
    }
    NqGameAnalytics::startEventAdTask();
    return true;
}

} // namespace

EventLevelInfo::EventLevelInfo(int level, std::string_view status)
    : levelStatus(status), time(NqUtils::ConvertDateTimeToLong()), levelID(level) {}

NqJson EventLevelInfo::toJsonData() const {
    constexpr std::array kStatuses{LevelStatus::GameStart, LevelStatus::GameWin, LevelStatus::GameFail,
                                   LevelStatus::GameSkip};
    NqJson data{{"level_id", levelID}};
    const auto known = std::ranges::find(kStatuses, levelStatus);
    if (known != kStatuses.end()) data["status"] = known - kStatuses.begin() + 1;
    data["time"] = time;
    return data;
}

NqJson EventAdInfo::toJsonData() const {
    NqJson data{{"ad_type", static_cast<int>(adType)}, {"ad_status", static_cast<int>(adStatus)}};
    if (const auto& given = adEventParameter) {
        if (!given->adId.empty()) data["ad_id"] = given->adId;
        NqJson& info = data["ad_info"];
        info["adId"] = given->adId;
        if (given->code != AdEventParameter::kNoCode) info["code"] = given->code;
        if (!given->msg.empty()) info["msg"] = given->msg;
        if (!given->tag.empty()) info["tag"] = given->tag;
    }
    data["time"] = time;
    return data;
}

bool NqGameAnalytics::checkSwitch() {
    if (PlatUtils::isDebug()) {
        showLog("测试模式下，不进行服务器上报！");
        return false;
    }
    if (PlatUtils::isAndroid() || !AppId().empty()) return true;
    showLog("nq_app_id 未配置，不进行上报！");
    return false;
}

void NqGameAnalytics::GameStart(int level, std::string_view gameName) {
    if (!NqUtils::openAd) return;
    LogLevel("GameStart", level, gameName);
    SendLevel(LevelStatus::GameStart, level, gameName);
}

void NqGameAnalytics::GameWin(int level, std::string_view gameName) {
    EndLevel("GameWin", LevelStatus::GameWin, level, gameName);
}

void NqGameAnalytics::GameFail(int level, std::string_view gameName) {
    EndLevel("GameFail", LevelStatus::GameFail, level, gameName);
}

void NqGameAnalytics::showGameOverAd(std::string_view levelStatus, int level) {
    const int every = NqUtils::getConfigIntValue("auto_video_interval", -1);
    const std::string endings = NqUtils::getConfigStrValue("auto_video_show_type", "all");
    const bool wanted = endings == "all" || (endings == "success" && levelStatus == LevelStatus::GameWin) ||
                        (endings == "fail" && levelStatus == LevelStatus::GameFail);
    if (every <= 0 || level % every != 0 || !wanted) {
        NqUtils::Info("结算显示插屏广告！");
        NqUtils::adManager->showIntersititialAd(NqAdLocation::Over);
    } else if (NqUtils::getConfigStrValue("auto_video_type", "full_video") == "reward_video") {
        NqUtils::Info("结算显示激励视频广告！");
        NqUtils::adManager->showReardVideoAd();
    } else {
        NqUtils::Info("结算显示插屏视频广告！");
        NqUtils::adManager->showIntersitialVideoAd();
    }
}

void NqGameAnalytics::EventWithName(std::string_view name) {
    if (!NqUtils::openAd) return;
    NqUtils::Info("上报自定义事件:{}", name);
    if (checkSwitch()) SendEvent("eventWithName", name, EventValueType::None, {});
}

void NqGameAnalytics::EventWithNameAndstringValue(std::string_view name, std::string_view value) {
    if (!checkSwitch()) return;
    NqUtils::Info("上报带字符串参数自定义事件:#name={} #value={}", name, value);
    SendEvent("eventWithNameAndstringValue", name, EventValueType::Text, value);
}

void NqGameAnalytics::EventWithNameAndIntValue(std::string_view name, double value) {
    if (!checkSwitch()) return;
    NqUtils::Info("上报带数字参数自定义事件:#name={} #value={}", name, value);
    SendEvent("eventWithNameAndIntValue", name, EventValueType::Number, value);
}

void NqGameAnalytics::EventWithNameAndJsonValue(std::string_view name, const NqJson& value) {
    if (!checkSwitch()) return;
    NqUtils::Info("上报带JSON对象参数自定义事件:#name={} #value={}", name, JsonText(value));
    SendEvent("eventWithNameAndJsonValue", name, EventValueType::Json, JsonText(value));
}

void NqGameAnalytics::EventAd(NqAdType type, NqAdStatus status) {
    EventAdWithObj(type, status, std::nullopt);
}

void NqGameAnalytics::EventAdWithObj(NqAdType type, NqAdStatus status, std::optional<AdEventParameter> parameter) {
    if (checkSwitch()) eventAdList.push_back({type, status, std::move(parameter), NqUtils::ConvertDateTimeToLong()});
}

void NqGameAnalytics::startEventAdTask() {
    NqTimer::SetInterval(kBatchSeconds, processEventAdQueue);
}

void NqGameAnalytics::processEventAdQueue() {
    showLog(fmt::format("处理广告事件队列：#length={} #isProcessQueue={}", eventAdList.size(),
                        TrueOrFalse(isProcessQueue)));
    if (isProcessQueue || eventAdList.empty()) return;
    isProcessQueue = true;

    NqJson events = NqJson::array();
    for (const EventAdInfo& event : eventAdList) events.push_back(event.toJsonData());
    NqJson body;
    getStaticParame(body);
    body["ad_data"] = JsonText(events);

    connect(Address("ae/ad"), body, [sent = events.size()](bool success, const std::string& text) {
        isProcessQueue = false;
        const NqJson answer = ParseNqJson(text);
        const auto code = IntOf(MemberOf(&answer, "code"));
        if (success && !code) return Log::Error("The answer to a batch of ad events cannot be read: {}", text);
        if (!success || code != kAccepted) return showLog("上报广告事件队列失败！");
        eventAdList.erase(eventAdList.begin(), eventAdList.begin() + sent);
        showLog("上报广告事件队列成功!");
    });
}

void NqGameAnalytics::login(const NqAnswer& callback) {
    showLog("调用登录接口");
    if (PlatUtils::isDebug()) return callback(true, "");

    const auto body = std::make_shared<NqJson>();
    getStaticParame(*body);
    getDeviceInfo(*body, [body, callback](bool described, const std::string& message) {
        if (!described) {
            showLog(message);
            return callback(false, message);
        }
        connect(Address("as/login/v2"), *body, [callback](bool answered, const std::string& text) {
            const bool success = answered && TakeLoginAnswer(text);
            if (!success) showLog("登录失败!");
            callback(success, text);
        });
    });
}

void NqGameAnalytics::getDeviceInfo(NqJson& body, const NqAnswer& callback) {
    if (!NqUtils::nqTool) return callback(false, kNoDeviceInfo);
    NqUtils::nqTool->getDeviceInfo(body, [callback](bool success, const std::string& text) {
        if (success) showLog("获取设备信息完成！");
        callback(success, success ? text : kNoDeviceInfo);
    });
}

void NqGameAnalytics::getStaticParame(NqJson& body) {
    body["app_id"] = AppId();
    body["sdk_version"] = NqUtils::version;
    body["app_type"] = kAppType;
    body["country"] = "CN";
    body["uuid"] = InstallationUuid();
    body["uid"] = NQLocalStorage::getIntItem(NqConstant::ST_KEY_UID, -1);
    body["is_aes"] = false;
    if (PlatUtils::isWechat) {
        const auto account = NqUtils::config.value_or(NqCommonConfig{}).wechatConfig.value_or(NqWechatConfig{});
        body["channel"] = "wechat";
        body["app_version"] = account.version;
        body["pmr_app_id"] = account.appId;
    } else if (PlatUtils::isDebug()) {
        body["channel"] = "test";
        body["app_version"] = "1.0.0";
        body["pmr_app_id"] = "test";
    }
}

void NqGameAnalytics::connect(const std::string& url, const NqJson& body, const NqAnswer& callback) {
    showLog(fmt::format("connect: #url{} #paramer:{}", url, JsonText(body)));
    if (url.empty()) return callback(false, "no analytics address is configured");
    NqUtils::sendPostRequest(url, {{"data", JsonText(body)}},
                             {.onSuccess = [callback](const std::string& text) { callback(true, text); },
                              .onFail = [callback](const std::string& error) { callback(false, error); }});
}

} // namespace dawdle
