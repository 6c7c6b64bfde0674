#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/language.h"
#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/ui/image.h"
#include "publisher/utils.h"

namespace dawdle {

/// Stands in for the publisher's Android SDK: answers its Java calls and draws placeholder ads over everything.
class NativeSdkStandIn : public Component {
public:
    Ref<Object> banner, interstitial, icon, video, privacy, moreGames;
    Ref<Image> videoProgress;
    float videoSeconds = 3;

    void OnCreate() override;
    void CancelVideo();

private:
    void ShowIcon(const std::string& request);
    Routine PlayVideo();
    void EndVideo(bool watched);

    RoutineHandle playing;
    bool rewarded = false; ///< the app waits for the verdict on the video
};

void NativeSdkStandIn::OnCreate() {
    // Loading the boot scene again brings a second copy, which is thrown away.
    static Ref<NativeSdkStandIn> serving;
    if (serving) return;
    serving = this;

    JavaObject& sdk = Java::Define(NqConstant::JniClassName);
    const auto toggles = [&sdk](const char* method, Ref<Object> view, bool shown) {
        sdk.On(method, [view, shown](const JavaArguments&) {
            if (view) view->SetActive(shown);
        });
    };
    toggles("showBanner", banner, true);
    toggles("hideBanner", banner, false);
    toggles("showInterstitial", interstitial, true);
    toggles("hideNativeIcon", icon, false);
    toggles("showPrivacyAgreement", privacy, true);
    toggles("showNativeMoreGame", moreGames, true);
    sdk.On("showNativeIcon", [](const JavaArguments& arguments) { serving->ShowIcon(arguments.at(0).AsString()); });

    for (const bool reward : {false, true}) {
        sdk.On(reward ? "showVideo" : "showFullScreenVideo", [reward](const JavaArguments&) {
            serving->rewarded |= reward;
            serving->playing.Stop();
            serving->playing = serving->StartRoutine(serving->PlayVideo());
        });
    }
    sdk.On("getLocalConfig", [](const JavaArguments&) {
        const std::string configured = Edition::Setting("publisher.config");
        return configured.empty() ? Resources::Text("NqConfig/android").value_or("") : configured;
    });
    constexpr int kShortMilliseconds = 15;
    sdk.On("vibrateShort", [](const JavaArguments&) { Device::Vibrate(kShortMilliseconds); });
    sdk.On("vibrateLong", [](const JavaArguments&) { Device::Vibrate(); });
    sdk.On("gameExit", [](const JavaArguments&) { RequestQuit(); });
    sdk.Accept({"showRealNameAuthPanel", "eventLevel", "eventWithName", "eventWithNameAndstringValue",
                "eventWithNameAndIntValue", "eventWithNameAndJsonValue"});
}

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

Routine NativeSdkStandIn::PlayVideo() {
    video->SetActive(true);
    // Real time, since games stop their clock while they offer a video.
    for (float played = 0; played < videoSeconds; played += Time::RealDelta()) {
        videoProgress->fillAmount = played / videoSeconds;
        co_await NextFrame();
    }
    EndVideo(true);
}

void NativeSdkStandIn::CancelVideo() {
    playing.Stop();
    EndVideo(false);
}

void NativeSdkStandIn::EndVideo(bool watched) {
    video->SetActive(false);
    if (!std::exchange(rewarded, false)) return;
    const bool chinese = InterfaceLanguage() == ContentLanguage::Chinese;
    const char* cancelled = chinese ? "视频未看完" : "The video was not finished";
    const NqJson verdict{{"code", watched ? 1 : 0}, {"msg", watched ? "" : cancelled}};
    if (const auto receiver = FindObject("NqUtils")) receiver->Send("rewardVideoAdCallBack", JsonText(verdict));
}

REGISTER_COMPONENT(NativeSdkStandIn, banner, interstitial, icon, video, privacy, moreGames, videoProgress, videoSeconds,
                   CancelVideo);

} // namespace dawdle
