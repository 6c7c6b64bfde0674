#include "squid/common/common_zr.h"

#include <random>

#include "engine/core/ticks.h"
#include "engine/device/device.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr float kDesignWidth = 1080;
constexpr float kDesignAspect = 0.5625f;
constexpr int kTicksAlone = -1;

void Shrink(Ref<Object> parent, float factor) {
    if (factor < 1) parent->SetLocalScale(Vec3(factor));
}

} // namespace

namespace TRV {

AndroidTools::AndroidTools() {
    try {
        javaObject = Java::New(kClassName);
    } catch (const JavaError& error) {
        Log::Error("the host's tools are missing: {}", error.what());
        return;
    }
    CallAndroid("OnInit");
}

void AndroidTools::vibrate() {
    Device::Vibrate();
}

void AndroidTools::CallAndroid(std::string_view method, const JavaArguments& data) {
    if (!javaObject) return;
    try {
        javaObject->Invoke(method, data);
    } catch (const JavaError& error) {
        Log::Error("{}.{} failed: {}", kClassName, method, error.what());
    }
}

} // namespace TRV

int CommonZR::onGetRandomNumber(int t_min, int t_max) {
    return onGetRandomNumber(t_min, t_max, kTicksAlone);
}

int CommonZR::onGetRandomNumber(int t_min, int t_max, int seed) {
    // A new generator every call, seeded with the low 32 bits of the clock: the clock's ticks advance between reads,
    // so two calls never share a number, and a run on a set calendar draws the same numbers every time.
    auto ticks = static_cast<std::uint32_t>(Calendar::LocalTicks());
    if (seed != kTicksAlone) ticks += static_cast<std::uint32_t>(seed);
    std::mt19937 generator(ticks);
    if (t_max < t_min) return t_min;
    return std::uniform_int_distribution<int>(t_min, t_max)(generator);
}

void CommonZR::onPlayIphoneShake() {
    if (!Device::Is(DevicePlatform::Android)) return;
    if (!android_tools) android_tools = std::make_unique<TRV::AndroidTools>();
    android_tools->Shake(AndroidShakeTime);
}

void CommonZR::onPlayIphoneShakeByTime(int t_time) {
    Box::Vibrate(t_time);
}

void CommonZR::onAdaptationScreen(Ref<Object> t_parent) {
    Shrink(t_parent, Screen::Size().x / kDesignWidth);
}

void CommonZR::onAdaptationScreenModel(Ref<Object> t_parent) {
    Shrink(t_parent, Screen::Aspect() / kDesignAspect);
}

} // namespace dawdle
