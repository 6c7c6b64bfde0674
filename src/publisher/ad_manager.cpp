#include "publisher/ad_manager.h"

#include <nlohmann/json.hpp>

#include "publisher/plat_utils.h"
#include "publisher/utils.h"

namespace dawdle {
namespace {

constexpr const char* kVideoFailed = "激励视频加载失败！";
constexpr int kVideoWatched = 1;
constexpr float kPlaceholderBannerLift = 170;
constexpr float kBannerGap = 10;

std::int64_t WholeSecondsSince(std::int64_t milliseconds) {
    return (NqUtils::ConvertDateTimeToLong() - milliseconds) / 1000;
}

} // namespace

void NqAdManager::init() {
    NqUtils::Info("NqAdManager init!");
    if (PlatUtils::isAndroid()) {
        adAgent = std::make_unique<NqAdAgentNativeAndroid>();
    } else if (!PlatUtils::isWechat) {
        adAgent = std::make_unique<NqAdAgentDebug>();
    }
    if (adAgent) adAgent->init();
}

void NqAdManager::initAdConfig() {
    if (adAgent) adAgent->initAdConfig();
}

bool NqAdManager::Ready() const {
    return NqUtils::openAd && NqUtils::checkCommonIsInit() && adAgent;
}

bool NqAdManager::checkShowAdTime() const {
    if (!Ready()) return false;
    const float wait = std::max(NqUtils::getConfigFloatValue("first_show_ad_time", 0), 0.f);
    const auto elapsed = WholeSecondsSince(NqUtils::luanch_time);
    NqUtils::Info("验证当前广告显示时间：#showAdTime={} #interval={}", wait, elapsed);
    return elapsed >= wait;
}

bool NqAdManager::checkInsertAdTime() {
    const float configured = NqUtils::getConfigFloatValue("interstitial_show_interval_time", 0);
    const float interval = configured > 0 ? configured : -1;
    const auto elapsed = WholeSecondsSince(_insertLastShowTime);
    NqUtils::Info("验证当前插屏广告显示时间：#showAdTime={} #interval={}", interval, elapsed);
    if (interval > elapsed) return false;
    _insertLastShowTime = NqUtils::ConvertDateTimeToLong();
    return true;
}

void NqAdManager::showBannerAd(int location) {
    if (!NqUtils::openAd) return;
    NqUtils::Info("展示Banner广告 #location={}", location);
    if (checkShowAdTime()) adAgent->showBannerAd({.location = location});
}

void NqAdManager::hideBannerAd() {
    if (!Ready()) return;
    NqUtils::Info("隐藏Banner广告");
    adAgent->hideBannerAd();
}

void NqAdManager::showIntersititialAd(int location) {
    if (!NqUtils::openAd) return;
    NqUtils::Info("展示插屏广告 #location={}", location);
    if (!checkShowAdTime() || !checkInsertAdTime()) return;

    const auto show = [this, location] { adAgent->showIntersititialAd({.location = location}); };
    const float delay = NqUtils::getConfigFloatValue("interstitial_delay_show_time", 0);
    if (delay > 0) {
        NqUtils::Info("延迟：{}秒，展示插屏广告 #location={}", delay, location);
        NqTimer::SetTimeout(delay, show);
    } else {
        show();
    }
}

void NqAdManager::showIntersitialVideoAd() {
    if (!NqUtils::openAd) return;
    NqUtils::Info("展示插屏视频广告");
    if (checkShowAdTime()) adAgent->showIntersititialVideoAd();
}

void NqAdManager::showReardVideoAd(const std::optional<RewardVideoCallBack>& callBack) {
    if (!NqUtils::openAd) {
        if (callBack) callBack->Succeed();
        return;
    }
    NqUtils::Info("展示激励视频广告");
    if (!Ready()) {
        if (callBack) callBack->Fail(kVideoFailed);
        return;
    }
    if (callBack) rewardVideoCallBackObj = callBack;
    adAgent->showReardVideo(callBack);
}

void NqAdManager::rewardVideoAdCallBack(std::string_view result) {
    // Taken first, since the callback may well ask for the next video.
    const auto callBack = std::exchange(rewardVideoCallBackObj, std::nullopt).value_or(RewardVideoCallBack{});
    const NqJson verdict = ParseNqJson(result);
    const auto code = IntOf(MemberOf(&verdict, "code"));
    if (!code) {
        Log::Error("The result of a rewarded video cannot be read: {}", result);
        callBack.Fail(kVideoFailed);
        return;
    }
    const NqJson* given = MemberOf(&verdict, "msg");
    const std::string message = given ? TextForm(*given) : "";
    NqUtils::Info("rewardVideoAdCallBack #code={} #msg={}", *code, message);
    if (*code == kVideoWatched) {
        callBack.Succeed();
    } else {
        callBack.Fail(message);
    }
}

Ref<Object> NqAdManager::showNativeIconAd(const NqAdParame& parame) {
    if (!NqUtils::openAd) return {};
    NqUtils::Info("展示原生悬浮ICON广告");
    if (!PlatUtils::isDebug()) {
        if (!checkShowAdTime()) return {};
        if (NqUtils::getConfigIntValue("native_icon_refresh_time", -1) <= 0) {
            NqUtils::Info("服务器未开启原生悬浮ICON");
            return {};
        }
    }
    if (adAgent) adAgent->showNativeIcon(parame);
    return {};
}

void NqAdManager::hideNativeIcon() {
    if (!Ready()) return;
    NqUtils::Info("隐藏原生悬浮ICON广告");
    adAgent->hideNativeIcon();
}

void NqAdManager::showCustomAd(const NqAdParame& parame) {
    if (!checkShowAdTime()) return;
    NqUtils::Info("显示原生模版广告: {}", parame.location);
    adAgent->showCustomAd(parame);
}

void NqAdManager::hideCustomAd(int location) {
    if (!Ready()) return;
    NqUtils::Info("隐藏原生模版广告: {}", location);
    adAgent->hideCustomAd(location);
}

void NqAdManager::showLoadPageWechatInterstitialAd(std::string_view,
                                                   const std::function<void()>& closeAdOrLoadFailAction) {
    if (NqUtils::openAd) {
        if (PlatUtils::isWeb()) return;
        NqUtils::Info("非微信平台直接返回加载异常回调！");
    }
    if (closeAdOrLoadFailAction) closeAdOrLoadFailAction();
}

void NqAdManager::adShowListener(NqAdType type, NqAdStatus status, const NqJson* data) {
    NqUtils::Info("AdManager adShowListener #type={} #status={}", WriteValue(type).AsText(),
                  WriteValue(status).AsText());
    const bool banner =
        type == NqAdType::BANNER || type == NqAdType::NATIVE_BANNER || type == NqAdType::NATIVE_TEMPLATE_BANNER;
    if (!banner || status != NqAdStatus::SHOW_SUCCESS) return;
    ++bannerShowCount;
    bannerHeight = FloatOf(MemberOf(data, "height")).value_or(kDefaultBannerHeight);
    if (isMoveBtnBanner) moveBannerAdButton();
}

void NqAdManager::moveBannerAdButton() {
    isMoveBtnBanner = false;
    if (!moveButton) return;
    bannerHeight = PlatUtils::isDebug() ? kPlaceholderBannerLift : bannerHeight + kBannerGap;
    moveButton->SetLocalY(moveButton->LocalPosition().y + bannerHeight);
}

void NqAdManager::ShowMoveBtnBanner(int location, Ref<Object> button) {
    moveButton = button;
    if (PlatUtils::isWechat && DelayMoveBtnBanner(location)) return;
    NqUtils::Info("Banner按钮被直接移动上去了");
    moveBannerAdButton();
    showBannerAd(location);
}

bool NqAdManager::DelayMoveBtnBanner(int location) {
    const int skipped = NqUtils::getConfigIntValue("move_btn_banner_show_interval", -1);
    const float delay = NqUtils::getConfigFloatValue("move_btn_banner_delay_time", -1);
    const int startCount = NqUtils::getConfigIntValue("move_btn_banner_start_count", -1);
    const int maxCount = NqUtils::getConfigIntValue("move_btn_banner_max_count", -1);
    NqUtils::Info(
        "展示移动按钮的Banner广告： #bannerShowCount:{} #moveBtnBannerShowCount={}"
        " #move_btn_banner_show_interval={} #move_btn_banner_max_count={}"
        " #move_btn_banner_delay_time={} #move_btn_banner_start_count={}",
        bannerShowCount, moveBtnBannerShowCount, skipped, maxCount, delay, startCount);
    if (delay <= 0 || (startCount != 0 && bannerShowCount <= startCount)) return false;

    const int earlier = moveBtnBannerRequestCount++;
    NqUtils::Info("moveBtnBannerRequestCount: {}", moveBtnBannerRequestCount);
    const bool due = skipped == -1 ? earlier == 0 : earlier % (skipped + 1LL) == 0;
    if (moveBtnBannerShowCount >= maxCount || !due) return false;

    hideBannerAd();
    NqUtils::Info("触发移动Banner的按钮策略！");
    NqUtils::Info("NqTimer.SetTimeout move_btn_banner_delay_time: {}", delay);
    NqTimer::SetTimeout(delay, [this, location] {
        NqUtils::Info("达到延迟出发展示Banner广告");
        isMoveBtnBanner = true;
        showBannerAd(location);
    });
    return true;
}

} // namespace dawdle
