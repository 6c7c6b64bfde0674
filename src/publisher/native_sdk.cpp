/*
 * Defines a Java object under the SDK's class name and attaches C++ handlers to its method names.
 * The handlers work on the component held in the static `serving` or on scene objects captured at
 * start. Banner, interstitial and video each have one panel slot. Only a video asked for by
 * `showVideo` reports back, as a message to the object named "NqUtils" once it has ended.
 */
#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/language.h"
#include "engine/core/loop.h"
#include "engine/device/ad_panel.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "publisher/utils.h"

namespace dawdle {

const Edition::Keys kEditionKeys{"publisher.config"};

/// Stands in for the publisher's Android SDK: answers its Java calls and draws placeholder ads over everything.
class NativeSdkStandIn : public Component {
public:
    Ref<Object> icon, privacy, moreGames;
    // Given to every video panel, rewarded or not.
    float videoSeconds = 3;

    void OnCreate() override;

private:
    void ShowIcon(const std::string& request);
    void PlayVideo(bool forReward);
    void EndVideo(bool watched);

    Ref<AdPanel> banner, interstitial, video;
    bool rewarded = false; ///< the app waits for the verdict on the video
};

void NativeSdkStandIn::OnCreate() {
    // Loading the boot scene again brings a second copy, which is thrown away.
    static Ref<NativeSdkStandIn> serving;
    // The second copy leaves before it defines anything, so the handlers stay with the first.
    if (serving) return;
    serving = this;

    JavaObject& sdk = Java::Define(NqConstant::JniClassName);
    // Makes a handler that shows or hides one scene object. `view` and `shown` are captured by
    // value, because the handler runs after `OnCreate` has returned; `sdk` is used only while
    // registering.
    const auto toggles = [&sdk](const char* method, Ref<Object> view, bool shown) {
        sdk.On(method, [view, shown](const JavaArguments&) {
            if (view) view->SetActive(shown);
        });
    };
    sdk.On("showBanner", [](const JavaArguments&) {
        // A repeated request leaves the open banner as it is.
        if (!serving->banner) serving->banner = AdPanel::Open(AdFormat::Banner);
    });
    sdk.On("hideBanner", [](const JavaArguments&) { AdPanel::Remove(serving->banner); });
    sdk.On("showInterstitial", [](const JavaArguments&) {
        if (!serving->interstitial) serving->interstitial = AdPanel::Open(AdFormat::Interstitial);
    });
    toggles("hideNativeIcon", icon, false);
    toggles("showPrivacyAgreement", privacy, true);
    toggles("showNativeMoreGame", moreGames, true);
    sdk.On("showNativeIcon", [](const JavaArguments& arguments) { serving->ShowIcon(arguments.at(0).AsString()); });

    // Both calls play in the same panel; the argument decides whether the app is owed a verdict.
    sdk.On("showVideo", [](const JavaArguments&) { serving->PlayVideo(true); });
    sdk.On("showFullScreenVideo", [](const JavaArguments&) { serving->PlayVideo(false); });
    // This text reaches `NativeConfig`, which parses it as the whole section, so it has no outer
    // "wechat" or "test" level.
    sdk.On("getLocalConfig", [](const JavaArguments&) {
        const std::string configured = Edition::Setting("publisher.config");
        return configured.empty() ? Resources::Text("NqConfig/android").value_or("") : configured;
    });
    constexpr int kShortMilliseconds = 15;
    sdk.On("vibrateShort", [](const JavaArguments&) { Device::Vibrate(kShortMilliseconds); });
    sdk.On("vibrateLong", [](const JavaArguments&) { Device::Vibrate(); });
    sdk.On("gameExit", [](const JavaArguments&) { RequestQuit(); });
    // These names are accepted without a handler of their own.
    sdk.Accept({"showRealNameAuthPanel", "eventLevel", "eventWithName", "eventWithNameAndstringValue",
                "eventWithNameAndIntValue", "eventWithNameAndJsonValue"});
}

// The request is JSON such as {"left": 20, "top": 30}. Absent offsets become -1, which
// `setNodeTransform` takes as not given, and an absent scale becomes 1. Passing the icon's present
// parent keeps it there instead of moving it to the scene's canvas.
void NativeSdkStandIn::ShowIcon(const std::string& request) {
    const NqJson fields = ParseNqJson(request);
    const auto number = [&](const char* key, float fallback) {
        return FloatOf(MemberOf(&fields, key)).value_or(fallback);
    };
    icon->SetActive(true);
    NqUtils::setNodeTransform(icon, {.parent = icon->Parent(),
                                     .left = number("left", -1),
                                     .top = number("top", -1),
                                     .right = number("right", -1),
                                     .bottom = number("bottom", -1),
                                     .scale = number("scale", 1)});
}

void NativeSdkStandIn::PlayVideo(bool forReward) {
    // Or-ing keeps a reward that is still pending: if a full-screen video replaces a rewarded one,
    // its end still brings the verdict.
    rewarded |= forReward;
    AdPanel::Remove(video);
    video = AdPanel::Open(AdFormat::Video);
    video->seconds = videoSeconds;
    video->ended.Subscribe(this, [this](AdEnding ending) { EndVideo(ending == AdEnding::Finished); });
}

void NativeSdkStandIn::EndVideo(bool watched) {
    // Clearing the flag before the message goes out means one verdict at most, and lets the
    // receiver ask for the next video at once.
    if (!std::exchange(rewarded, false)) return;
    const bool chinese = InterfaceLanguage() == ContentLanguage::Chinese;
    const char* cancelled = chinese ? "视频未看完" : "The video was not finished";
    // A finished video gives code 1 with an empty message; one broken off gives code 0 with the
    // reason in the interface's language.
    const NqJson verdict{{"code", watched ? 1 : 0}, {"msg", watched ? "" : cancelled}};
    if (const auto receiver = FindObject("NqUtils")) receiver->Send("rewardVideoAdCallBack", JsonText(verdict));
}

REGISTER_COMPONENT(NativeSdkStandIn, icon, privacy, moreGames, videoSeconds);

} // namespace dawdle
