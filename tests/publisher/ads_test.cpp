/*
 * Checks when ads, rewarded videos and small widgets appear, by stepping time and counting the
 * calls that reach the ad SDK. StartServices takes the platform and the members of the
 * configuration's JSON object, and it comes before any ad is asked for. Tests of the Wechat branch
 * set PlatUtils::isWechat before that call. Outcomes of videos are gathered as text, so a missing
 * or doubled callback shows up in the comparison.
 */
#include "engine/ui/ui_rect.h"
#include "publisher/analytics.h"
#include "publisher/services.h"
#include "publisher/widgets.h"
#include "support/fingers.h"

namespace dawdle {
using namespace test;
using enum DevicePlatform;
namespace {

// Looks the manager up at each call, so no test holds on to one across StartServices.
NqAdManager& Ads() {
    return *NqUtils::adManager;
}

// Both callbacks hold a reference to the string, which must therefore outlive the video. Each
// outcome ends in ";", so two in a row stay distinguishable.
RewardVideoCallBack Noting(std::string& outcome) {
    return {[&] { outcome += "watched;"; }, [&](const std::string& why) { outcome += why + ";"; }};
}

// The path must name an existing object, as the result is used unchecked. The steps before and
// after let the scene settle and then react to the tap.
void Tap(std::string_view path) {
    Step();
    TapAt(FindObject(path)->Position());
    Step();
}

} // namespace

TEST(NqConfig, ReadsTextAndJsonAlikeAndFallsBackOnNonsense) {
    StartServices(Android, R"("a": 3, "b": "4", "c": "TRUE", "d": false, "e": "soon", "channel": "shop")");
    // 3 as a number and "4" as text add up to 7.
    EXPECT_EQ(NqUtils::getConfigIntValue("a", 0) + NqUtils::getConfigIntValue("b", 0), 7);
    EXPECT_TRUE(NqUtils::getConfigBooleanValue("c", false));
    EXPECT_FALSE(NqUtils::getConfigBooleanValue("d", true));
    // "soon" is no number, so the caller's default comes back.
    EXPECT_EQ(NqUtils::getConfigFloatValue("e", 2.5f), 2.5f);
    EXPECT_EQ(NqUtils::getConfigStrValue("absent", "x"), "x");
    EXPECT_EQ(PlatUtils::native_channel, "shop");
    // With openAd off even a key that is present gives the default: 9 rather than 3.
    NqUtils::openAd = false;
    EXPECT_EQ(NqUtils::getConfigIntValue("a", 9), 9);
}

TEST(NqAds, WaitForTheFirstAdDelayAndKeepTheInterval) {
    StartServices(Android, R"("first_show_ad_time": 30, "interstitial_show_interval_time": 60)");
    StepSeconds(29.9f);
    Ads().showBannerAd(1);
    EXPECT_EQ(SdkCalls("showBanner"), 0);
    // The second value is the running total. At 30.1 seconds the first delay is over and one ad
    // shows; 59 seconds later the interval of 60 still holds the next back; 1.1 seconds more make
    // 60.1, and the second shows.
    for (const auto [wait, shown] : {std::pair{0.2f, 1}, {59.f, 1}, {1.1f, 2}}) {
        StepSeconds(wait);
        Ads().showIntersititialAd(1);
        EXPECT_EQ(SdkCalls("showInterstitial"), shown);
    }
    Tap("sdkInterstitial/BtnClose");
    EXPECT_FALSE(FindObject("sdkInterstitial"));
}

TEST(NqAds, ObeyTheFirstEntryOfEachLocationAndRefreshOnce) {
    StartServices(Android, R"("banner_refresh_time": 30, "interval_time_show_cp": 20, "ad_location_configs": [
        {"location": 1, "show_banner_ad": "false", "show_intersitial_ad": true},
        {"location": 1, "show_banner_ad": true, "show_intersitial_ad": false},
        {"location": "2", "show_banner_ad": true, "show_intersitial_ad": false}])");
    // Location "2" is written as text yet matches the number 2. Its entry allows banners and
    // refuses the interstitial.
    Ads().showBannerAd(2);
    Ads().showBannerAd(2);
    Ads().showIntersititialAd(2);
    EXPECT_EQ(SdkCalls("showInterstitial"), 0);
    StepSeconds(31);
    EXPECT_EQ(SdkCalls("showInterstitial"), 1);
    // Two requests and one refresh after 30 seconds make three. Had each request kept its own
    // timer, there would be four.
    EXPECT_EQ(SdkCalls("showBanner"), 3);
    EXPECT_EQ(LastSdkCall("showBanner").at(0),
              R"({"location":2,"isTimeRefresh":true,"parent":null,"left":-1,"top":-1,"right":-1,"bottom":-1,)"
              R"("scale":1,"winSizeWidth":1080,"winSizeHeight":1920})");
    // For location 1 the first entry counts, and it says "false" as text. The call shows nothing,
    // and it also removes the banner of location 2 and ends its refresh, so the total stays 3.
    Ads().showBannerAd(1);
    StepSeconds(31);
    EXPECT_EQ(SdkCalls("showBanner"), 3);
    EXPECT_FALSE(FindObject("sdkBanner"));
}

TEST(NqAds, ARewardedVideoIsFinishedCancelledOrGarbled) {
    StartServices(Android);
    std::string outcome;
    // The second video is asked for from inside the first one's callback.
    Ads().showReardVideoAd(RewardVideoCallBack{[&] { Ads().showReardVideoAd(Noting(outcome)); }});
    // With game time stopped the videos must still run to their end. The first callback writes
    // nothing itself, so a single "watched;" proves that the second video started and finished.
    Time::SetScale(0);
    StepSeconds(7);
    EXPECT_EQ(std::exchange(outcome, ""), "watched;");

    Ads().showReardVideoAd(Noting(outcome));
    Tap("sdkVideo/BtnClose");
    // The extra seconds would let a late "watched;" arrive; a closed video must report its failure
    // only once.
    StepSeconds(4);
    EXPECT_EQ(std::exchange(outcome, ""), "The video was not finished;");

    ExpectError("cannot be read");
    Ads().showReardVideoAd(Noting(outcome));
    // The unreadable answer is handed in while the video is running. It settles the outcome, and
    // the video's own end four seconds later adds nothing.
    NqUtils::instance->rewardVideoAdCallBack("<html>");
    StepSeconds(4);
    EXPECT_EQ(outcome, "激励视频加载失败！;");
}

TEST(NqAds, ALevelsEndGetsAVideoOrADelayedInterstitial) {
    StartServices(Android,
                  R"("auto_video_interval": 3, "auto_video_show_type": "success", "interstitial_delay_show_time": 2)");
    // Level 6 is a multiple of the interval 3 and was won, as "success" demands, so it gets the
    // video. The win at 5 misses the interval and the loss at 6 is no success, so both get an
    // interstitial, delayed by 2 seconds: none at 1.9, two at 2.1.
    NqGameAnalytics::GameWin(6, "x");
    EXPECT_EQ(LastSdkCall("eventLevel"), (std::vector<std::string>{"6", "complete", "x"}));
    NqGameAnalytics::GameWin(5);
    NqGameAnalytics::GameFail(6);
    EXPECT_EQ(LastSdkCall("eventLevel"), (std::vector<std::string>{"6", "fail"}));
    StepSeconds(1.9f);
    EXPECT_EQ(SdkCalls("showInterstitial"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(SdkCalls("showInterstitial"), 2);
    EXPECT_EQ(SdkCalls("showFullScreenVideo"), 1);
}

/// With a configuration that fails its check, and with one that passes but brings no agent.
class NqWechat : public testing::TestWithParam<bool> {};

TEST_P(NqWechat, AdsDoNothingAndAVideoFails) {
    PlatUtils::isWechat = true;
    const std::string account = R"("app_id": "w", "banner_configs": [], "version": "2", "reward_video_pos_id": "")";
    // Leaving out "interstitial_configs" fails the check, which logs two errors; they are
    // announced before StartServices, where they occur.
    if (!GetParam()) {
        ExpectError("不包含‘interstitial_configs’字段");
        ExpectError("本地配置验证失败");
    }
    StartServices(Web, account + (GetParam() ? R"(, "interstitial_configs": [])" : ""));
    Spawn("{bannerad: {pos: 1}, insterad: {pos: 1}}")->SetActive(false);
    NqGameAnalytics::GameWin(1);
    std::string outcome;
    Ads().showReardVideoAd(Noting(outcome));
    // The failure is there without a single step, so the caller is not left waiting for a video
    // that cannot come.
    EXPECT_EQ(outcome, "激励视频加载失败！;");
    EXPECT_EQ(FindObject("Canvas")->ChildCount(), 0);
}
INSTANTIATE_TEST_SUITE_P(Checked, NqWechat, testing::Bool());

TEST(NqAds, TheMoveButtonBannerComesLateEverySecondTime) {
    PlatUtils::isWechat = true;
    StartServices(Web, R"("app_id": "w", "banner_configs": [], "version": "2", "reward_video_pos_id": "",
        "interstitial_configs": [], "move_btn_banner_show_interval": 1, "move_btn_banner_delay_time": 2,
        "move_btn_banner_start_count": 0, "move_btn_banner_max_count": 5)");
    const auto button = Object::Create("button");
    Ads().ShowMoveBtnBanner(1, button);
    StepSeconds(2.1f);
    // The test plays the ad platform's part by calling the listener itself. A failed banner must
    // leave the button in place; only a shown one lifts it, by 325.
    Ads().adShowListener(NqAdType::BANNER, NqAdStatus::SHOW_FAIL, nullptr);
    EXPECT_EQ(button->LocalPosition().y, 0);
    Ads().adShowListener(NqAdType::BANNER, NqAdStatus::SHOW_SUCCESS, nullptr);
    EXPECT_EQ(button->LocalPosition().y, 325);
    // The second request lifts the button by 335 at once, without waiting for the delay or the
    // listener.
    Ads().ShowMoveBtnBanner(1, button);
    EXPECT_EQ(button->LocalPosition().y, 325 + 335);
}

TEST(NqWidgets, ArePlacedReplacedAndClosed) {
    StartServices(Editor, R"("is_privacy": true)");
    // Showing the widget twice must leave one, as the later replaces the earlier.
    for (int twice = 0; twice < 2; ++twice) NqUtils::showPrivacyWidget(NqAdParame{.top = 220, .right = 0});
    NqUtils::showMoreGamesWidget(NqAdParame{});
    NqUtils::showMsg("hello");
    Ads().showBannerAd(1);
    Step(2);
    ASSERT_EQ(FindComponents<PrivacyWidget>().size(), 1u);
    EXPECT_EQ(FindComponent<PrivacyWidget>()->object->LocalPosition(), Vec3(440, 640, 0));
    EXPECT_FALSE(FindComponent<MoreGameWidget>());

    Tap("banner(Clone)/BtnHideDownLoad");
    // Hiding the download panel must not close the banner itself; only the other button does that.
    EXPECT_TRUE(FindComponent<NativeBannerAd>());
    Tap("banner(Clone)/BtnClose");
    EXPECT_FALSE(FindComponent<NativeBannerAd>());
    EXPECT_TRUE(FindObject("Toast"));
    StepSeconds(3);
    EXPECT_FALSE(FindObject("Toast"));
}

TEST(NqWidgets, TheRecommendationSwingsSixTimesAndRests) {
    const auto icon = Spawn("{use: recommendation}", "publisher")->Get<RecommentIcon>();
    ASSERT_TRUE(StepUntil([&] { return !icon->isRotate; }, 1));
    StepSeconds(4.5f);
    // During the rest the count stays at 6 and the icon stands upright; the swing starts again
    // soon after these 4.5 seconds.
    EXPECT_EQ(std::tie(icon->count, icon->dir.z), std::tuple(6, 0.f));
    EXPECT_TRUE(StepUntil([&] { return icon->isRotate; }, 1));
}

} // namespace dawdle
