#pragma once

#include <memory>
#include <string>

#include "engine/device/java_bridge.h"
#include "engine/game_kit.h"

namespace dawdle {

namespace TRV {

/// The phone host's tools class: splash screen, shake, toast and log, through the Java bridge.
class AndroidTools {
public:
    static constexpr std::string_view kClassName = "cc.brandovel.lframework.Tools";

    AndroidTools();
    void ShowSplash(const std::string& p_name) { CallAndroid("ShowSplash", {p_name}); }
    void HideSplash() { CallAndroid("HideSplash"); }
    void Shake(int time) { CallAndroid("Shake", {time}); }
    /// The engine's plain vibration, not the host's.
    void vibrate();
    void ShowToast(const std::string& msg) { CallAndroid("ShowToast", {msg}); }
    void AndroidDebug(const std::string& tag, const std::string& msg) { CallAndroid("AndroidDebug", {tag, msg}); }
    /// Calls the host object's method; a failure is logged and goes no further.
    void CallAndroid(std::string_view method, const JavaArguments& data = {});

private:
    JavaRef javaObject;
};

} // namespace TRV

/// The party games' shared helpers: clock-seeded numbers, the phone's shake, screen fitting.
class CommonZR {
public:
    static inline int AndroidShakeTime = 200;                       ///< milliseconds of a phone shake
    static inline bool IsInitRandom = false;                        ///< kept for the table of fields; nothing reads it
    static inline std::unique_ptr<TRV::AndroidTools> android_tools; ///< made on first use, on Android only

    /// A whole number from `t_min` to `t_max`, both included, from a generator seeded by the local clock's ticks.
    static int onGetRandomNumber(int t_min, int t_max);
    /// The same with the seed added to the ticks; -1 means the ticks alone.
    static int onGetRandomNumber(int t_min, int t_max, int seed);
    /// Shakes the phone through the host's tools for `AndroidShakeTime`; off Android it does nothing.
    static void onPlayIphoneShake();
    static void onPlayIphoneShake_Jyds() { onPlayIphoneShake(); }
    /// Vibrates through the box, which obeys the player's switch.
    static void onPlayIphoneShakeByTime(int t_time);

    /// Shrinks the parent on a screen that is less than 1080 wide.
    static void onAdaptationScreen(Ref<Object> t_parent);
    /// Shrinks the parent on a screen that is narrower than 9:16.
    static void onAdaptationScreenModel(Ref<Object> t_parent);
};

} // namespace dawdle
