#pragma once

#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/device/java_bridge.h"

namespace dawdle {
namespace TRV {

/// The Android host's tools. A call that fails is logged and dropped.
class AndroidTools {
public:
    AndroidTools();

    void ShowSplash(std::string_view p_name) { CallAndroid("ShowSplash", {p_name}); }
    void HideSplash() { CallAndroid("HideSplash"); }
    void Shake(int time) { CallAndroid("Shake", {time}); }
    void vibrate();
    void ShowToast(std::string_view msg) { CallAndroid("ShowToast", {msg}); }
    void AndroidDebug(std::string_view tag, std::string_view msg) { CallAndroid("AndroidDebug", {tag, msg}); }
    void CallAndroid(std::string_view method, const JavaArguments& data = {});

private:
    JavaRef javaObject; ///< null off Android
};

} // namespace TRV

/// The party games' vibration and screen fitting.
class CommonZR {
public:
    static inline int AndroidShakeTime = 200; ///< milliseconds

    static void onPlayIphoneShake();
    static void onPlayIphoneShake_Jyds() { onPlayIphoneShake(); }
    /// Obeys the player's vibration switch.
    static void onPlayIphoneShakeByTime(int t_time);

    /// Shrinks the parent on a screen that is less than 1080 wide.
    static void onAdaptationScreen(Ref<Object> t_parent);
    /// Shrinks the parent on a screen that is narrower than 9:16.
    static void onAdaptationScreenModel(Ref<Object> t_parent);

private:
    static inline std::optional<TRV::AndroidTools> android_tools;
};

} // namespace dawdle
