#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/log.h"
#include "publisher/ad_manager.h"
#include "publisher/config.h"
#include "publisher/http_request.h"
#include "publisher/tools.h"

namespace dawdle {

class NativeBannerAd;
class NativeIconAd;
class NativeIntersititialAd;
class Text;

enum class NqLogType { Info, Warn, Error };

/// The way into the publisher's services: start-up, configuration, log, widgets and toasts.
class NqUtils : public Component {
public:
    static inline bool openAd = true;        ///< build switch for all the services, not only the ads
    static inline bool directShowLog = true; ///< build switch: log whatever the configuration says
    static inline Ref<NqUtils> instance;
    static const std::unique_ptr<NqAdManager> adManager; ///< always there; inert unless start-up succeeded
    static inline std::unique_ptr<NqTool> nqTool;
    static constexpr std::string_view version = "1.0.8";
    static NqJson configJsonData; ///< the section that the getters read; null when there is none
    static inline std::optional<NqCommonConfig> config;
    static inline bool show_log_to_console = false;
    static inline std::int64_t luanch_time = 0; ///< milliseconds since 1970
    static inline bool commonIsInit = false;    ///< the SDK is ready
    /// Gives a toast the platform's font; the shell fills it.
    static inline std::function<void(Text&)> applyPlatformFont;

    Ref<Object> moreGamesTemplate, privacyTemplate;
    Ref<Object> bannerTemplate, interstitialTemplate, iconTemplate; ///< the placeholder ads

    void OnCreate() override;
    void init();
    /// This channel's section; null when there is none.
    NqJson loadConfig();
    /// Runs `action` once the SDK is ready, unless its owner has gone by then.
    static void registerServerInitEvent(Lifetime owner, std::function<void()> action);
    void emitServerInit();
    static bool checkCommonIsInit();

    static void showLog(std::string_view message, NqLogType logType = NqLogType::Info);
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        showLog(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // The fallback stands in while ads are off, and for a missing or unreadable value.
    static int getConfigIntValue(std::string_view key, int fallback);
    static float getConfigFloatValue(std::string_view key, float fallback);
    static std::string getConfigStrValue(std::string_view key, std::string_view fallback);
    static bool getConfigBooleanValue(std::string_view key, bool fallback);
    static const NqJson& getConfigJsonArryValue(std::string_view key);
    static bool checkConfigHashKey(std::string_view key);

    /// Now, in milliseconds since 1970.
    static std::int64_t ConvertDateTimeToLong();
    /// 32 random hexadecimal digits.
    static std::string agenerteUUID();
    static void sendPostRequest(std::string url, HttpForm form, HttpRequestCallBack callBack);
    static void sendGetRequest(std::string url, HttpRequestCallBack callBack);

    /// The message that the native side sends when a rewarded video ends.
    void rewardVideoAdCallBack(const std::string& result);
    static void vibrate(VibrateType type);
    static void exitGame();
    static void goMiniGame(std::string_view gameId);
    static void showNqRealNameAuthPanel();

    static void showPrivacyWidget(const std::optional<NqAdParame>& parame);
    static void hidePrivacyWidget();
    static bool isShowPrivacyWidget();
    static void showMoreGamesWidget(const std::optional<NqAdParame>& parame);
    static void hideMoreGamesWidget();
    static bool isShowMoreGamesWidget();
    /// A toast for three seconds, while ads are on.
    static void showMsg(std::string_view message);

    /// Puts the object inside the request's parent, at its insets and scale.
    static void setNodeTransform(Ref<Object> node, const NqAdParame& parame);
    Ref<NativeBannerAd> createNativeBanner();
    Ref<NativeIntersititialAd> createNativeIntersitial();
    Ref<NativeIconAd> createNativeIcon(const NqAdParame& parame);
    void destroyBanner();
    void destroyNativeIcon();

    // The entry points of a second ad platform, which no channel uses.
    void PmrEventAd(const std::string&) {}
    void PmrEventAdWithObj(const std::string&) {}
    static void showPmrBannerAd(int) {}
    static void showPmrIntersititialAd(int) {}
    static void hidePmrBannerAd() {}
    static void showPmrCustomAd(const std::string&) {}
    static void hidePmrCustomAd(int) {}

private:
    bool LoadAndCheckConfig();
    static void CreateTool();

    static inline Event<> serverInitEvents;
    static inline Ref<Object> _moreGamesWidget, _privacyWidget;
    Ref<Object> _nativeBannerAd, _nativeIntersitialAd, _nativeIconAd;
};

} // namespace dawdle
