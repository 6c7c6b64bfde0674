#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/screen.h"

namespace dawdle {

enum class NqAdType {
    BANNER = 1,
    INTERSTITIAL,
    REWARD_VIDEO,
    SPLASH,
    NATIVE_BANNER,
    NATIVE_INTERSTITIAL,
    NATIVE_ICON,
    INTERSTITIAL_VIDEO,
    NATIVE,
    NATIVE_TEMPLATE,
    NATIVE_SPLASH,
    NATIVE_TEMPLATE_SPLASH,
    NATIVE_TEMPLATE_INTERSTITIAL,
    NATIVE_TEMPLATE_BANNER,
};

enum class NqAdStatus {
    REQUEST,
    REQUEST_SUCCESS,
    REQUEST_FAIL,
    SHOW_SUCCESS,
    SHOW_FAIL,
    CLICK,
    REWARD_SUCCESS,
    REWARD_FAIL,
    AD_ID_REQUEST = 10,
    AD_ID_REQUEST_SUCCESS,
    AD_ID_REQUEST_FAIL,
};

/// The places an ad is asked for, each of which the configuration can switch off.
struct NqAdLocation {
    static constexpr int None = 0, Home = 1, Level = 2, Skin = 3, Game = 4, Pause = 5, Over = 6;
};

/// Which ads one location allows.
struct NqAdConfig {
    int location = -1;
    bool show_banner_ad = true;
    bool show_intersitial_ad = true;

    std::string ToString() const;
};

/// Where an ad or a widget should go.
struct NqAdParame {
    int location = 0;
    bool isTimeRefresh = false; ///< asked for by a refresh timer
    Ref<Object> parent = {};    ///< the scene's "Canvas" when empty
    /// Insets from the parent's edges. Below 0 is unset, which centres that axis; left and top win.
    float left = -1, top = -1, right = -1, bottom = -1;
    float scale = 1;
    int winSizeWidth = Screen::Width(), winSizeHeight = Screen::Height();

    std::string ToString() const;
    /// As the native side reads it.
    std::string ToJson() const;
};

/// The two ways a rewarded video can end; either may be left empty.
struct RewardVideoCallBack {
    std::function<void()> onSuccess = {};
    std::function<void(const std::string& message)> onFail = {};

    void Succeed() const {
        if (onSuccess) onSuccess();
    }
    void Fail(const std::string& message) const {
        if (onFail) onFail(message);
    }
};

/// A truth value as the publisher's logs spell it.
inline const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace dawdle
