/*
 * Starts the publisher's services and gives the rest of the program static access to them.
 * OnCreate leads to init, which checks the local configuration, prepares the ad manager, creates
 * the platform's tool, queues the advertising set-up and starts the tool. The tool later calls
 * emitServerInit, which marks the SDK ready and runs the queue. Nearly all the state is static, so
 * the order of these steps decides what other callers see.
 */
#include "publisher/utils.h"

#include "engine/core/core.h"
#include "engine/device/device.h"
#include "engine/net/crypto.h"
#include "publisher/plat_utils.h"

namespace dawdle {
namespace {

/// Requests can be made while ads are off, when no facade has started.
Component& RequestHost() {
    return NqUtils::instance ? *NqUtils::instance : AppHost();
}

} // namespace

const std::unique_ptr<NqAdManager> NqUtils::adManager = std::make_unique<NqAdManager>();

void NqUtils::OnCreate() {
    if (openAd) {
        init();
    } else {
        Log::Info("广告已手动关闭。");
    }
}

void NqUtils::init() {
    // Set ahead of the guard, so a second component still renews the launch time, while the steps
    // below are not repeated as long as the first instance exists.
    luanch_time = ConvertDateTimeToLong();
    if (instance) return;
    Info("广告组件，当前版本：{}", version);
    instance = this;

    // A failed check leaves nqTool unset and commonIsInit false, so vibrate and exitGame then do
    // nothing.
    if (!LoadAndCheckConfig()) {
        showLog("本地配置验证失败，请先检查本地配置！", NqLogType::Error);
        return;
    }
    Info("本地配置文件：{}", JsonText(configJsonData));
    adManager->init();
    CreateTool();
    // Has to follow CreateTool, since an action registered without a tool is dropped. The Android
    // tool raises the event within its init, so there this action runs before init returns; the
    // debug tool raises it once its login has answered.
    registerServerInitEvent(this, [] {
        show_log_to_console = getConfigBooleanValue("show_log_to_console", false);
        Info("组件配置初始化完成，执行广告配置初始化！");
        adManager->initAdConfig();
    });
    if (nqTool) nqTool->init(configJsonData);
    KeepAcrossScenes(object);
}

// The WeChat branch leaves nqTool null, so code that uses the pointer must test it first.
void NqUtils::CreateTool() {
    if (PlatUtils::isAndroid()) {
        Info("当前平台为：Android");
        nqTool = std::make_unique<NqToolNativeAndroid>();
    } else if (PlatUtils::isWechat) {
        Info("当前平台为：微信小游戏");
    } else {
        Info("当前平台为：编辑器");
        nqTool = std::make_unique<NqToolDebug>();
    }
}

void NqUtils::registerServerInitEvent(Lifetime owner, std::function<void()> action) {
    // With the services off, or the SDK already ready, the action runs before this call returns
    // and the owner plays no part.
    if (!openAd || commonIsInit) {
        action();
    } else if (nqTool) {
        serverInitEvents.Subscribe(owner, std::move(action));
    } else {
        Info("组件未完成基础初始化，不执行回调监听");
    }
}

void NqUtils::emitServerInit() {
    Info("组件初始化成功！");
    // Set before the event is raised, so an action that registers another one has it run at once
    // instead of queued. Clearing afterwards makes each action run for one raise only.
    commonIsInit = true;
    serverInitEvents.Raise();
    serverInitEvents.Clear();
}

bool NqUtils::checkCommonIsInit() {
    if (!commonIsInit) Info("组件未初始化成功！");
    return commonIsInit;
}

void NqUtils::showLog(std::string_view message, NqLogType logType) {
    // Errors are printed in every case. With directShowLog off and outside debug, an Info line
    // needs both a ready SDK and show_log_to_console, so lines from early start-up are dropped.
    const bool printed =
        PlatUtils::isDebug() || directShowLog || logType == NqLogType::Error || (commonIsInit && show_log_to_console);
    if (!printed) return;
    // Warn is written as an error, as only Info maps to the Info kind.
    Log::Write(logType == NqLogType::Info ? LogKind::Info : LogKind::Error, fmt::format("[NqCommon]:{}", message));
}

std::int64_t NqUtils::ConvertDateTimeToLong() {
    return Calendar::Now().time_since_epoch().count();
}

std::string NqUtils::agenerteUUID() {
    std::string id = Device::NewGuid();
    std::erase(id, '-');
    return id;
}

void NqUtils::sendPostRequest(std::string url, HttpForm form, HttpRequestCallBack callBack) {
    RequestHost().StartRoutine(NqHttpRequest::PostRequest(std::move(url), std::move(form), std::move(callBack)));
}

void NqUtils::sendGetRequest(std::string url, HttpRequestCallBack callBack) {
    RequestHost().StartRoutine(NqHttpRequest::GetRequest(std::move(url), std::move(callBack)));
}

void NqUtils::rewardVideoAdCallBack(const std::string& result) {
    Info("rewardVideoAdCallBack result：{}", result);
    adManager->rewardVideoAdCallBack(result);
}

void NqUtils::vibrate(VibrateType type) {
    if (openAd && nqTool) nqTool->vibrate(type);
}

void NqUtils::exitGame() {
    if (openAd && nqTool) nqTool->exitGame();
}

void NqUtils::goMiniGame(std::string_view gameId) {
    Info("跳转到小游戏 #gameId：{}", gameId);
}

void NqUtils::showNqRealNameAuthPanel() {
    if (!openAd) return;
    if (!PlatUtils::isAndroid()) {
        Info("当前平台不显示实名弹窗！");
    } else if (getConfigIntValue("nq_game_real_name", 0) < 0) {
        Info("服务器配置不显示实名弹窗！");
    } else if (nqTool) {
        nqTool->showNqRealNameAuthPanel();
    }
}

REGISTER_COMPONENT(NqUtils, moreGamesTemplate, privacyTemplate, bannerTemplate, interstitialTemplate, iconTemplate,
                   openAd, commonIsInit, rewardVideoAdCallBack, PmrEventAd, PmrEventAdWithObj);

} // namespace dawdle
