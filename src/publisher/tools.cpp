/*
 * Carries requests for the publisher's services to the channel's native side. The shared methods
 * log the request, then pass a Java method name to the virtual CallNative, which does nothing
 * unless a channel overrides it: the Android tool calls the bound Java class, the debug tool only
 * logs. Both init methods lead to NqUtils::emitServerInit, which releases the actions that wait
 * for the SDK.
 */
#include "publisher/tools.h"

#include "publisher/analytics.h"
#include "publisher/utils.h"

namespace dawdle {

JavaRef& AndroidJavaClassHelper::Instance() {
    // If Java::Class throws, `bound` stays empty and the next call tries again.
    static JavaRef bound;
    if (!bound) bound = Java::Class(NqConstant::JniClassName);
    return bound;
}

void NqTool::jumpMoreGame() {
    NqUtils::Info("点击了更多游戏挂件");
    CallNative("showNativeMoreGame");
}

void NqTool::jumpPravicy() {
    NqUtils::Info("点击了隐私协议挂件");
    CallNative("showPrivacyAgreement");
}

void NqTool::exitGame() {
    NqUtils::Info("调用退出游戏功能");
    CallNative("gameExit");
}

void NqTool::vibrate(VibrateType type) {
    // Any value other than Short counts as long.
    const bool brief = type == VibrateType::Short;
    NqUtils::showLog(brief ? "调用了短震动" : "调用了长震动");
    CallNative(brief ? "vibrateShort" : "vibrateLong");
}

void NqToolNativeAndroid::init(const NqJson&) {
    try {
        // Waiting actions run inside this call, so a standard exception from one of them ends up
        // in the handler below.
        NqUtils::instance->emitServerInit();
    } catch (const std::exception& error) {
        NqUtils::Info("erro 初始化安卓端工具类异常！ #msg={}", error.what());
    }
}

void NqToolNativeAndroid::showNqRealNameAuthPanel() {
    NqUtils::Info("调用原生实名制认证弹窗");
    AndroidJavaClassHelper::Instance()->Call("showRealNameAuthPanel", "");
}

void NqToolNativeAndroid::ReportLevel(std::string_view levelStatus, int level) {
    NqUtils::Info("关卡上报：#levelStatus={} #level={}", levelStatus, level);
    // The Java method takes the level first, the reverse of this method's own parameters.
    AndroidJavaClassHelper::Instance()->Call("eventLevel", level, levelStatus);
}

void NqToolNativeAndroid::CallNative(std::string_view method) {
    AndroidJavaClassHelper::Instance()->Call(method);
}

void NqToolDebug::init(const NqJson&) {
    NqGameAnalytics::login([](bool success, const std::string&) {
        if (success) {
            NqUtils::Info("测试模式拉取配置成功");
        } else {
            NqUtils::showLog("测试模式拉取配置失败", NqLogType::Error);
        }
        // Raised after a failed login too, or the waiting actions would never run.
        NqUtils::instance->emitServerInit();
    });
}

void NqToolDebug::getDeviceInfo(NqJson&, const NqAnswer& callback) {
    // Answers before returning and leaves the body untouched; the base version never calls back.
    callback(true, "微信获取设备信息完成");
}

void NqToolDebug::ReportLevel(std::string_view levelStatus, int level) {
    NqUtils::Info("关卡上报：#levelStatus={} #level={}，成功！", levelStatus, level);
}

} // namespace dawdle
