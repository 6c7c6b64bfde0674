#include "squid/common/common_zr.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

constexpr std::string_view kToolsClass = "cc.brandovel.lframework.Tools";
constexpr float kDesignWidth = 1080;
constexpr float kDesignAspect = 0.5625f;

/// What the host's Java class does, where there is no phone.
void DefineHostTools() {
    Java::Define(kToolsClass)
        .Accept({"OnInit", "ShowSplash", "HideSplash", "ShowToast", "AndroidDebug"})
        .On("Shake", [](const JavaArguments& arguments) { Device::Vibrate(arguments.at(0).AsInt()); });
}

void Shrink(Ref<Object> parent, float factor) {
    if (factor < 1) parent->SetLocalScale(Vec3(factor));
}

} // namespace

TRV::AndroidTools::AndroidTools() {
    if (!Device::Is(DevicePlatform::Android)) return;
    DefineHostTools();
    javaObject = Java::New(kToolsClass);
    CallAndroid("OnInit");
}

void TRV::AndroidTools::vibrate() {
    Device::Vibrate();
}

void TRV::AndroidTools::CallAndroid(std::string_view method, const JavaArguments& data) {
    if (!javaObject) return;
    try {
        javaObject->Invoke(method, data);
    } catch (const JavaError& error) {
        Log::Error("{}", error.what());
    }
}

void CommonZR::onPlayIphoneShake() {
    if (!android_tools) android_tools.emplace();
    android_tools->Shake(AndroidShakeTime);
}

void CommonZR::onPlayIphoneShakeByTime(int t_time) {
    MyGameManager::Vibrate(t_time);
}

void CommonZR::onAdaptationScreen(Ref<Object> t_parent) {
    Shrink(t_parent, Screen::Size().x / kDesignWidth);
}

void CommonZR::onAdaptationScreenModel(Ref<Object> t_parent) {
    Shrink(t_parent, Screen::Aspect() / kDesignAspect);
}

} // namespace dawdle
